#pragma once
// What a card-key row shows: the state names, the two-line time cell, the state cell and which
// keys get their change and refund cells faded. Reply fields are texts as the service sent them.
#include <array>
#include <string>
#include <string_view>

#include "kit/types.h"

namespace cards {

// State codes 0, 1, 2 by name.
inline constexpr std::array<std::string_view, 3> kCardStateNames = {"正常", "换卡", "退卡"};
// The state name of a code read as an integer; "" outside 0 to 2.
std::string CardStateName(std::string_view code);

// The colour of the change and refund cells of a key that is used, changed or refunded.
inline constexpr kit::Colour kFadedCellColour = 0xFFFEF3E6u;

// Creation time and use time on two lines, each "-- / --" when empty, each line ending in CR LF.
std::string TimeCellText(std::string_view createdAt, std::string_view usedAt);
// "状态:" name " 换卡:" count "次" CR LF "使用者:" user CR LF.
std::string StateCellText(std::string_view state, std::string_view changeCount, std::string_view user);
// The state name a state cell shows (not the user name it also shows).
std::string StateNameInCell(std::string_view stateCell);
// A key in state 1 or 2, or one with a use time: its change and refund cells are faded.
bool ChangeAndRefundFaded(std::string_view state, std::string_view usedAt);

}  // namespace cards
