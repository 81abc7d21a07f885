// The GBK code page (code page 936) as tables: ASCII as itself, byte 0x80 the euro sign, and every
// two-byte code (lead 0x81-0xFE, trail 0x40-0x7E or 0x80-0xFE) one Unicode character, user-defined
// codes in the private-use area. No two codes share a character, so any GBK bytes made of these
// codes decode and encode back to the same bytes. The two-byte table is generated
// (tools/gbk_table_generator.cpp -> gbk_table_data.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace core::gbk {

inline constexpr unsigned char kEuroByte = 0x80;
inline constexpr char32_t kEuroSign = 0x20AC;

inline constexpr std::size_t kTrailsPerLead = 190;
inline constexpr std::size_t kTwoByteCount = 126 * kTrailsPerLead;  // 23,940 codes

// The two-byte characters in code order (see TwoByteIndex).
extern const char32_t kTwoByteCharacters[kTwoByteCount];

inline constexpr bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
inline constexpr bool IsTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Position of the code lead-trail in kTwoByteCharacters; both bytes must be valid.
inline constexpr std::size_t TwoByteIndex(unsigned char lead, unsigned char trail) {
    return (lead - 0x81u) * kTrailsPerLead + (trail < 0x7F ? trail - 0x40u : trail - 0x41u);
}

// The character of a two-byte code; 0 when the bytes are not one.
char32_t DecodePair(unsigned char lead, unsigned char trail);

// The GBK code of a character: below 0x80 ASCII, 0x80 the euro sign, otherwise lead byte * 256 +
// trail byte; 0 when GBK lacks the character (U+0000 itself is ASCII and not asked here).
std::uint16_t EncodeCharacter(char32_t character);

}  // namespace core::gbk
