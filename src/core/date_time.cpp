/*
 * Parses date-time text into DateTime fields with a small cursor reader. Number and Separator both
 * advance one shared position and leave it unchanged when they fail. ReadDateTime chains them as
 * year, month, day and then an optional time part, and checks the ranges at the end. FromLocalTime
 * turns a std::tm into the same fields, so both results compare with the defaulted ordering.
 */
#include "core/date_time.h"

#include <charconv>

#include "core/text_ops.h"

namespace core {
namespace {

// Reads digits at `at` into `value`, moving `at` past them; false when there are none.
bool Number(std::string_view text, std::size_t& at, int& value) {
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a digit: for "2024-05-01" it reads 2024
    // and moves `at` by 4, onto the '-'.
    const auto [next, error] = std::from_chars(begin, end, value);
    // A digit run too large for int gives result_out_of_range and counts as no number.
    if (error != std::errc() || next == begin) return false;
    at += static_cast<std::size_t>(next - begin);
    return true;
}

// Consumes exactly one character, and only when it is one of `allowed`; at the end of the text it
// fails.
bool Separator(std::string_view text, std::size_t& at, std::string_view allowed) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<DateTime> ReadDateTime(std::string_view raw) {
    // Trimming first means surrounding spaces never reach the checks, so " 2024-05-01 " is read
    // like "2024-05-01".
    const std::string trimmed = TrimSpaces(raw);
    const std::string_view text = trimmed;
    DateTime value;
    std::size_t at = 0;
    // Each separator is checked on its own, so mixed forms such as "2024/05-01" are accepted.
    if (!Number(text, at, value.year) || !Separator(text, at, "-/") || !Number(text, at, value.month) ||
        !Separator(text, at, "-/") || !Number(text, at, value.day))
        return std::nullopt;
    // Text that ends right after the day keeps hour, minute and second at 0.
    if (at < text.size()) {
        if (!Separator(text, at, " T") || !Number(text, at, value.hour) || !Separator(text, at, ":") ||
            !Number(text, at, value.minute))
            return std::nullopt;
        // Seconds are optional: "2024-05-01T12:30" reads with second 0.
        if (at < text.size() && (!Separator(text, at, ":") || !Number(text, at, value.second)))
            return std::nullopt;
        if (at != text.size()) return std::nullopt;
    }
    // The day range is 1 to 31 whatever the month, and second may be 60.
    if (value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31 || value.hour > 23 ||
        value.minute > 59 || value.second > 60)
        return std::nullopt;
    return value;
}

DateTime FromLocalTime(const std::tm& time) {
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 124 and tm_mon 4 give year 2024,
    // month 5.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace core
