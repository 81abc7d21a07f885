/*
 * Converts between GBK codes and Unicode. Decoding indexes the generated two-byte table directly.
 * Encoding uses a lazily built inverse, Encoder, filled from ASCII, the euro byte and every valid
 * two-byte code. Characters inside the Basic Multilingual Plane are a direct lookup; the few
 * beyond it need a binary search.
 */
#include "core/gbk_table.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace core::gbk {
namespace {

// The inverse of the tables: a direct table for the Basic Multilingual Plane and a short sorted
// list for the few characters beyond it. Built once, on first use.
struct Encoder {
    // One slot per BMP code point; 0 means GBK has no code for that character.
    std::vector<std::uint16_t> basic = std::vector<std::uint16_t>(0x10000, 0);
    std::vector<std::pair<char32_t, std::uint16_t>> beyond;

    Encoder() {
        // Starts at 1 so that U+0000 keeps 0, the "no code" marker.
        for (unsigned byte = 1; byte < 0x80; ++byte) basic[byte] = static_cast<std::uint16_t>(byte);
        // The euro sign encodes as the single byte 0x80, not as a two-byte code.
        basic[kEuroSign] = kEuroByte;
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                // Trail 0x7F is skipped because it is not a valid trail byte and has no slot in
                // the table.
                if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
                const char32_t character = kTwoByteCharacters[TwoByteIndex(lead, trail)];
                // The lead byte goes high: lead 0x81 with trail 0x40 gives 0x8140.
                const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
                if (character < 0x10000) {
                    basic[character] = code;
                } else {
                    beyond.emplace_back(character, code);
                }
            }
        }
        // Sorted by character so EncodeCharacter can binary-search it with lower_bound.
        std::sort(beyond.begin(), beyond.end());
    }
};

const Encoder& TheEncoder() {
    // Built on the first EncodeCharacter call; static initialisation runs once even under
    // concurrent first calls.
    static const Encoder encoder;
    return encoder;
}

}  // namespace

char32_t DecodePair(unsigned char lead, unsigned char trail) {
    // Invalid bytes return 0 instead of indexing outside the table.
    if (!IsLeadByte(lead) || !IsTrailByte(trail)) return 0;
    return kTwoByteCharacters[TwoByteIndex(lead, trail)];
}

std::uint16_t EncodeCharacter(char32_t character) {
    const Encoder& encoder = TheEncoder();
    if (character < 0x10000) return encoder.basic[character];
    // The probe pair (character, 0) sorts no later than any entry for the same character, so
    // lower_bound lands on that entry if it exists.
    const auto found = std::lower_bound(encoder.beyond.begin(), encoder.beyond.end(),
                                        std::pair<char32_t, std::uint16_t>(character, 0));
    return found != encoder.beyond.end() && found->first == character ? found->second : 0;
}

}  // namespace core::gbk
