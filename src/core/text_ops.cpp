/*
 * Searches, splits, parses and formats UTF-8 text by byte offsets. Every search goes through
 * FindAtCharStart, which passes over matches that start on a continuation byte. PositionOf gives
 * 1-based positions; TextBetween chains two PositionOf calls, and SplitByDelimiter copies the
 * views SplitViews returns. Case-insensitive searches run on copies made by LowerAscii, which
 * changes only ASCII letters, so offsets in the copy equal offsets in the original. AsDouble uses
 * SkipSpacesAndSign and AsInteger for the exponent before calling std::from_chars.
 */
#include "core/text_ops.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {

// Bytes of the form 10xxxxxx never begin a UTF-8 character, so a match starting on one is
// rejected.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only ASCII letters change, so multi-byte characters and the byte length stay the same.
char LowerChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ReplaceQuoteMarker(std::string_view delimiter) {
    static constexpr std::string_view kMarker = "#引号";
    std::string out;
    std::size_t pos = 0;
    while (true) {
        // Scanning resumes after each marker, so an inserted quote is never scanned again; text
        // without the marker comes back as a copy.
        std::size_t found = delimiter.find(kMarker, pos);
        if (found == std::string_view::npos) break;
        out.append(delimiter.substr(pos, found - pos));
        out += '"';
        pos = found + kMarker.size();
    }
    out.append(delimiter.substr(pos));
    return out;
}

// 0-based offset of the first occurrence at or after `from` that begins at a character start.
std::size_t FindAtCharStart(std::string_view text, std::string_view sought, std::size_t from) {
    while (true) {
        std::size_t found = text.find(sought, from);
        // A match that starts inside a character is skipped, and the search resumes one byte
        // later.
        if (found == std::string_view::npos || !IsContinuationByte(text[found])) return found;
        from = found + 1;
    }
}

}  // namespace

std::int64_t PositionOf(std::string_view text, std::string_view sought, std::int64_t start, bool ignoreCase) {
    if (start < 1) start = 1;
    // start is 1-based, so a start one past the last byte already gives -1, even for an empty
    // sought text.
    if (static_cast<std::uint64_t>(start) > text.size()) return -1;
    if (sought.empty()) return 1;
    std::size_t from = static_cast<std::size_t>(start - 1);
    std::size_t found;
    if (ignoreCase) {
        // The lowered copy keeps every byte in place, so an offset found in it is the same offset
        // in text.
        const std::string lowerText = LowerAscii(text);
        found = FindAtCharStart(lowerText, LowerAscii(sought), from);
    } else {
        found = FindAtCharStart(text, sought, from);
    }
    // 'abcab' searched for 'ab' from 2 finds offset 3 and returns 4.
    return found == std::string_view::npos ? -1 : static_cast<std::int64_t>(found) + 1;
}

std::string TextBetween(std::string_view text, std::string_view left, std::string_view right,
                        std::int64_t start, bool ignoreCase) {
    const std::string leftText = ReplaceQuoteMarker(left);
    const std::string rightText = ReplaceQuoteMarker(right);
    std::int64_t position = PositionOf(text, leftText, start, ignoreCase);
    if (position < 0) return {};
    // position is now the first byte after left: for 'x[ab]' with '[' and ']' it is 3, the right
    // delimiter is at 5, and the 2 bytes 'ab' are returned.
    position += static_cast<std::int64_t>(leftText.size());
    std::int64_t end = PositionOf(text, rightText, position, ignoreCase);
    // Covers the -1 of a missing right delimiter.
    if (end < position) return {};
    return std::string(
        text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(end - position)));
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    if (delimiter.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t pos = 0;
    while (true) {
        std::size_t found = FindAtCharStart(text, delimiter, pos);
        if (found == std::string_view::npos) break;
        parts.push_back(text.substr(pos, found - pos));
        // Each part is a view into text; the first part may be empty, as with '</y>5'.
        pos = found + delimiter.size();
    }
    // An empty remainder is dropped, so a trailing delimiter adds no part.
    if (pos < text.size()) parts.push_back(text.substr(pos));
    return parts;
}

std::vector<std::string> SplitByDelimiter(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> views = SplitViews(text, delimiter);
    return std::vector<std::string>(views.begin(), views.end());
}

namespace {

// Steps `i` over leading ASCII white space and an optional sign; true for a minus sign.
bool SkipSpacesAndSign(std::string_view text, std::size_t& i) {
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    // Only one sign is taken: '+-5' leaves i at '-', and AsInteger then gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
    return false;
}

}  // namespace

std::int64_t AsInteger(std::string_view text) {
    std::size_t i = 0;
    const bool negative = SkipSpacesAndSign(text, i);
    // Accumulate towards the sign's side so that INT64_MIN itself is reachable.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        int digit = text[i] - '0';
        if (negative) {
            // For '-9223372036854775808' the last step has value -922337203685477580, equal to the
            // bound (kMin + 8) / 10, so INT64_MIN is reached exactly; one more digit returns kMin.
            if (value < (kMin + digit) / 10) return kMin;
            value = value * 10 - digit;
        } else {
            // '9223372036854775808' fails this check at its last digit and returns INT64_MAX.
            if (value > (kMax - digit) / 10) return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

double AsDouble(std::string_view text) {
    std::size_t i = 0;
    const bool negative = SkipSpacesAndSign(text, i);
    // begin lies after the sign, so from_chars sees only the unsigned number; the sign is applied
    // at the end.
    const std::size_t begin = i;
    std::size_t intDigits = 0;
    std::size_t leadingZeros = 0;
    bool seenNonZero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++intDigits) {
        if (text[i] != '0') seenNonZero = true;
        // leadingZeros counts integer zeros before the first other digit; it is used only to judge
        // an out-of-range result.
        if (!seenNonZero) ++leadingZeros;
    }
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) ++j;
        fracDigits = j - i - 1;
        // A "." with no digits on either side is not consumed, so "." and "-." give 0.
        if (intDigits + fracDigits > 0) i = j;
    }
    if (intDigits + fracDigits == 0) return 0.0;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // "e" counts only when digits follow, so "1e" and "1e+" read as 1.
        if (j < text.size() && IsDigit(text[j])) {
            // AsInteger saturates and stops at the first non-digit, so even a huge exponent gives
            // a usable int64.
            exponent = AsInteger(text.substr(i + 1, 24));
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    std::string_view number = text.substr(begin, i - begin);
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: overflow saturates, underflow gives 0.
        std::int64_t magnitude = static_cast<std::int64_t>(intDigits - leadingZeros) +
                                 std::clamp<std::int64_t>(exponent, -100000, 100000);
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    if (!std::isfinite(value)) value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

std::string DecimalText(double value, int decimals) {
    // The largest finite double has 309 integer digits, so with a sign, a point and 17 decimals
    // the fixed text fits in 512 bytes.
    decimals = std::clamp(decimals, 0, 17);
    if (!std::isfinite(value)) value = 0.0;
    char buffer[512];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "0";
    std::string out(buffer, end);
    // A text made only of "-", "0" and "." is a negative value that rounded to zero: -0.001 with 2
    // decimals gives "-0.00", written "0.00".
    if (!out.empty() && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

bool StartsWithLetter(std::string_view text) {
    return !text.empty() && IsAsciiLetter(text[0]);
}

bool IsLettersAndDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiLetter(c) || IsDigit(c); });
}

bool IsDigitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string TextAfterLast(std::string_view text, std::string_view separator, std::int64_t start,
                          bool ignoreCase) {
    if (separator.empty() || text.empty()) return {};
    // limit is the byte count the occurrence must end within: start - 1, or size - 1 when start is
    // 0 or below.
    std::int64_t limit = (start <= 0 ? static_cast<std::int64_t>(text.size()) : start) - 1;
    limit = std::min<std::int64_t>(limit, static_cast<std::int64_t>(text.size()));
    if (limit < static_cast<std::int64_t>(separator.size())) return {};
    std::string lowerText;
    std::string lowerSeparator;
    std::string_view haystack = text;
    std::string_view needle = separator;
    if (ignoreCase) {
        lowerText = LowerAscii(text);
        lowerSeparator = LowerAscii(separator);
        haystack = lowerText;
        needle = lowerSeparator;
    }
    // The occurrence must end within the first `limit` bytes.
    std::size_t from = static_cast<std::size_t>(limit) - needle.size();
    while (true) {
        std::size_t found = haystack.rfind(needle, from);
        if (found == std::string_view::npos) return {};
        // The result is cut from the original text, whose offsets match the lowered copy.
        if (!IsContinuationByte(haystack[found])) return std::string(text.substr(found + needle.size()));
        // A rejected match at offset 0 leaves nothing earlier to find; otherwise the search
        // retries from one byte before it.
        if (found == 0) return {};
        from = found - 1;
    }
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerChar);
    return out;
}

std::string TrimSpaces(std::string_view text) {
    // Only the space character is trimmed; tabs and line breaks stay.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string StripSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

}  // namespace core
