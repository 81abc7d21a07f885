// The check of a user import file, for any bytes: it never fails on them, what it says of a file is
// what it says of the part of it that the import reads (at most kMostImportBytesRead bytes, through
// the line break that ends the line after the most users), and it reads the bytes as their GBK text
// would be read.
#include <cstdint>
#include <string>

#include "core/text_codec.h"
#include "fuzz_input.h"
#include "users/user_import_check.h"

namespace {

// The first kMostImportBytesRead bytes, through the line break that ends the line after the most
// users; all of them when there are fewer line breaks.
std::string ReadPart(const std::string& whole) {
    const std::string bytes = whole.substr(0, users::kMostImportBytesRead);
    std::size_t at = 0;
    for (std::size_t breaks = 0; breaks <= users::kMostImportedUsers; ++breaks) {
        const std::size_t found = bytes.find("\r\n", at);
        if (found == std::string::npos) return bytes;
        at = found + 2;
    }
    return bytes.substr(0, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::Text(data, size);
    const users::ImportCheck check = users::CheckImportText(bytes);
    FUZZ_CHECK(!check.message.empty());
    FUZZ_CHECK(!check.passed || check.message.rfind("检测到上传用户总数为:", 0) == 0);
    FUZZ_CHECK(!bytes.empty() || !check.passed);

    const users::ImportCheck part = users::CheckImportText(ReadPart(bytes));
    FUZZ_CHECK(part.message == check.message && part.passed == check.passed);

    // Bytes that are no GBK character read as one replacement character each, as the text would.
    const users::ImportCheck asText = users::CheckImportText(core::ToGbk(core::FromGbk(bytes)));
    FUZZ_CHECK(asText.message == check.message && asText.passed == check.passed);
    return 0;
}
