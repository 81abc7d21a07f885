// Small value tables that many pages and dialogs share: card types, time units, batch scopes, the
// end-user type filter and kinds, and code -> name tables for list cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A code as the service sends it and the name a list shows for it.
struct CodeName {
    std::string code;
    std::string name;
};
using CodeTable = std::vector<CodeName>;

// The name of `code` in the table; "" for a code the table does not hold.
std::string NameForCode(const CodeTable& table, std::string_view code);

// The nine card types by position 1 to 9.
inline constexpr std::array<std::string_view, 9> kCardTypeNames = {
    "月卡", "周卡", "天卡", "半年卡", "季卡", "年卡", "小时卡", "半月卡", "终身卡"};
// List filters add this as position 10.
inline constexpr std::string_view kAllCardsName = "全部卡";
inline constexpr int kAllCardsPosition = 10;

// The name of a card type code read as an integer ("3" -> "天卡"); "" outside 1 to 9.
std::string CardTypeName(std::string_view code);
// The items of a card-type filter: the nine names, then "全部卡".
std::vector<std::string> CardTypeFilterItems();

// The unit of an added time, sent as its code.
enum class TimeUnit { Minute = 1, Hour = 2, Day = 3, Week = 4, Month = 5, Year = 6 };
// The users or codes a batch of added time applies to, sent as its code.
enum class BatchScope { All = 1, Expired = 2, NotExpired = 3 };

std::string CodeText(TimeUnit unit);     // "1" .. "6"
std::string CodeText(BatchScope scope);  // "1" .. "3"

// The user-type filter of the online-session and login-log pages: its items in order, and the
// code each position sends ("0" all, "1" registered users, "2" single-code users).
inline constexpr std::array<std::string_view, 3> kUserTypeFilterItems = {"全部用户", "注册用户", "单码用户"};
inline constexpr std::array<std::string_view, 3> kUserTypeFilterCodes = {"0", "1", "2"};

// The kind of an end user in session and log rows: "1" -> "注册码", "2" -> "单码", else "".
const CodeTable& EndUserKindTable();
std::string EndUserKindName(std::string_view code);

}  // namespace core
