/*
 * These tests cover core::JsonObject: parsing text into one value, reading members by a path of
 * dotted names and [n] steps, writing compact text, and editing members. A failed parse leaves a
 * null value: reads on it give "", writes fail, and Clear turns it into an empty object. Members
 * keep their insertion or parse order, and a repeated name keeps its first place with its last
 * value. Numbers keep exact integers and are written in their shortest form. JsonQuote escapes a
 * fixed set of characters, and texts round-trip through ToText and Parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json_object.h"

namespace core {
namespace {

// ASSERT_* can only be used in functions returning void, so this helper uses EXPECT_TRUE. A failed
// parse is reported here, and the returned object still reaches the later checks.
JsonObject Parsed(const std::string& text) {
    JsonObject json;
    EXPECT_TRUE(json.Parse(text)) << text;
    return json;
}

// Every JSON value except null parses, bare numbers and strings included. Trailing text, a
// trailing comma, bytes that are not UTF-8, and nesting deeper than 256 levels all fail. 100000
// unclosed brackets exceed the depth as well.
TEST(JsonObject, ParseResultFollowsTheValue) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"token":"abc","name":"x"})", true},
        {"-106", true},
        {"1", true},
        {R"("text")", true},
        {"[]", true},
        {" \r\n {\"a\":1} \n", true},
        {"", false},
        {"null", false},
        {"  null  ", false},
        {"<html><body>error</body></html>", false},
        {"word", false},
        {R"({"a":1}x)", false},
        {R"({"a":1,})", false},
        {"{\"a\":\"\xFF\"}", false},  // not UTF-8
        {std::string(100000, '['), false},
        {std::string(300, '[') + std::string(300, ']'), false},  // nested deeper than 256
    };
    for (const auto& [text, ok] : cases) {
        JsonObject json;
        // substr keeps the failure message short for the 100000-byte input.
        EXPECT_EQ(json.Parse(text), ok) << text.substr(0, 40);
    }
}

// Scalars come back as text: numbers in shortest form (1.50 gives "1.5") and booleans as "true".
// Both null and a missing member give "".
TEST(JsonObject, ReadsMembersAsText) {
    JsonObject json = Parsed(R"({"token":"abc","name":"%D5%C5","n":12,"f":1.50,"b":true,"z":null})");
    EXPECT_EQ(json.GetText("token"), "abc");
    EXPECT_EQ(json.GetText("name"), "%D5%C5");  // decoding is the caller's
    EXPECT_EQ(json.GetText("n"), "12");
    EXPECT_EQ(json.GetText("f"), "1.5");
    EXPECT_EQ(json.GetText("b"), "true");
    EXPECT_EQ(json.GetText("z"), "");
    EXPECT_EQ(json.GetText("missing"), "");
}

// The same object takes three failed parses in a row, and each must leave it null, whatever it
// held before. Only Clear makes it writable again, as an empty object.
TEST(JsonObject, AFailedParseLeavesNothingToRead) {
    JsonObject json = Parsed(R"({"token":"abc"})");
    for (std::string text : {"", "null", "garbage"}) {
        EXPECT_FALSE(json.Parse(text));
        EXPECT_EQ(json.GetText("token"), "");
        EXPECT_EQ(json.ToText(), "null");
        EXPECT_FALSE(json.SetMember("a", "1"));  // nothing can be set on a null value
    }
    json.Clear();
    EXPECT_EQ(json.ToText(), "{}");
    EXPECT_TRUE(json.SetMember("a", "1"));
    EXPECT_EQ(json.ToText(), R"({"a":"1"})");
}

// A bare number has no members. The empty path names the root value itself, so GetText("") returns
// "-106".
TEST(JsonObject, BareCodeHasNoMembers) {
    JsonObject json = Parsed("-106");
    EXPECT_EQ(json.GetText("token"), "");
    EXPECT_EQ(json.GetText(""), "-106");
    EXPECT_EQ(json.Kind(), JsonKind::Number);
}

// Setting "b" again replaces its value where it stands instead of moving it to the end.
TEST(JsonObject, MembersKeepTheirPlace) {
    JsonObject json;
    json.SetMember("b", "1");
    json.SetMember("a", "2");
    json.SetMember("b", "3");
    EXPECT_EQ(json.ToText(), R"({"b":"3","a":"2"})");
    EXPECT_EQ(json.MemberNames(), (std::vector<std::string>{"b", "a"}));
}

// The third "a" replaces 1 with an object but keeps the first position, and the path then reaches
// into the new object.
TEST(JsonObject, DuplicateMemberKeepsLastValueInFirstPlace) {
    JsonObject json = Parsed(R"({"a":1,"b":2,"a":{"x":3}})");
    EXPECT_EQ(json.ToText(), R"({"a":{"x":3},"b":2})");
    EXPECT_EQ(json.GetText("a.x"), "3");
}

// 50000 members are followed by a repeat of m0, so duplicate handling is checked on a wide object.
// The count stays 50000, m0 stays first, and it takes the last value.
TEST(JsonObject, WideObjectWithALateDuplicate) {
    std::string text = "{";
    for (int i = 0; i < 50000; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"m0\":\"last\"}";
    JsonObject json = Parsed(text);
    EXPECT_EQ(json.Count(), 50000u);
    EXPECT_EQ(json.MemberNames().front(), "m0");
    EXPECT_EQ(json.GetText("m0"), "last");
    EXPECT_EQ(json.GetText("m49999"), "49999");
}

// The order is kept as parsed, without sorting, both in MemberNames and in ToText, non-ASCII names
// included.
TEST(JsonObject, ParsedOrderIsKept) {
    JsonObject json = Parsed(R"({"z":1,"程序编号":"7","a":2,"用户名":"u"})");
    EXPECT_EQ(json.MemberNames(), (std::vector<std::string>{"z", "程序编号", "a", "用户名"}));
    EXPECT_EQ(json.ToText(), R"({"z":1,"程序编号":"7","a":2,"用户名":"u"})");
}

// The cases cover several rules. Trailing zeros are dropped. Integral values lose their fraction.
// -0.0 becomes "0". 1e21 is written out in full, while 1.5e-7 uses a two-digit exponent. Integers
// past 2^53, as well as int64 minimum and uint64 maximum, are written exactly.
TEST(JsonObject, NumbersAreWrittenInTheirShortestText) {
    const std::pair<std::string, std::string> cases[] = {
        {"100", "100"},
        {"1.50", "1.5"},
        {"1.0", "1"},
        {"1e2", "100"},
        {"-0.0", "0"},
        {"0.1", "0.1"},
        {"-2.5", "-2.5"},
        {"1e21", "1000000000000000000000"},
        {"1.5e-7", "1.5e-07"},
        {"9007199254740993", "9007199254740993"},  // beyond 2^53, kept exact
        {"-9223372036854775808", "-9223372036854775808"},
        {"18446744073709551615", "18446744073709551615"},
    };
    for (const auto& [text, written] : cases) {
        // The number is wrapped as member v, so both GetText and the whole ToText are checked
        // against the same text.
        JsonObject json = Parsed(R"({"v":)" + text + "}");
        EXPECT_EQ(json.GetText("v"), written) << text;
        EXPECT_EQ(json.ToText(), R"({"v":)" + written + "}") << text;
    }
}

// GetInteger returns the exact int64, and 18446744073709551615 saturates at INT64_MAX. A fraction
// is truncated toward zero, so -2.75 gives -2. GetNumber on the string "12" gives 0.0, because
// text is not converted.
TEST(JsonObject, IntegersStayExact) {
    JsonObject json =
        Parsed(R"({"big":9007199254740993,"max":9223372036854775807,"u":18446744073709551615})");
    EXPECT_EQ(json.GetInteger("big"), 9007199254740993LL);
    EXPECT_EQ(json.GetInteger("max"), INT64_MAX);
    EXPECT_EQ(json.GetInteger("u"), INT64_MAX);  // saturates
    EXPECT_TRUE(json.SetNumber("n", -9007199254740993LL));
    EXPECT_EQ(json.GetText("n"), "-9007199254740993");
    EXPECT_DOUBLE_EQ(Parsed(R"({"f":2.75})").GetNumber("f"), 2.75);
    EXPECT_EQ(Parsed(R"({"f":-2.75})").GetInteger("f"), -2);
    EXPECT_EQ(Parsed(R"({"s":"12"})").GetNumber("s"), 0.0);
}

TEST(JsonObject, WriterEscapesExactlyTheListedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"\\/", R"("\"\\/")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", R"("\u007f")"},
        {"\u0080\u009f\u00a0", "\"\\u0080\\u009f\u00a0\""},
        {"\u00ad", R"("\u00ad")"},
        {"\u0600\u0604\u0605", "\"\\u0600\\u0604\u0605\""},
        {"\u070f\u17b4\u17b5\u17b6", "\"\\u070f\\u17b4\\u17b5\u17b6\""},
        {"\u200b\u200c\u200f\u2010", "\"\u200b\\u200c\\u200f\u2010\""},
        {"\u2027\u2028\u202f\u2030", "\"\u2027\\u2028\\u202f\u2030\""},
        {"\u205f\u2060\u206f\u2070", "\"\u205f\\u2060\\u206f\u2070\""},
        {"\ufeff\uffef\ufff0\ufffd\uffff", "\"\\ufeff\uffef\\ufff0\\ufffd\\uffff\""},
        {"中文😀", "\"中文😀\""},
        {"a\xFF"
         "b",
         R"("a\ufffdb")"},  // a byte that is not UTF-8
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(JsonQuote(text), quoted) << quoted;
}

// Names and values with quotes, backslashes, line breaks, U+2028 and control bytes must parse back
// unchanged. Writing the parsed copy must give the same text again.
TEST(JsonObject, StringsRoundTripThroughText) {
    const std::string tricky = "say \"hi\" \\ path\\to\r\nline\t中\u2028\x01 end";
    JsonObject json;
    ASSERT_TRUE(json.SetMember("用户名", tricky));
    ASSERT_TRUE(json.SetMember("键\"名", "v"));
    JsonObject back = Parsed(json.ToText());
    EXPECT_EQ(back.GetText("用户名"), tricky);
    EXPECT_EQ(back.GetText("键\"名"), "v");
    EXPECT_EQ(back.ToText(), json.ToText());
}

TEST(JsonObject, UnicodeEscapesAreReadIntoText) {
    JsonObject json = Parsed(R"({"a":"\u4e2d\u6587","b":"\ud83d\ude00","c":"\u00e9\/"})");
    EXPECT_EQ(json.GetText("a"), "中文");
    EXPECT_EQ(json.GetText("b"), "😀");
    EXPECT_EQ(json.GetText("c"), "é/");
}

// '.' separates member names and [n] indexes arrays. A step that does not fit the value's kind, an
// index out of range, a malformed bracket or trailing text all yield "". A path on a root array
// starts with "[".
TEST(JsonObject, PathsWithMembersAndArraySteps) {
    JsonObject json = Parsed(R"({"月卡":{"名称":"x","价格":5},"list":[{"id":1},[7,8]],"年卡":1})");
    const std::pair<std::string, std::string> cases[] = {
        {"月卡.名称", "x"}, {"月卡.价格", "5"}, {"list[0].id", "1"}, {"list[1][1]", "8"}, {"list[2]", ""},
        {"list[x]", ""},    {"list[", ""},      {"list[0]x", ""},    {"年卡.名称", ""},   {"月卡.名称.x", ""},
        {"missing.a", ""},  {"list.id", ""},    {"月卡[0]", ""},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(json.GetText(path), text) << path;

    JsonObject array = Parsed(R"([{"a":"first"},"second"])");
    EXPECT_EQ(array.GetText("[0].a"), "first");
    EXPECT_EQ(array.GetText("[1]"), "second");
}

// Objects and arrays come back as compact JSON with or without the flag. The flag only changes
// strings, which then come back quoted and escaped. A missing member stays "".
TEST(JsonObject, GetTextAsJson) {
    JsonObject json = Parsed(R"({ "o" : { "k" : [1, "二", null] }, "s":"q\"" })");
    EXPECT_EQ(json.GetText("o", true), R"({"k":[1,"二",null]})");
    EXPECT_EQ(json.GetText("o"), R"({"k":[1,"二",null]})");
    EXPECT_EQ(json.GetText("s", true), R"("q\"")");
    EXPECT_EQ(json.GetText("missing", true), "");
}

// Only the last step may be added, and only as an object member. Earlier steps must already exist,
// and array indexes must be within bounds. With the last argument true the value is parsed as JSON
// and "" counts as {}. A value that does not parse fails and adds nothing; "bad" is absent from
// the final text.
TEST(JsonObject, SetMemberOnlyWhereThePathReaches) {
    JsonObject json = Parsed(R"({"o":{},"arr":[1,2],"n":5})");
    EXPECT_TRUE(json.SetMember("o.k", "v"));
    EXPECT_TRUE(json.SetMember("arr[1]", "two"));
    EXPECT_FALSE(json.SetMember("arr[2]", "x"));     // beyond the array
    EXPECT_FALSE(json.SetMember("missing.k", "v"));  // steps are never created
    EXPECT_FALSE(json.SetMember("n.k", "v"));        // not an object
    EXPECT_FALSE(json.SetMember("", "v"));
    EXPECT_TRUE(json.SetMember("j", R"([1,{"x":"y"}])", true));
    EXPECT_TRUE(json.SetMember("e", "", true));  // empty counts as {}
    EXPECT_FALSE(json.SetMember("bad", "{oops", true));
    EXPECT_EQ(json.ToText(), R"({"o":{"k":"v"},"arr":[1,"two"],"n":5,"j":[1,{"x":"y"}],"e":{}})");
}

// Has is false for a null member, just as for a missing one. Kind gives Other for a boolean and
// Null for a missing path. Count is 0 on a string. Deleting arr[0] shifts the remaining elements
// down.
TEST(JsonObject, HasKindCountNamesAndDelete) {
    JsonObject json = Parsed(R"({"s":"x","n":1,"o":{"a":1,"b":2},"arr":[1,2,3],"z":null,"t":false})");
    EXPECT_TRUE(json.Has("s"));
    EXPECT_FALSE(json.Has("z"));
    EXPECT_FALSE(json.Has("missing"));
    EXPECT_EQ(json.Kind("s"), JsonKind::String);
    EXPECT_EQ(json.Kind("n"), JsonKind::Number);
    EXPECT_EQ(json.Kind("o"), JsonKind::Object);
    EXPECT_EQ(json.Kind("arr"), JsonKind::Array);
    EXPECT_EQ(json.Kind("z"), JsonKind::Null);
    EXPECT_EQ(json.Kind("t"), JsonKind::Other);
    EXPECT_EQ(json.Kind("missing"), JsonKind::Null);
    EXPECT_EQ(json.Count(), 6u);
    EXPECT_EQ(json.Count("arr"), 3u);
    EXPECT_EQ(json.Count("s"), 0u);
    EXPECT_EQ(json.MemberNames("o"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(json.Delete("o.a"));
    EXPECT_TRUE(json.Delete("arr[0]"));
    EXPECT_FALSE(json.Delete("arr[5]"));
    EXPECT_FALSE(json.Delete("missing"));
    EXPECT_TRUE(json.Delete("s"));
    EXPECT_EQ(json.ToText(), R"({"n":1,"o":{"b":2},"arr":[2,3],"z":null,"t":false})");
}

// MembersAreTexts is true when every listed member is absent or a scalar. It turns false as soon
// as one is an array or object, even an empty {}. A bare number with no members passes.
TEST(JsonObject, ARecordOfTextsHoldsNoArrayOrObjectWhereATextBelongs) {
    const struct {
        const char* text;
        bool texts;
    } cases[] = {
        {R"({"a":"x","b":2,"c":null,"d":true})", true},
        {R"({"a":"x"})", true},  // a missing member reads as ""
        {"-101", true},          // no members at all
        {R"({"a":["x"],"b":"y"})", false},
        {R"({"a":"x","b":{"c":"y"}})", false},
        {R"({"a":{}})", false},
    };
    for (const auto& c : cases) {
        core::JsonObject record;
        ASSERT_TRUE(record.Parse(c.text)) << c.text;
        EXPECT_EQ(core::MembersAreTexts(record, {"a", "b"}), c.texts) << c.text;
    }
}

// The copy is deep: changing it leaves the original alone. The moved-to object holds the copy's
// changed value.
TEST(JsonObject, CopiesAreIndependent) {
    JsonObject json = Parsed(R"({"a":"1"})");
    JsonObject copy = json;
    copy.SetMember("a", "2");
    EXPECT_EQ(json.GetText("a"), "1");
    JsonObject moved = std::move(copy);
    EXPECT_EQ(moved.GetText("a"), "2");
}

}  // namespace
}  // namespace core
