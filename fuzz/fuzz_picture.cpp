// Picture decoding: any bytes give a whole picture or none.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "kit/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = kit::DecodeImage(fuzzing::Text(data, size));
    if (image) {
        FUZZ_CHECK(!image->Empty());
        FUZZ_CHECK(image->pixels.size() ==
                   static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    }
    return 0;
}
