/*
 * Builds random interface addresses. Every character costs two fresh counter readings, one to
 * choose digit, upper-case or lower-case and one for the character itself, each turned into a
 * number by TscRandomBetween. The 50-character text is then hashed with core::Md5Hex.
 */
#include "software/interface_random_address.h"

#include "core/text_codec.h"

namespace software {

std::uint32_t TscRandomBetween(std::uint32_t low, std::uint32_t high, std::uint32_t t) {
    const std::uint32_t x = t * 214013u + 2531011u;
    const std::uint32_t r = (x >> 16) & 0x7FFFu;
    if (high == 0) high = 0x7FFFFFFFu;
    const std::uint32_t span = high - low + 1u;
    // The span wraps to 0 only for low 0 and high 0xFFFFFFFF. Otherwise, for 48 to 57 the span is
    // 10 and r % 10 gives a digit code from 48 to 57. Since r never passes 0x7FFF, wide ranges
    // reach at most low + 32767.
    return span == 0 ? low + r : low + r % span;
}

std::string RandomAddressText(int count, const CounterReading& counter) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t kind = TscRandomBetween(1, 3, counter());
        std::uint32_t code = 0;
        if (kind == 1) code = TscRandomBetween(48, 57, counter());
        if (kind == 2) code = TscRandomBetween(65, 90, counter());
        if (kind == 3) code = TscRandomBetween(97, 122, counter());
        text += static_cast<char>(code);
    }
    return text;
}

std::string GenerateInterfaceAddress(const CounterReading& counter) {
    return core::Md5Hex(RandomAddressText(50, counter), false, true);
}

}  // namespace software
