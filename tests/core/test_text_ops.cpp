/*
 * Tests text helpers that work on UTF-8 bytes: searching, cutting and splitting text, reading
 * numbers from text, formatting decimals, and simple ASCII input checks. Positions count bytes
 * from 1, with -1 for not found. A match is accepted only where a character starts, so the tail
 * bytes of a multi-byte character are never found on their own. The number readers never fail: bad
 * text gives 0 and values beyond the range saturate. Each test runs a table of cases through one
 * function and names the failing input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/text_ops.h"

namespace core {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

// Describes one search: the text, the sought text, a 1-based start, a case flag, and the expected
// byte position or -1.
struct PositionCase {
    std::string text;
    std::string sought;
    std::int64_t start;
    bool ignoreCase;
    std::int64_t position;
};

TEST(TextOps, PositionOfCountsBytesFromOneAndOnlyMatchesAtCharacterStarts) {
    // An empty sought text is found at position 1 whenever the start lies within the text, so
    // start 3 in "abc" still gives 1. Past the end, or in empty text, it gives -1.
    const PositionCase cases[] = {
        {"abcabc", "c", 1, false, 3},
        {"abcabc", "c", 4, false, 6},
        {"abcabc", "c", 7, false, -1},
        {"abcabc", "c", -5, false, 3},  // a start below 1 searches from the beginning
        {"abcabc", "C", 1, false, -1},
        {"abcabc", "C", 1, true, 3},
        {"中文c", "c", 1, false, 7},  // a Chinese character is 3 UTF-8 bytes
        {"中文", "文", 1, false, 4},
        {"中文", "\x96\x87", 1, false, -1},  // the tail bytes of "文" are not a character start
        {"abc", "", 1, false, 1},
        {"abc", "", 3, false, 1},
        {"abc", "", 4, false, -1},
        {"", "", 1, false, -1},
        {"", "a", 1, false, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionOf(c.text, c.sought, c.start, c.ignoreCase), c.position)
            << c.text << " / " << c.sought << " from " << c.start;
    }
}

struct BetweenCase {
    std::string text;
    std::string left;
    std::string right;
    std::string between;
};

TEST(TextOps, TextBetween) {
    // Each result is the text after the first left delimiter, up to the next right delimiter. If
    // either delimiter is missing, or nothing lies between them, the result is empty.
    const BetweenCase cases[] = {
        {"当前显示第 3 页记录,共 12 页记录", "第 ", " 页", "3"},
        {"当前显示第 3 页记录,共 12 页记录", "共 ", " 页", "12"},
        {"<a>x</a><a>y</a>", "<a>", "</a>", "x"},
        {"<a>x", "<a>", "</a>", ""},
        {"x</a>", "<a>", "</a>", ""},
        {"<a></a>", "<a>", "</a>", ""},
        {R"(name="中文" id)", "name=#引号", "#引号", "中文"},  // "#引号" stands for a double quote
        {"ab", "b", "x", ""},                                  // left delimiter at the very end
    };
    for (const auto& c : cases) EXPECT_EQ(TextBetween(c.text, c.left, c.right), c.between) << c.text;
    // Ignoring case lets <A> match <a> and </a> match </A>.
    EXPECT_EQ(TextBetween("<A>x</a>", "<a>", "</A>", 1, true), "x");
    // Start 3 skips the [ at byte 1, so the search finds the second [ at byte 4 and returns 2.
    EXPECT_EQ(TextBetween("[1][2]", "[", "]", 3), "2");
}

struct SplitCase {
    std::string text;
    std::string delimiter;
    std::vector<std::string> parts;
};

TEST(TextOps, SplitByDelimiter) {
    // Empty text gives no parts and an empty delimiter gives the whole text. Only one empty part
    // at the very end is dropped, so empty parts at the start or between delimiters stay.
    const SplitCase cases[] = {
        {"", "</y>", {}},
        {"abc", "", {"abc"}},
        {"a</y>3", "</y>", {"a", "3"}},
        {"a</y>3</y>", "</y>", {"a", "3"}},  // the empty remainder is dropped
        {"</y>5", "</y>", {"", "5"}},
        {"rows</y>", "</y>", {"rows"}},
        {"a</f></f>b", "</f>", {"a", "", "b"}},
        {"</f>", "</f>", {""}},
        {"中</f>文", "</f>", {"中", "文"}},
        {"no delimiter", "</f>", {"no delimiter"}},
        {"中文", "\x96\x87", {"中文"}},  // never cuts a character in two
    };
    for (const auto& c : cases) EXPECT_EQ(SplitByDelimiter(c.text, c.delimiter), c.parts) << c.text;
}

struct IntegerCase {
    std::string text;
    std::int64_t value;
};

TEST(TextOps, AsIntegerReadsLeadingDigitsAndSaturates) {
    // Leading spaces and one sign are allowed, then digits up to the first other character. A sign
    // followed by a space gives 0, and values past the 64-bit range clamp to the largest or
    // smallest value.
    const IntegerCase cases[] = {
        {"", 0},
        {"12", 12},
        {"  12", 12},
        {"-7", -7},
        {"+7", 7},
        {"12abc", 12},
        {"3.9", 3},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"１２", 0},  // full-width digits are not digits
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"99999999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999999", kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(AsInteger(c.text), c.value) << c.text;
}

TEST(TextOps, AsDoubleReadsADecimalNumberOrGivesZero) {
    // Only decimal notation is read. A hexadecimal prefix, inf and nan give 0, an incomplete
    // exponent is ignored, and a value too small for a double becomes 0.
    const std::pair<std::string, double> cases[] = {
        {"", 0.0},     {"abc", 0.0}, {"1.5", 1.5}, {" -2.25x", -2.25}, {"+3", 3.0},
        {".5", 0.5},   {"5.", 5.0},  {".", 0.0},   {"1e3", 1000.0},    {"1e", 1.0},
        {"0x10", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"1e-400", 0.0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(AsDouble(text), value) << text;
    // Values too large for a double clamp to the largest finite value of that sign.
    EXPECT_EQ(AsDouble("1e400"), std::numeric_limits<double>::max());
    EXPECT_EQ(AsDouble("-1e400"), -std::numeric_limits<double>::max());
}

TEST(TextOps, DecimalText) {
    EXPECT_EQ(DecimalText(2.5, 2), "2.50");
    EXPECT_EQ(DecimalText(0, 2), "0.00");
    EXPECT_EQ(DecimalText(1234.567, 2), "1234.57");
    // A negative value that rounds to zero is written without a minus sign.
    EXPECT_EQ(DecimalText(-0.001, 2), "0.00");
    EXPECT_EQ(DecimalText(-1.5, 0), "-2");
    // NaN is written as zero, and large values are written in full without an exponent.
    EXPECT_EQ(DecimalText(std::nan(""), 2), "0.00");
    EXPECT_EQ(DecimalText(1e20, 2), "100000000000000000000.00");
}

TEST(TextOps, InputChecks) {
    // Letters and digits here are ASCII only. Underscore, space, full-width digits and Chinese
    // characters fail, and empty text fails every check.
    EXPECT_TRUE(StartsWithLetter("a1"));
    EXPECT_TRUE(StartsWithLetter("Z"));
    for (std::string text : {"", "1a", "_a", "中a"}) EXPECT_FALSE(StartsWithLetter(text)) << text;

    EXPECT_TRUE(IsLettersAndDigits("ab12"));
    for (std::string text : {"", "ab_1", "ab 1", "ab中"}) EXPECT_FALSE(IsLettersAndDigits(text)) << text;

    EXPECT_TRUE(IsDigitsOnly("0123"));
    for (std::string text : {"", "０", "12a", "-1", " 1"}) EXPECT_FALSE(IsDigitsOnly(text)) << text;
}

TEST(TextOps, TextAfterLastIgnoresAnOccurrenceEndingAtTheLastByte) {
    // The last occurrence is used unless it ends at the last byte; then the one before it is
    // taken. In "a/b/" that is the first slash, which gives "b/".
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a/b", "/", "b"},
        {"ab/", "/", ""},
        {"a/b/", "/", "b/"},
        {"noslash", "/", ""},
        {"", "/", ""},
        {"a/b", "", ""},
        {"C:\\dir\\文件.txt", "\\", "文件.txt"},
        {"x::y::z", "::", "z"},
    };
    for (const auto& [text, separator, after] : cases)
        EXPECT_EQ(TextAfterLast(text, separator), after) << text;
    // With 0 as the third argument and case ignored, the last x or X is found here, and "c"
    // follows it.
    EXPECT_EQ(TextAfterLast("aXbxc", "x", 0, true), "c");
    EXPECT_EQ(TextAfterLast("a/b/c", "/", 4), "b/c");  // only the first 3 bytes are searched
}

TEST(TextOps, LowerAsciiAndStripSpaces) {
    // Only ASCII letters change case, and StripSpaces removes spaces but leaves tabs.
    EXPECT_EQ(LowerAscii("AbC中Z1"), "abc中z1");
    EXPECT_EQ(StripSpaces(" a b  c "), "abc");
    EXPECT_EQ(StripSpaces("中 文\t"), "中文\t");
}

}  // namespace
}  // namespace core
