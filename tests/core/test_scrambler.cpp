/*
 * Tests the text scrambler, the login request body built on it, and the reading of login replies.
 * ScrambleText turns text into GBK bytes, XORs each byte with one scramble byte, writes the result
 * as upper-case hex and appends a nine-digit check taken from the key's MD5. UnscrambleText
 * reverses this only when that check matches. BuildLoginBody scrambles a username/password form
 * with the request-body key and Base64-encodes it, and ReadLoginBody undoes both steps. Every
 * failure comes back as empty text or false, and that includes the case where MD5 is unavailable.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/login_body.h"
#include "core/protocol.h"
#include "core/scrambler.h"
#include "core/text_codec.h"
#include "support/md5_unavailable.h"

namespace core {
namespace {

constexpr std::uint8_t kByte = 0x5A;
const std::string kStoredKey = "A1B2C3D4E";  // 9 upper-case hex digits
const std::string kBodyKey = "Key#2024!x";   // 10 printable ASCII characters

// The check is nine digits starting at the third hex digit of the key's MD5. The MD5 of
// "0123456789" is 781e5e245d69..., so its check is 1E5E245D6 in upper case.
TEST(Scrambler, KeyCheckIsNineUpperCaseDigitsOfTheKeysMd5) {
    EXPECT_EQ(KeyCheck("0123456789"), "1E5E245D6");
    EXPECT_EQ(KeyCheck(kStoredKey), "4F16AF3F2");
    EXPECT_EQ(KeyCheck(kBodyKey), "7739549F1");
}

TEST(Scrambler, ScrambledTextIsHexOfCombinedGbkBytesThenTheCheck) {
    // Each byte is XORed with the scramble byte: 'a' 0x61 ^ 0x5A = 0x3B and 'b' 0x62 ^ 0x5A =
    // 0x38, which gives 3B38 ahead of the check.
    EXPECT_EQ(ScrambleText("ab", kStoredKey, kByte), "3B38" + KeyCheck(kStoredKey));
    // With byte 0 the XOR changes nothing, so the hex shows the GBK code itself.
    EXPECT_EQ(ScrambleText("中", kStoredKey, 0), "D6D0" + KeyCheck(kStoredKey));  // GBK bytes
    // Empty text still carries the check, so a scrambled text is never shorter than nine
    // characters.
    EXPECT_EQ(ScrambleText("", kStoredKey, kByte), KeyCheck(kStoredKey));
    EXPECT_EQ(ScrambleText("abc", kBodyKey, kByte).size(), 2 * 3 + 9u);
}

TEST(Scrambler, RoundTripUnderEveryKeyAndByte) {
    const std::string texts[] = {"", "a", "password123", "用户名&密码=值", "line\r\nbreak", "€%+#"};
    for (const std::string& key : {kStoredKey, kBodyKey, std::string("")}) {
        for (std::uint8_t byte : {std::uint8_t{0}, kByte, std::uint8_t{0xFF}}) {
            for (const std::string& text : texts) {
                // Each text must survive a scramble and unscramble under each key, including the
                // empty key, and under each byte, including both extremes. The message names the
                // failing combination.
                EXPECT_EQ(UnscrambleText(ScrambleText(text, key, byte), key, byte), text)
                    << text << " key " << key << " byte " << int(byte);
            }
        }
    }
}

TEST(Scrambler, WrongKeyShortOrDamagedTextGivesEmptyText) {
    const std::string scrambled = ScrambleText("secret", kStoredKey, kByte);
    // A different key gives a different check, so the tail does not match and nothing is returned.
    EXPECT_EQ(UnscrambleText(scrambled, kBodyKey, kByte), "");
    EXPECT_EQ(UnscrambleText("", kStoredKey, kByte), "");
    EXPECT_EQ(UnscrambleText("ABCDEF01", kStoredKey, kByte), "");  // 8 characters never unscramble
    // Eight characters of the check are too few to hold all nine.
    EXPECT_EQ(UnscrambleText(KeyCheck(kStoredKey).substr(1), kStoredKey, kByte), "");
    std::string damaged = scrambled;
    // Flipping the last digit between 0 and 1 always changes it, so the check no longer matches.
    damaged.back() = damaged.back() == '0' ? '1' : '0';
    EXPECT_EQ(UnscrambleText(damaged, kStoredKey, kByte), "");
    // A bare check holds no hex bytes and yields empty text, which is the same result as a
    // failure.
    EXPECT_EQ(UnscrambleText(KeyCheck(kStoredKey), kStoredKey, kByte), "");
}

TEST(Scrambler, HexPartIsNotCheckedAndTheResultEndsAtAZeroByte) {
    const std::string check = KeyCheck(kStoredKey);
    // Garbage before the check still unscrambles to some text, without a crash.
    EXPECT_NO_FATAL_FAILURE(UnscrambleText("ZZ中Q" + check, kStoredKey, kByte));
    // Decoding stops at the first zero byte: 3B gives 'a', 5A turns into 0 and ends the text, and
    // the 38 after it is dropped.
    EXPECT_EQ(UnscrambleText("3B"
                             "5A"
                             "38" +
                                 check,
                             kStoredKey, kByte),
              "a");                                                     // 0x5A ^ 0x5A = 0
    // The odd-length hex part 3B3 is read as bytes 0x3B and 0x03, so a second character appears.
    EXPECT_EQ(UnscrambleText("3B3" + check, kStoredKey, kByte), "aY");  // a last single digit: 0x03 ^ 0x5A
}

TEST(LoginBody, IsBase64OfTheScrambledFormText) {
    ScrambleConfig cfg{kByte, kStoredKey, kBodyKey};
    // The form text is scrambled with the request-body key, not the stored-text key, and then
    // Base64-encoded.
    const std::string body = BuildLoginBody("dev", "pw", cfg);
    std::optional<std::string> scrambled = Base64Decode(body);
    ASSERT_TRUE(scrambled.has_value());
    EXPECT_EQ(*scrambled, ScrambleText("username=dev&password=pw", kBodyKey, kByte));
    // Only standard Base64 characters and padding appear, so the body is plain ASCII.
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST(LoginBody, ReadsBackUserAndPasswordEvenWithAmpersandsAndEquals) {
    ScrambleConfig cfg{kByte, kStoredKey, kBodyKey};
    const std::pair<std::string, std::string> cases[] = {
        {"dev", "pw"}, {"", ""}, {"a&b=c", "p=&q"}, {"用户", "密码 "}, {"x&password=y", "z"},
    };
    // Each case must read back exactly, including values that hold & and =, the text "&password=",
    // or non-ASCII text.
    for (const auto& [user, password] : cases) {
        std::string readUser, readPassword;
        ASSERT_TRUE(ReadLoginBody(BuildLoginBody(user, password, cfg), cfg, &readUser, &readPassword))
            << user;
        EXPECT_EQ(readUser, user);
        EXPECT_EQ(readPassword, password);
    }
}

TEST(LoginBody, RejectsBodiesItCannotRead) {
    ScrambleConfig cfg{kByte, kStoredKey, kBodyKey};
    ScrambleConfig otherKey{kByte, kStoredKey, "OtherKey!!"};
    std::string user, password;
    // A body scrambled under another request-body key fails the check, so reading fails.
    EXPECT_FALSE(ReadLoginBody(BuildLoginBody("dev", "pw", otherKey), cfg, &user, &password));
    EXPECT_FALSE(ReadLoginBody("not base64!", cfg, &user, &password));
    EXPECT_FALSE(ReadLoginBody("", cfg, &user, &password));
    // Correctly scrambled text still fails when the first field is not named username.
    EXPECT_FALSE(ReadLoginBody(Base64Encode(ScrambleText("user=dev&password=pw", kBodyKey, kByte)), cfg,
                               &user, &password));
    // A form that lacks the password field fails as well.
    EXPECT_FALSE(
        ReadLoginBody(Base64Encode(ScrambleText("username=dev", kBodyKey, kByte)), cfg, &user, &password));
}

// Without MD5 there is no key check: scrambling, unscrambling and the login body fail as results.
TEST(Scrambler, WithoutTheHashEverythingFailsAsAResult) {
    const ScrambleConfig cfg{kByte, kStoredKey, kBodyKey};
    // This is scrambled before the MD5 blocker below is created, while the check can still be
    // computed.
    const std::string scrambled = ScrambleText("secret", kStoredKey, kByte);
    // While this object lives, MD5 gives empty text, so every call below sees no hash.
    testing_support::Md5Unavailable noMd5;
    EXPECT_EQ(Md5Hex("abc"), "");
    EXPECT_EQ(KeyCheck(kStoredKey), "");
    EXPECT_EQ(ScrambleText("secret", kStoredKey, kByte), "");
    EXPECT_EQ(UnscrambleText(scrambled, kStoredKey, kByte), "");
    EXPECT_EQ(UnscrambleText("4142", "", kByte), "") << "no check matches any text";
    EXPECT_EQ(BuildLoginBody("dev", "pw", cfg), "");
    std::string user = "untouched";
    // On failure the user output keeps its earlier value.
    EXPECT_FALSE(ReadLoginBody(Base64Encode(scrambled), cfg, &user, nullptr));
    EXPECT_EQ(user, "untouched");
}

// Holds one reply text with the expected success flag and message; the message is empty on
// success.
struct ReplyCase {
    std::string reply;
    bool ok;
    std::string message;
};

// Only -106 and -107 get their own messages. Any other code, including -106 followed by a line
// break, and any text that is not a JSON object with a 32-character token, gets the general
// failure message.
TEST(LoginReply, SuccessNeedsAUsableTokenOfExactly32Characters) {
    const std::string token32 = "0123456789abcdef0123456789ABCDEF";
    const ReplyCase cases[] = {
        {R"({"token":")" + token32 + R"(","name":"%D5%C5%C8%FD"})", true, ""},
        {"-106", false, "用户密码输入不正确"},
        {"-107", false, "用户名不存在"},
        {"-101", false, "登录失败"},
        {"-106\r\n", false, "登录失败"},
        {R"({"token":")" + token32.substr(1) + R"(","name":"x"})", false, "登录失败"},  // 31 characters
        {R"({"token":")" + token32 + "0" + R"(","name":"x"})", false, "登录失败"},      // 33 characters
        {R"({"token":")" + token32.substr(1) + "&" + R"("})", false, "登录失败"},       // would add a field
        {"<html><body>502 Bad Gateway</body></html>", false, "登录失败"},
        {"", false, "登录失败"},
        {"null", false, "登录失败"},
    };
    for (const auto& c : cases) {
        LoginReply reply = ReadLoginReply(c.reply);
        EXPECT_EQ(reply.ok, c.ok) << c.reply;
        EXPECT_EQ(reply.message, c.message) << c.reply;
    }
    // The first case is read again to check what a success carries: the token as given and the
    // name with its %XX escapes decoded from GBK.
    LoginReply reply = ReadLoginReply(cases[0].reply);
    EXPECT_EQ(reply.token, token32);
    EXPECT_EQ(reply.displayName, "张三");
}

// A name sent as raw GBK inside the JSON text: trail byte 0x5C of FE5C is part of its character,
// not a backslash that would break the string.
TEST(LoginReply, RawGbkNameWithATrailByteLikeABackslashReads) {
    const std::string token32 = "0123456789abcdef0123456789ABCDEF";
    const LoginReply reply =
        ReadLoginReply(ReplyText(R"({"token":")" + token32 + R"(","name":")" + "\xFE\x5C" + R"("})"));
    EXPECT_TRUE(reply.ok) << reply.message;
    // The two raw bytes decode as the one character that FromGbk gives for FE5C.
    EXPECT_EQ(reply.displayName, "㘎");
}

}  // namespace
}  // namespace core
