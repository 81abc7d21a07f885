// Conversions of texts at the edges of the program: GBK (code page 936) <-> UTF-8 <-> UTF-16,
// percent coding of form values, hexadecimal text, MD5 and Base64.
//
// Every std::string "text" here is UTF-8; a std::string called "bytes" is an arbitrary byte
// string (GBK wire bytes, hash input, Base64 payload). None of these functions throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// GBK is code page 936 with its whole two-byte set (gbk_table.h): ASCII, byte 0x80 the euro sign,
// and every lead byte 0x81-0xFE with a trail byte 0x40-0x7E or 0x80-0xFE one character, the
// user-defined codes in the private-use area. Both directions take time linear in the input.

// UTF-8 text -> GBK bytes. A character that GBK lacks becomes "?", and so does every byte that
// is not part of a well-formed UTF-8 sequence.
std::string ToGbk(std::string_view utf8);

// GBK bytes -> UTF-8 text. A byte that does not start a valid GBK character (0xFF, a lead byte
// without a trail byte) becomes U+FFFD (one replacement character per bad byte); decoding goes
// on with the next byte, so nothing after a bad byte is lost. Bytes made only of GBK characters
// come back unchanged from ToGbk(FromGbk(bytes)).
std::string FromGbk(std::string_view gbk);

// UTF-8 <-> UTF-16 (no terminating zero). Malformed input becomes U+FFFD per bad unit.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Length in bytes of the well-formed UTF-8 sequence that starts at pos (1 to 4), with its code
// point in *codePoint when given; 0 when the byte at pos does not start one (or pos is past the
// end). Overlong forms, surrogates and values above U+10FFFF are not well-formed.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos, char32_t* codePoint = nullptr);

// The bytes as valid UTF-8: well-formed sequences kept, every other byte replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// Length of the text in GBK bytes (a Chinese character counts 2, a character GBK lacks 1).
std::size_t ByteLengthOfText(std::string_view utf8);

// Every byte as "%" and two upper-case hex digits. The bytes are the GBK bytes of the text, or
// its UTF-8 bytes with asUtf8. With keepSafe, "-", ".", digits and ASCII letters stay as they are.
// 'a中' -> '%61%D6%D0'.
std::string UrlEncode(std::string_view text, bool keepSafe = false, bool asUtf8 = false);

// "%" and two hex digits (either case) -> that byte; every other byte, "+" included, is kept.
// A "%" not followed by two hex digits is kept as it stands. The resulting bytes are read as GBK
// (as UTF-8 with fromUtf8) and returned as UTF-8 text. In the GBK form the literal (unescaped)
// characters of the input are taken as GBK too, so an escaped lead byte may pair with a literal
// trail byte ("%81A"); a literal character that GBK lacks then becomes "?".
std::string UrlDecode(std::string_view text, bool fromUtf8 = false);

// Upper-case hex of the value without leading zeros, padded with one "0" to an even length:
// 0 -> "00", 10 -> "0A", 255 -> "FF", 256 -> "0100".
std::string ByteHex(std::uint64_t value);

// Two upper-case hex digits per byte, nothing between.
std::string BytesToHex(std::string_view bytes);

// Hex text (either case) -> integer. A character that is not a hex digit counts as the digit 0.
// The result saturates at INT64_MAX instead of overflowing.
std::int64_t HexToInteger(std::string_view text);

// Characters taken in pairs from the start, each pair one byte; a last single character is a
// pair of one digit. Non-hex characters count as 0 (as in HexToInteger).
std::string HexToBytes(std::string_view hex);

// MD5 of bytes as 32 hex digits, lower case unless upper; with middle16 only digits 9 to 24.
// The empty text when the hash is unavailable (callers treat that as a failure).
std::string Md5Hex(std::string_view bytes, bool upper = false, bool middle16 = false);

// MD5 of the GBK bytes of the text (of its UTF-8 bytes with asUtf8), options as Md5Hex.
std::string Md5OfText(std::string_view text, bool asUtf8 = false, bool upper = false, bool middle16 = false);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

// Inverse of Base64Encode. Accepts the padded form (and input without padding); ignores no
// characters: any character outside the alphabet, misplaced "=" or a length that cannot be
// Base64 gives std::nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace core
