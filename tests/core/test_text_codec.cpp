#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core/text_codec.h"

namespace core {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct GbkCase {
    std::string utf8;
    std::string gbk;
};

TEST(TextCodec, ToGbkWritesGbkBytesAndQuestionMarksForWhatGbkLacks) {
    const GbkCase cases[] = {
        {"", ""},
        {"abc 123", "abc 123"},
        {"a中", "a\xD6\xD0"},
        {"当前显示第", "\xB5\xB1\xC7\xB0\xCF\xD4\xCA\xBE\xB5\xDA"},
        {"€", "\x80"},
        {"한", "?"},         // a BMP character GBK lacks
        {"a😀b", "a?b"},      // a character beyond the BMP is one "?", not four
        {"x\xFFy", "x?y"},   // a byte that is not UTF-8
        {"\xE4\xB8", "??"},  // a UTF-8 sequence cut short at the end
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(ToGbk(c.utf8), c.gbk) << c.utf8;
}

TEST(TextCodec, FromGbkDecodesAndNeverLosesTextAfterABadByte) {
    const GbkCase cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a中", "a\xD6\xD0"},
        {"€", "\x80"},
        {"丄", "\x81\x41"},             // trail byte in the ASCII range
        {"a" + kReplacement, "a\xFF"},  // 0xFF is never GBK
        {"a" + kReplacement, "a\x81"},  // a lead byte at the very end
        {kReplacement + " b",
         "\x81\x20"
         "b"},  // a lead byte with an impossible trail
        {kReplacement + kReplacement + "中", "\xFF\xFF\xD6\xD0"},
        // ASCII runs longer than eight bytes (read eight at a time) around codes of each kind
        {"0123456789中abcdefgh€stuvwxyz" + kReplacement + "01234567",
         "0123456789\xD6\xD0"
         "abcdefgh\x80stuvwxyz\xFF"
         "01234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(FromGbk(c.gbk), c.utf8) << c.utf8;
}

// Every two-byte code of the code page is one character, no two codes share one, and the
// character goes back to the same two bytes.
TEST(TextCodec, EveryTwoByteGbkCodeComesBackByteForByte) {
    std::set<std::string> characters;
    std::string allCodes;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string code = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::string character = FromGbk(code);
            ASSERT_EQ(character.find(kReplacement), std::string::npos) << std::hex << lead << trail;
            ASSERT_GE(character.size(), 2u) << "one character, no ASCII byte: " << std::hex << lead << trail;
            ASSERT_EQ(ToGbk(character), code) << std::hex << lead << trail;
            characters.insert(character);
            allCodes += code;
        }
    }
    EXPECT_EQ(characters.size(), 23940u);
    EXPECT_EQ(ToGbk(FromGbk(allCodes)), allCodes);
    EXPECT_EQ(ToGbk(FromGbk("\x80" + allCodes + "ok")), "\x80" + allCodes + "ok");
}

TEST(TextCodec, GbkCodesBeyondTheCommonSetHaveTheirCharacters) {
    const GbkCase cases[] = {
        {"䶮", "\xFE\x9F"},      // the FE50-FEA0 row holds real characters
        {"䅟", "\xFE\x70"},      // another of them
        {"㘎", "\xFE\x5C"},      // trail byte 0x5C is no backslash
        {"𠂇", "\xFE\x51"},      // beyond the BMP
        {"︐", "\xA6\xD9"},      // row A6
        {"ḿ", "\xA8\xBC"},       // row A8
        {"\uE000", "\xAA\xA1"},  // user-defined rows: the private-use area
        {"\uE234", "\xF8\xA1"},  // the second user-defined block
        {"\uE4C6", "\xA1\x40"},  // the third
        {"\uE765", "\xA7\xA0"},  // its last code
        {"\uE76C", "\xA2\xE3"},  // not the euro sign, which is byte 0x80
        {"€", "\x80"},           // the euro sign
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromGbk(c.gbk), c.utf8) << BytesToHex(c.gbk);
        EXPECT_EQ(ToGbk(c.utf8), c.gbk) << BytesToHex(c.gbk);
    }
    EXPECT_EQ(UrlEncode("刘䶮"), "%C1%F5%FE%9F");
    EXPECT_EQ(UrlDecode("%C1%F5%FE%9F"), "刘䶮");
}

// Characters GBK lacks and bytes that are no GBK each cost the same as any other: a long run of
// them converts completely, with the text around it intact (bench/bench_text_codec.cpp times it).
TEST(TextCodec, LongRunsOfUnconvertibleTextConvertWhole) {
    std::string utf8 = "前";
    std::string gbk = "\xC7\xB0";
    for (int i = 0; i < 200000; ++i) utf8 += "한";
    utf8 += "后";
    std::string expected = gbk + std::string(200000, '?') + "\xBA\xF3";
    EXPECT_EQ(ToGbk(utf8), expected);

    std::string bad = "\xC7\xB0" + std::string(200000, '\xFF') + "\xBA\xF3";
    std::string decoded = "前";
    for (int i = 0; i < 200000; ++i) decoded += kReplacement;
    EXPECT_EQ(FromGbk(bad), decoded + "后");
}

TEST(TextCodec, GbkRoundTripOfChineseText) {
    const std::string text = "用户名不存在,当前显示第 3 页记录。全角１２３";
    EXPECT_EQ(FromGbk(ToGbk(text)), text);
}

TEST(TextCodec, ByteLengthCountsGbkBytes) {
    EXPECT_EQ(ByteLengthOfText(""), 0u);
    EXPECT_EQ(ByteLengthOfText("abc"), 3u);
    EXPECT_EQ(ByteLengthOfText("中a"), 3u);
    EXPECT_EQ(ByteLengthOfText("😀"), 1u);  // becomes "?"
}

TEST(TextCodec, Utf16RoundTripAndLoneSurrogates) {
    const std::string text = "a中😀";
    std::u16string utf16 = Utf8ToUtf16(text);
    EXPECT_EQ(utf16, (std::u16string{u'a', u'中', 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(utf16), text);
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800, u'y'}), "x" + kReplacement + "y");
    EXPECT_EQ(Utf8ToUtf16("\xFF"), std::u16string(1, 0xFFFD));
}

TEST(TextCodec, ValidUtf8ReplacesEveryBadByte) {
    EXPECT_EQ(ValidUtf8("ok中"), "ok中");
    EXPECT_EQ(ValidUtf8("\xC0\xAF"), kReplacement + kReplacement);                     // overlong "/"
    EXPECT_EQ(ValidUtf8("\xED\xA0\x80"), kReplacement + kReplacement + kReplacement);  // surrogate
    EXPECT_EQ(ValidUtf8("a\xE4\xB8"), "a" + kReplacement + kReplacement);
}

struct EncodeCase {
    std::string text;
    bool keepSafe;
    bool asUtf8;
    std::string encoded;
};

TEST(TextCodec, UrlEncodeWritesEveryByteByDefault) {
    const EncodeCase cases[] = {
        {"", false, false, ""},
        {"-", false, false, "%2D"},
        {"-", true, false, "-"},
        {"a中", false, false, "%61%D6%D0"},
        {"ab", false, false, "%61%62"},
        {"中", false, true, "%E4%B8%AD"},
        {"a b.c-9_~", true, false, "a%20b.c-9%5F%7E"},
        {"&=%+", false, false, "%26%3D%25%2B"},
        {"한", false, false, "%3F"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.text, c.keepSafe, c.asUtf8), c.encoded) << c.text;
}

struct DecodeCase {
    std::string text;
    bool fromUtf8;
    std::string decoded;
};

TEST(TextCodec, UrlDecodeTakesEitherCaseAndKeepsWhatIsNotAnEscape) {
    const DecodeCase cases[] = {
        {"%d6%d0", false, "中"},      {"%D6%D0", false, "中"},
        {"a+b", false, "a+b"},        {"%", false, "%"},
        {"%4", false, "%4"},          {"abc%", false, "abc%"},
        {"%zz1", false, "%zz1"},      {"%%41", false, "%A"},
        {"100%", false, "100%"},      {"%81A", false, "丄"},  // escaped lead byte with a literal trail byte
        {"中%61", false, "中a"},                              // literal Chinese text survives
        {"%E4%B8%AD", true, "中"},    {"%FF", true, kReplacement},
        {"%FF", false, kReplacement}, {"%00x", false, std::string("\0x", 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlDecode(c.text, c.fromUtf8), c.decoded) << c.text;
}

TEST(TextCodec, UrlDecodeUndoesUrlEncode) {
    for (std::string text : {"", "用户 名&=%+", "line\r\nbreak", "€uro"}) {
        EXPECT_EQ(UrlDecode(UrlEncode(text)), text);
        EXPECT_EQ(UrlDecode(UrlEncode(text, true)), text);
        EXPECT_EQ(UrlDecode(UrlEncode(text, false, true), true), text);
    }
}

TEST(TextCodec, HexText) {
    EXPECT_EQ(ByteHex(0), "00");
    EXPECT_EQ(ByteHex(10), "0A");
    EXPECT_EQ(ByteHex(255), "FF");
    EXPECT_EQ(ByteHex(256), "0100");
    EXPECT_EQ(ByteHex(4096), "1000");
    EXPECT_EQ(BytesToHex(std::string("\x00\x01", 2)), "0001");
    EXPECT_EQ(BytesToHex("\xAB\xff"), "ABFF");
    EXPECT_EQ(BytesToHex(""), "");
}

TEST(TextCodec, HexToIntegerAndBytes) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(HexToInteger(""), 0);
    EXPECT_EQ(HexToInteger("ff"), 255);
    EXPECT_EQ(HexToInteger("0A"), 10);
    EXPECT_EQ(HexToInteger("1G"), 16);  // a non-hex character counts as 0
    EXPECT_EQ(HexToInteger("7FFFFFFFFFFFFFFF"), kMax);
    EXPECT_EQ(HexToInteger("FFFFFFFFFFFFFFFFFFFF"), kMax);  // saturates
    EXPECT_EQ(HexToBytes("0001FF"), std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(HexToBytes("ABC"), std::string("\xAB\x0C", 2));  // a last single digit is a pair
    EXPECT_EQ(HexToBytes(""), "");
    EXPECT_EQ(HexToBytes(BytesToHex("any\x01\xFE")), "any\x01\xFE");
}

TEST(TextCodec, Md5) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("", true), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Md5OfText("", false, false, true), "8f00b204e9800998");
    EXPECT_EQ(Md5OfText("0123456789"), "781e5e245d69b566979b86e28d23f2c7");
    EXPECT_EQ(Md5OfText("中"), "5301da37e5ffca1823a5cef67488d4bf");        // GBK bytes
    EXPECT_EQ(Md5OfText("中", true), "aed1dfbc31703955e64806b799b67645");  // UTF-8 bytes
    EXPECT_EQ(Md5OfText("中", false, true, true), "E5FFCA1823A5CEF6");
}

TEST(TextCodec, Base64Encode) {
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("a"), "YQ==");
    EXPECT_EQ(Base64Encode("ab"), "YWI=");
    EXPECT_EQ(Base64Encode("abc"), "YWJj");
    EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
}

TEST(TextCodec, Base64DecodeRoundTripsAndRejectsGarbage) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (std::size_t length = 0; length <= 5; ++length) {
        EXPECT_EQ(Base64Decode(Base64Encode(all.substr(250, length))), all.substr(250, length));
    }
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(Base64Decode("YWI"), "ab");  // padding may be left out
    for (std::string bad : {"Y", "YQ=", "YW*j", "YQ==YQ==", " YWJj", "YWJj\n", "====", "=", "Y===", "中文"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace core
