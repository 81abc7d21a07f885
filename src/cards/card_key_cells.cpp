/*
 * Builds the texts of card-key list cells from reply fields as the service sent them.
 * StateNameInCell reads the state name back out of a cell written by StateCellText, between the
 * same two lead strings, so the two must change together.
 */
#include "cards/card_key_cells.h"

#include "core/text_ops.h"

namespace cards {

namespace {
constexpr std::string_view kNoTime = "-- / --";
constexpr std::string_view kStateLead = "状态:";
constexpr std::string_view kChangeLead = " 换卡:";
}  // namespace

std::string CardStateName(std::string_view code) {
    const std::int64_t state = core::AsInteger(code);
    // Codes outside 0 to 2 give "", e.g. "2" gives 退卡, while "3" and "-1" give nothing.
    if (state < 0 || state >= static_cast<std::int64_t>(kCardStateNames.size())) return {};
    return std::string(kCardStateNames[static_cast<std::size_t>(state)]);
}

std::string TimeCellText(std::string_view createdAt, std::string_view usedAt) {
    std::string text(createdAt.empty() ? kNoTime : createdAt);
    text += "\r\n";
    text += usedAt.empty() ? kNoTime : usedAt;
    text += "\r\n";
    return text;
}

std::string StateCellText(std::string_view state, std::string_view changeCount, std::string_view user) {
    std::string text(kStateLead);
    text += CardStateName(state);
    text += kChangeLead;
    text += std::to_string(core::AsInteger(changeCount));
    text += "次\r\n使用者:";
    text += user;
    text += "\r\n";
    return text;
}

std::string StateNameInCell(std::string_view stateCell) {
    return core::TextBetween(stateCell, kStateLead, kChangeLead);
}

bool ChangeAndRefundFaded(std::string_view state, std::string_view usedAt) {
    const std::int64_t code = core::AsInteger(state);
    // Faded for a changed or refunded key, or any key with a use time, e.g. state "0" with a use
    // time.
    return code == 1 || code == 2 || !usedAt.empty();
}

}  // namespace cards
