// The client's reversible scrambling of a text under a key text: the GBK bytes of the text,
// each combined with the scramble byte by exclusive or, written as upper-case hex, then a
// 9-character check that depends on the key alone. It hides a text from a casual look; it is
// not encryption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The scramble byte and the two key texts. They are settings (held by ClientState); the login
// body only works when the scramble byte and requestBodyKey match the service's.
struct ScrambleConfig {
    std::uint8_t scrambleByte = 0;
    std::string storedTextKey;   // 9 upper-case hex digits: remembered password, stored texts
    std::string requestBodyKey;  // 10 printable ASCII characters: the login bodies
};

// Characters 3 to 11 of the lower-case MD5 of the key's bytes, in upper case (9 characters); the
// empty text when the hash is unavailable.
std::string KeyCheck(std::string_view key);

// 2n hex digits for a text of n GBK bytes, followed by KeyCheck(key). The empty text gives the
// check alone. Without a check (no hash) scrambling fails: the result is the empty text, which no
// scrambled text ever is.
std::string ScrambleText(std::string_view text, std::string_view key, std::uint8_t scrambleByte);

// Inverse of ScrambleText; the empty text when the last 9 characters are not the key's check
// (also for texts shorter than 9 characters, and always without a check). The hex part is not
// checked. The result ends at the first zero byte.
std::string UnscrambleText(std::string_view text, std::string_view key, std::uint8_t scrambleByte);

}  // namespace core
