/*
 * Converts text between UTF-8, GBK and UTF-16, and encodes bytes as percent escapes, hex, MD5
 * digests and Base64. Utf8CharLength is the single UTF-8 decoder. ValidUtf8, ToGbk and Utf8ToUtf16
 * step through their input with it and replace each byte it rejects. PutUtf8 and AppendUtf8 write
 * UTF-8 for FromGbk and Utf16ToUtf8. URL coding, ByteLengthOfText and Md5OfText pass text through
 * ToGbk first unless asked for UTF-8, and UrlDecode reads its bytes back with FromGbk or
 * ValidUtf8. No function keeps state between calls.
 */
#include "core/text_codec.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstring>
#include <limits>

#include "core/gbk_table.h"

namespace core {
namespace {

// Upper-case digits indexed by a nibble 0-15, shared by UrlEncode, ByteHex, BytesToHex and the
// upper-case form of Md5Hex.
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Empty text counts as ASCII, so the converters' fast paths return empty input as an empty copy.
bool IsAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

// -1 marks a non-hex character: HexToInteger then counts it as 0, and UrlDecode keeps the "%"
// literally.
int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Writes the UTF-8 of a code point at `at` (room for four bytes); returns how many it wrote.
std::size_t PutUtf8(char* at, char32_t cp) {
    // The length follows from the range: U+4E2D is below 0x10000 and becomes the three bytes E4 B8
    // AD.
    if (cp < 0x80) {
        at[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        at[0] = static_cast<char>(0xC0 | (cp >> 6));
        at[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        at[0] = static_cast<char>(0xE0 | (cp >> 12));
        at[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        at[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    at[0] = static_cast<char>(0xF0 | (cp >> 18));
    at[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    at[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    at[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void AppendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, cp));
}

// A character's index is its 6-bit value; Base64Value is the reverse mapping and gives -1 for "="
// and any other character.
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::size_t Utf8CharLength(std::string_view text, std::size_t pos, char32_t* codePoint) {
    if (pos >= text.size()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    std::size_t length;
    char32_t cp;
    char32_t minimum;
    if (lead < 0x80) {
        if (codePoint) *codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length and its payload bits; minimum is the smallest value that
        // needs this length, so overlong forms can be rejected below.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected whole, so callers replace only its
    // first byte and try again at the next.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
        cp = (cp << 6) | (c & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum 0x80, so it is rejected as overlong; surrogate values
    // are rejected as well.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (codePoint) *codePoint = cp;
    return length;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t length = Utf8CharLength(bytes, pos);
        // Only one byte is skipped after a failure, so a valid sequence right after a bad byte
        // survives; each bad byte adds three output bytes.
        if (length == 0) {
            out += kReplacement;
            ++pos;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

std::string ToGbk(std::string_view utf8) {
    // ASCII bytes are identical in GBK, so pure ASCII is copied without any table lookup.
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            out += utf8[pos++];
            continue;
        }
        char32_t character = 0;
        const std::size_t length = Utf8CharLength(utf8, pos, &character);
        if (length == 0) {  // a byte that is not UTF-8
            out += '?';
            ++pos;
            continue;
        }
        pos += length;
        // 0 means GBK lacks the character; U+0000 never gets here because ASCII is copied above,
        // so the 0 cannot be mistaken for a character.
        const std::uint16_t code = gbk::EncodeCharacter(character);
        if (code == 0) {
            out += '?';
        } else if (code < 0x100) {
            out += static_cast<char>(code);
        } else {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return out;
}

std::string FromGbk(std::string_view gbk) {
    if (IsAscii(gbk)) return std::string(gbk);
    // Written in place: an ASCII byte makes one byte and a two-byte code at most three, so 3/2 of
    // the bytes (and a margin) hold the text; only euro signs, replaced bytes and characters beyond
    // the Basic Multilingual Plane can make it grow.
    const auto* in = reinterpret_cast<const unsigned char*>(gbk.data());
    const std::size_t size = gbk.size();
    // For 10 input bytes this starts at 31 bytes; the loop grows the buffer as needed.
    std::string out(size + size / 2 + 16, '\0');
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < size) {
        // Eight free bytes cover the largest single step, an eight-byte ASCII run; at is computed
        // after any resize because resizing may move the data.
        if (out.size() - used < 8) out.resize(out.size() * 2);
        char* const at = out.data() + used;
        std::uint64_t eight;  // ASCII runs go eight bytes at a time
        // The mask tests the high bit of all eight bytes at once; memcpy loads them without an
        // unaligned read.
        if (size - pos >= 8 && (std::memcpy(&eight, in + pos, 8), (eight & 0x8080808080808080u) == 0)) {
            std::memcpy(at, &eight, 8);
            pos += 8;
            used += 8;
            continue;
        }
        const unsigned char byte = in[pos];
        if (byte < 0x80) {
            *at = static_cast<char>(byte);
            ++pos;
            ++used;
            continue;
        }
        char32_t character = 0;
        // A pair is used only when its trail byte exists and both bytes are in range; a table
        // entry of 0 is handled like no pair at all.
        if (gbk::IsLeadByte(byte) && pos + 1 < size && gbk::IsTrailByte(in[pos + 1]))
            character = gbk::kTwoByteCharacters[gbk::TwoByteIndex(byte, in[pos + 1])];
        if (character >= 0x800 && character < 0x10000) {  // most two-byte codes
            at[0] = static_cast<char>(0xE0 | (character >> 12));
            at[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            at[2] = static_cast<char>(0x80 | (character & 0x3F));
            pos += 2;
            used += 3;
            continue;
        }
        // A pair whose character lies outside the three-byte range still consumes both bytes, but
        // is written through PutUtf8.
        if (character != 0) {
            pos += 2;
        } else {
            // A byte that starts no code is replaced, and the next byte is read on its own.
            character = byte == gbk::kEuroByte ? gbk::kEuroSign : 0xFFFD;
            ++pos;
        }
        used += PutUtf8(at, character);
    }
    out.resize(used);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit, so the output never exceeds this reserve.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        std::size_t length = Utf8CharLength(utf8, pos, &cp);
        // A rejected byte becomes one U+FFFD and decoding resumes at the next byte.
        if (length == 0) {
            cp = 0xFFFD;
            length = 1;
        }
        // Values above the Basic Multilingual Plane become a surrogate pair: U+1F600 minus 0x10000
        // is 0xF600, giving 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        pos += length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A unit yields at most three bytes, and a pair four bytes for two units, so three per unit is
    // enough.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        // A high surrogate joins only a low surrogate directly after it; ++i then skips the low
        // unit it consumed.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            char32_t low = utf16[++i];
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);  // a surrogate without its partner
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t ByteLengthOfText(std::string_view utf8) {
    // Counts by converting, so each character GBK lacks counts as one byte, its "?".
    if (IsAscii(utf8)) return utf8.size();
    return ToGbk(utf8).size();
}

std::string UrlEncode(std::string_view text, bool keepSafe, bool asUtf8) {
    if (text.empty()) return {};
    // The character set is chosen before escaping: 'a中' gives three escaped bytes as GBK and four
    // as UTF-8.
    const std::string bytes = asUtf8 ? std::string(text) : ToGbk(text);
    std::string out;
    out.reserve(bytes.size() * 3);
    for (unsigned char c : bytes) {
        // Without keepSafe these bytes are escaped too, so every byte becomes three characters.
        bool safe = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                    c == '.';
        if (keepSafe && safe) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0x0F];
        }
    }
    return out;
}

std::string UrlDecode(std::string_view text, bool fromUtf8) {
    // The literal characters are taken in the same character set as the escaped bytes, so the
    // decoding works on the GBK bytes of the whole text in the default form.
    const std::string source = fromUtf8 ? std::string(text) : ToGbk(text);
    std::string bytes;
    bytes.reserve(source.size());
    std::size_t pos = 0;
    while (pos < source.size()) {
        const std::size_t percent = source.find('%', pos);
        if (percent == std::string::npos) {
            bytes.append(source, pos, std::string::npos);
            break;
        }
        bytes.append(source, pos, percent - pos);
        pos = percent + 1;
        // Both hex digits must lie inside the text: a trailing "%4" keeps the "%", and the "4" is
        // copied by the next search.
        if (percent + 2 < source.size()) {
            const int high = HexValue(static_cast<unsigned char>(source[percent + 1]));
            const int low = HexValue(static_cast<unsigned char>(source[percent + 2]));
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                pos = percent + 3;
                continue;
            }
        }
        // The scan resumes right after this "%", so "%%41" gives "%A".
        bytes += '%';
    }
    return fromUtf8 ? ValidUtf8(bytes) : FromGbk(bytes);
}

std::string ByteHex(std::uint64_t value) {
    std::string digits;
    // The do-while emits at least one digit, so 0 gives "0", which is then padded to "00".
    do {
        digits.insert(digits.begin(), kHexDigits[value & 0x0F]);
        value >>= 4;
    } while (value != 0);
    // An odd count gets one leading zero: 0xABC gives "ABC", then "0ABC".
    if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
    return digits;
}

std::string BytesToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0x0F];
    }
    return out;
}

std::int64_t HexToInteger(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t result = 0;
    for (unsigned char c : text) {
        int digit = HexValue(c);
        if (digit < 0) digit = 0;
        // Checked before multiplying, so result * 16 + digit never passes INT64_MAX:
        // "7FFFFFFFFFFFFFFF" fits, and one more digit returns kMax.
        if (result > (kMax - digit) / 16) return kMax;
        result = result * 16 + digit;
    }
    return result;
}

std::string HexToBytes(std::string_view hex) {
    std::string out;
    out.reserve(hex.size() / 2 + 1);
    // An odd length leaves a single last character read as one digit: "ABC" gives the bytes 0xAB
    // and 0x0C.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        out += static_cast<char>(HexToInteger(hex.substr(i, 2)) & 0xFF);
    }
    return out;
}

std::string Md5Hex(std::string_view bytes, bool upper, bool middle16) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The hash can be missing (a library built without it, or one that allows only approved
    // algorithms): that is a failure like any other, the empty text.
    const EVP_MD* md5 = EVP_md5();
    if (!md5 || EVP_Digest(bytes.data(), bytes.size(), digest, &length, md5, nullptr) != 1 || length != 16) {
        // Clears any errors OpenSSL queued during the failed call, so later OpenSSL calls do not
        // see them.
        ERR_clear_error();
        return {};
    }
    static constexpr char kLowerDigits[] = "0123456789abcdef";
    const char* digits = upper ? kHexDigits : kLowerDigits;
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0x0F];
    }
    // Offset 8 for 16 characters is the middle half of the 32 digits.
    return middle16 ? out.substr(8, 16) : out;
}

std::string Md5OfText(std::string_view text, bool asUtf8, bool upper, bool middle16) {
    return Md5Hex(asUtf8 ? std::string(text) : ToGbk(text), upper, middle16);
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out += kBase64Alphabet[(group >> 18) & 0x3F];
        out += kBase64Alphabet[(group >> 12) & 0x3F];
        out += kBase64Alphabet[(group >> 6) & 0x3F];
        out += kBase64Alphabet[group & 0x3F];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero: "M" (77) gives "T", "Q" and two "=".
        std::uint32_t group = at(i) << 16;
        if (rest == 2) group |= at(i + 1) << 8;
        out += kBase64Alphabet[(group >> 18) & 0x3F];
        out += kBase64Alphabet[(group >> 12) & 0x3F];
        out += rest == 2 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    if (padding > 0 && text.size() % 4 != 0) return std::nullopt;
    std::string_view body = text.substr(0, text.size() - padding);
    // A single leftover character carries only six bits, too few for a byte.
    if (body.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(body.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (unsigned char c : body) {
        int value = Base64Value(c);
        if (value < 0) return std::nullopt;
        // Older bits shift out of the 32-bit word; at most the lowest 12 are ever read.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Each emitted byte leaves 2 or 4 bits for the next: "TQ" gives 1232 after 12 bits and
            // emits 1232 >> 4 = 77. Bits left at the end are dropped.
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace core
