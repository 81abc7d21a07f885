#pragma once
// Date-time texts as the service writes them ("2024-05-01 12:00:00"; "/" between the date's parts
// and a missing time of day are read too), compared with the local time of the desktop's clock.
#include <ctime>
#include <optional>
#include <string_view>

namespace core {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;
};

// None when the text is no date-time (empty, words, a month 13 ...).
std::optional<DateTime> ReadDateTime(std::string_view text);
DateTime FromLocalTime(const std::tm& time);

}  // namespace core
