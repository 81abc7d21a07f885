/*
 * Finds single codes and does their local-time arithmetic: date-time texts to seconds and back,
 * calendar units added through mktime's normalisation, and each card type's run as a (unit,
 * amount) pair for AddTimeUnits.
 */
#include "standin/single_codes.h"

#include <cstdio>
#include <ctime>

namespace standin {

// The pointer is into the software's vector, so it lasts only until that vector changes; with
// duplicate codes the first one wins.
SingleCodeRecord* SingleCodeData::Find(std::int64_t software, std::string_view code) {
    const auto found = bySoftware.find(software);
    if (found == bySoftware.end()) return nullptr;
    for (SingleCodeRecord& record : found->second) {
        if (record.code == code) return &record;
    }
    return nullptr;
}

std::optional<std::int64_t> SecondsOfDateTime(std::string_view text) {
    std::tm time{};
    const std::string copy(text);
    char rest = 0;
    // The trailing %c turns any character after the seconds into a seventh match, so only texts
    // that end exactly there give 6.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec, &rest) != 6)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, and an isdst of -1 lets mktime choose summer
    // time itself.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    time.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&time);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

std::string DateTimeOfSeconds(std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<std::int64_t> AddTimeUnits(std::int64_t from, int unit, std::int64_t amount) {
    // Far more than the years 1970 to 9999 hold in minutes: beyond it the sum would not fit a tm.
    constexpr std::int64_t kLimit = 100'000'000;
    // Within the limit, even 7 times the amount in the week case fits an int.
    if (amount > kLimit || amount < -kLimit) return std::nullopt;
    const std::time_t at = static_cast<std::time_t>(from);
    std::tm time{};
    localtime_r(&at, &time);
    const int n = static_cast<int>(amount);
    // Fields are added without carrying, and mktime normalises them, so 50 minutes plus 20 becomes
    // the next hour and 10 minutes.
    switch (unit) {
        case 1:
            time.tm_min += n;
            break;
        case 2:
            time.tm_hour += n;
            break;
        case 3:
            time.tm_mday += n;
            break;
        case 4:
            time.tm_mday += 7 * n;
            break;
        case 5:
            time.tm_mon += n;
            break;
        case 6:
            time.tm_year += n;
            break;
        default:
            return std::nullopt;
    }
    time.tm_isdst = -1;
    const std::time_t result = std::mktime(&time);
    // The year test reads the fields as mktime normalised them.
    if (result == static_cast<std::time_t>(-1) || time.tm_year + 1900 < 1970 || time.tm_year + 1900 > 9999)
        return std::nullopt;
    return static_cast<std::int64_t>(result);
}

std::pair<int, std::int64_t> CardTypeRun(int cardType) {
    switch (cardType) {
        case 1:
            return {5, 1};  // 月卡
        case 2:
            return {4, 1};  // 周卡
        case 3:
            return {3, 1};  // 天卡
        case 4:
            return {5, 6};  // 半年卡
        case 5:
            return {5, 3};  // 季卡
        case 6:
            return {6, 1};  // 年卡
        case 7:
            return {2, 1};  // 小时卡
        case 8:
            return {3, 15};  // 半月卡
        // Any other card type, 9 included, runs 99 years.
        default:
            return {6, 99};  // 终身卡
    }
}

}  // namespace standin
