// Text operations on which the reply readers and the input checks rely.
//
// Texts are UTF-8. Positions and lengths count UTF-8 bytes, 1-based, and a sought text is only
// found where a character begins, so no operation here ever cuts a character in two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// 1-based byte position of the first occurrence of sought that begins at or after start (values
// below 1 search from the beginning) and at a character start; -1 when absent. An empty sought
// text gives 1 when the searched part of the text is non-empty, else -1. With ignoreCase, ASCII
// letters compare without regard to case.
std::int64_t PositionOf(std::string_view text, std::string_view sought, std::int64_t start = 1,
                        bool ignoreCase = false);

// The text between the first left delimiter (searched from start) and the next right delimiter
// after it; empty when either is missing. In both delimiters "#引号" stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view left, std::string_view right,
                        std::int64_t start = 1, bool ignoreCase = false);

// Parts of the text at each occurrence of the delimiter. An empty text gives no parts; an empty
// delimiter gives the whole text as one part; the remainder after the last delimiter is a part
// only when not empty: 'a</y>3' and 'a</y>3</y>' both give two parts, '</y>5' gives '' and '5'.
std::vector<std::string> SplitByDelimiter(std::string_view text, std::string_view delimiter);

// The same parts as views into the text (no copies); the text must outlive them.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view delimiter);

// Decimal integer: leading ASCII white space, then an optional sign, then digits; reading stops
// at the first non-digit; no digits gives 0. Saturates at INT64_MIN / INT64_MAX.
std::int64_t AsInteger(std::string_view text);

// Decimal floating number ([spaces][sign]digits[.digits][e[sign]digits]); 0 when the text holds
// none. Never gives infinity or NaN: an overflow saturates at the largest finite value.
double AsDouble(std::string_view text);

// The value with exactly `decimals` decimals (0 to 17), rounded: DecimalText(2.5, 2) = "2.50".
// A value that is not finite gives the text of 0; "-0.00" is written "0.00".
std::string DecimalText(double value, int decimals);

// Input checks over the bytes of the text (same result on GBK or UTF-8 bytes).
bool StartsWithLetter(std::string_view text);    // first byte an ASCII letter
bool IsLettersAndDigits(std::string_view text);  // non-empty, ASCII letters and digits only
bool IsDigitsOnly(std::string_view text);        // non-empty, "0"-"9" only (no full-width digits)

// The part after the last occurrence of the separator that lies wholly within the first
// (start - 1) bytes; start 0 (omitted) means the text's byte length, so an occurrence ending at
// the last byte does not count: 'a/b' -> 'b', 'ab/' -> '', 'a/b/' -> 'b/'. Empty when there is
// no such occurrence or the separator is empty.
std::string TextAfterLast(std::string_view text, std::string_view separator, std::int64_t start = 0,
                          bool ignoreCase = false);

std::string LowerAscii(std::string_view text);   // ASCII letters to lower case, the rest unchanged
std::string StripSpaces(std::string_view text);  // removes every ASCII space " "
std::string TrimSpaces(std::string_view text);   // removes ASCII spaces " " at both ends

}  // namespace core
