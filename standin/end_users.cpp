/*
 * Reads and writes end-user expiry texts and finds users by software number and name. AddTime
 * reads both texts, starts from the later of the expiry and the current time, then adds minutes,
 * hours, days or weeks as seconds, or months and years by month counting. Seconds go through the
 * UTC conversion pair Seconds and FromSeconds, and every result is clamped to 1970-01-01 00:00:00
 * through 9999-12-31 23:59:59 before being written back as text.
 */
#include "standin/end_users.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/date_time.h"

namespace standin {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

bool IsLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(std::int64_t year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// timegm reads the parts as UTC, whatever the local zone; FromSeconds, using gmtime_r, is its
// inverse.
std::int64_t Seconds(const core::DateTime& t) {
    std::tm parts{};
    parts.tm_year = t.year - 1900;
    parts.tm_mon = t.month - 1;
    parts.tm_mday = t.day;
    parts.tm_hour = t.hour;
    parts.tm_min = t.minute;
    parts.tm_sec = t.second;
    return static_cast<std::int64_t>(timegm(&parts));
}

core::DateTime FromSeconds(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string Text(const core::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

const core::DateTime kEarliest{kFirstYear, 1, 1, 0, 0, 0};
const core::DateTime kLatest{kLastYear, 12, 31, 23, 59, 59};

core::DateTime AddSeconds(const core::DateTime& from, std::int64_t amount, std::int64_t unitSeconds) {
    const std::int64_t start = Seconds(from);
    const std::int64_t low = Seconds(kEarliest);
    const std::int64_t high = Seconds(kLatest);
    // amount * unitSeconds within [low - start, high - start], without overflow.
    const std::int64_t most = (high - start) / unitSeconds;
    const std::int64_t least = (low - start) / unitSeconds;
    // An amount equal to the limit lands on the last whole unit; anything larger passes the limit
    // and gives the range's end.
    if (amount >= most) return amount == most ? FromSeconds(start + most * unitSeconds) : kLatest;
    if (amount <= least) return amount == least ? FromSeconds(start + least * unitSeconds) : kEarliest;
    return FromSeconds(start + amount * unitSeconds);
}

core::DateTime AddMonths(core::DateTime from, std::int64_t months) {
    // Months counted from year 0: 2024-03 gives 2024*12 + 2 = 24290.
    const std::int64_t index = static_cast<std::int64_t>(from.year) * 12 + (from.month - 1);
    const std::int64_t lowest = static_cast<std::int64_t>(kFirstYear) * 12;
    const std::int64_t highest = static_cast<std::int64_t>(kLastYear) * 12 + 11;
    // Clamping the amount to the distances first keeps the sum from overflowing and the target
    // within January 1970 to December 9999.
    const std::int64_t target = std::clamp(months, lowest - index, highest - index) + index;
    from.year = static_cast<int>(target / 12);
    from.month = static_cast<int>(target % 12) + 1;
    // The day is cut to the month's length, keeping the time of day: 2024-01-31 plus one month
    // gives 2024-02-29.
    from.day = std::min(from.day, DaysIn(from.year, from.month));
    return from;
}

}  // namespace

// Linear search that returns the first user with the name, or null when the software has no entry
// or no such user; the pointer is into the vector and stays valid only while it does not grow.
EndUserRecord* EndUserData::Find(std::int64_t software, std::string_view name) {
    const auto found = bySoftware.find(software);
    if (found == bySoftware.end()) return nullptr;
    for (EndUserRecord& user : found->second.users) {
        if (user.name == name) return &user;
    }
    return nullptr;
}

std::string AddTime(std::string_view expiry, int unit, std::int64_t amount, std::string_view now) {
    // An unreadable current time counts as 1970-01-01 00:00:00.
    const core::DateTime current = core::ReadDateTime(now).value_or(kEarliest);
    const std::optional<core::DateTime> until = core::ReadDateTime(expiry);
    // An expired or unreadable expiry counts from the current time; the clamp keeps a read value
    // inside 1970..9999.
    const core::DateTime from = std::clamp(until && *until > current ? *until : current, kEarliest, kLatest);
    switch (unit) {
        case 1:
            return Text(AddSeconds(from, amount, 60));
        case 2:
            return Text(AddSeconds(from, amount, 3600));
        case 3:
            return Text(AddSeconds(from, amount, 86400));
        case 4:
            return Text(AddSeconds(from, amount, 7 * 86400));
        case 5:
            return Text(AddMonths(from, amount));
        case 6:
            // Years become months times 12; the amount is first capped at a twelfth of the int64
            // range so the product cannot overflow, and AddMonths clamps further.
            return Text(AddMonths(from, amount > INT64_MAX / 12   ? INT64_MAX / 12
                                        : amount < INT64_MIN / 12 ? INT64_MIN / 12
                                                                  : amount * 12));
        default:
            // Any other unit adds nothing but still returns the starting point, so an expired
            // expiry comes back as the current time.
            return Text(from);
    }
}

}  // namespace standin
