// The byte codecs: GBK both ways (bytes made of GBK characters come back byte for byte), UTF-8 and
// UTF-16, Base64 and hexadecimal text.
#include <cstdint>
#include <string>

#include "core/text_codec.h"
#include "fuzz_input.h"

namespace {
const std::string kReplacement = "\xEF\xBF\xBD";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::Text(data, size);

    // GBK -> UTF-8 -> GBK: every byte that decoded to a character comes back as it was.
    const std::string text = core::FromGbk(bytes);
    FUZZ_CHECK(core::ValidUtf8(text) == text);
    if (text.find(kReplacement) == std::string::npos) FUZZ_CHECK(core::ToGbk(text) == bytes);

    // UTF-8 -> GBK -> UTF-8: what GBK holds comes back; writing it again gives the same bytes.
    const std::string utf8 = core::ValidUtf8(bytes);
    const std::string gbk = core::ToGbk(utf8);
    FUZZ_CHECK(core::ToGbk(core::FromGbk(gbk)) == gbk);
    FUZZ_CHECK(core::FromGbk(gbk).find(kReplacement) == std::string::npos);
    FUZZ_CHECK(core::ByteLengthOfText(utf8) == gbk.size());
    if (gbk.find('?') == std::string::npos) FUZZ_CHECK(core::FromGbk(gbk) == utf8);

    // UTF-8 <-> UTF-16.
    FUZZ_CHECK(core::Utf16ToUtf8(core::Utf8ToUtf16(utf8)) == utf8);
    const std::string fromUtf16 = core::Utf16ToUtf8(core::Utf8ToUtf16(bytes));
    FUZZ_CHECK(fromUtf16 == utf8);

    // Base64 and hex.
    FUZZ_CHECK(core::Base64Decode(core::Base64Encode(bytes)) == bytes);
    if (const auto decoded = core::Base64Decode(bytes))
        FUZZ_CHECK(core::Base64Encode(*decoded).size() <= bytes.size() + 2);
    FUZZ_CHECK(core::HexToBytes(core::BytesToHex(bytes)) == bytes);
    core::HexToInteger(bytes);
    core::HexToBytes(bytes);
    return 0;
}
