/*
 * Scrambles a text as the hex of its GBK bytes, each XORed with one byte, then appends a
 * 9-character check derived from the MD5 of the key. Unscrambling verifies that check, strips it,
 * decodes the hex and XORs again. KeyCheck is the shared step both directions call, so a key whose
 * hash is unavailable makes both fail with the empty text.
 */
#include "core/scrambler.h"

#include <algorithm>
#include <cctype>

#include "core/text_codec.h"

namespace core {
namespace {

constexpr std::size_t kCheckLength = 9;

// XOR is its own inverse, so the same call scrambles and unscrambles; a scramble byte of 0 leaves
// the bytes unchanged.
std::string CombineWith(std::string bytes, std::uint8_t scrambleByte) {
    for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ scrambleByte);
    return bytes;
}

}  // namespace

std::string KeyCheck(std::string_view key) {
    const std::string digest = Md5Hex(ToGbk(key));
    if (digest.size() != 32) return {};  // no hash, no check
    std::string check = digest.substr(2, kCheckLength);
    std::transform(check.begin(), check.end(), check.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return check;
}

std::string ScrambleText(std::string_view text, std::string_view key, std::uint8_t scrambleByte) {
    const std::string check = KeyCheck(key);
    if (check.empty()) return {};
    return BytesToHex(CombineWith(ToGbk(text), scrambleByte)) + check;
}

std::string UnscrambleText(std::string_view text, std::string_view key, std::uint8_t scrambleByte) {
    if (text.size() < kCheckLength) return {};
    const std::string check = KeyCheck(key);
    const std::size_t hexLength = text.size() - kCheckLength;
    if (check.empty() || text.substr(hexLength) != check) return {};
    std::string bytes = CombineWith(HexToBytes(text.substr(0, hexLength)), scrambleByte);
    std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    return FromGbk(bytes);
}

}  // namespace core
