// Percent coding: decoding anything (GBK and UTF-8 forms), and encode -> decode giving back the
// text, with and without the safe characters kept.
#include <cstdint>
#include <string>

#include "core/text_codec.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzzing::Text(data, size);
    const std::string gbkDecoded = core::UrlDecode(input);
    FUZZ_CHECK(core::ValidUtf8(gbkDecoded) == gbkDecoded);
    const std::string utf8Decoded = core::UrlDecode(input, true);
    FUZZ_CHECK(core::ValidUtf8(utf8Decoded) == utf8Decoded);

    // Any UTF-8 text survives the UTF-8 form; a text of GBK characters survives the GBK form.
    const std::string utf8 = core::ValidUtf8(input);
    for (bool keepSafe : {false, true}) {
        FUZZ_CHECK(core::UrlDecode(core::UrlEncode(utf8, keepSafe, true), true) == utf8);
        const std::string gbkText = core::FromGbk(core::ToGbk(utf8));
        FUZZ_CHECK(core::UrlDecode(core::UrlEncode(gbkText, keepSafe)) == gbkText);
    }
    const std::string encoded = core::UrlEncode(utf8);
    FUZZ_CHECK(encoded.size() == 3 * core::ToGbk(utf8).size());
    return 0;
}
