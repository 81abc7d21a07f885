/*
 * Maps service codes to display names. Table lookups scan the entries in order. Card-type codes
 * are read as 1-based positions into the fixed name array. Enum values are sent as the text of
 * their numeric value.
 */
#include "core/domain_types.h"

#include "core/text_ops.h"

namespace core {

std::string NameForCode(const CodeTable& table, std::string_view code) {
    // Linear scan; if a code appears twice, the first entry wins.
    for (const CodeName& entry : table) {
        if (entry.code == code) return entry.name;
    }
    return {};
}

std::string CardTypeName(std::string_view code) {
    const std::int64_t position = AsInteger(code);
    // Positions are 1-based, so "1" selects kCardTypeNames[0], and 9 is the last valid position.
    if (position < 1 || position > static_cast<std::int64_t>(kCardTypeNames.size())) return {};
    return std::string(kCardTypeNames[static_cast<std::size_t>(position - 1)]);
}

std::vector<std::string> CardTypeFilterItems() {
    std::vector<std::string> items(kCardTypeNames.begin(), kCardTypeNames.end());
    // The "all" item comes last, at position 10, matching kAllCardsPosition.
    items.emplace_back(kAllCardsName);
    return items;
}

std::string CodeText(TimeUnit unit) {
    // The enum's underlying value is the code: TimeUnit::Week gives "4".
    return std::to_string(static_cast<int>(unit));
}

std::string CodeText(BatchScope scope) {
    return std::to_string(static_cast<int>(scope));
}

const CodeTable& EndUserKindTable() {
    // Function-local static, built once on the first call and then shared by every caller.
    static const CodeTable table = {{"1", "注册码"}, {"2", "单码"}};
    return table;
}

std::string EndUserKindName(std::string_view code) {
    return NameForCode(EndUserKindTable(), code);
}

}  // namespace core
