// The text of an exported key file, for any shown keys and any "order" and "Cam" settings.
// Input: shown text, 0x1F, order, 0x1F, Cam.
#include <algorithm>
#include <cstdint>
#include <string>

#include "cards/key_file_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size, 3);
    const std::string& shown = fields[0];
    const std::string text = cards::KeyFileText(shown, fields[1], fields[2]);
    if (fields[1] == "1") {
        FUZZ_CHECK(text == shown);
    } else {
        // Every line ends in CR LF; nothing but line ends is added.
        FUZZ_CHECK(text.empty() || text.compare(text.size() - 2, 2, "\r\n") == 0);
        const std::size_t lines = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
        FUZZ_CHECK(text.size() <= shown.size() + 2 * lines);
    }
    return 0;
}
