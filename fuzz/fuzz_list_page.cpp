// Reply bytes as the console reads them: the reply text, a list page with its rows and page count,
// rows without a page count (name lists), and the page label read back.
#include <cstdint>
#include <string>

#include "core/protocol.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = core::ReplyText(fuzzing::Text(data, size));
    FUZZ_CHECK(core::ValidUtf8(text) == text);
    FUZZ_CHECK(text.find('\0') == std::string::npos);

    core::ListPageData page;
    if (core::ReadListPage(text, page)) {
        FUZZ_CHECK(text.find(core::kPageSeparator) != std::string::npos);
        for (const auto& row : page.rows) {
            for (const std::string& cell : row)
                FUZZ_CHECK(cell.find(core::kRowSeparator) == std::string::npos);
        }
    }
    for (const auto& row : core::ReadRows(text)) {
        for (const std::string& cell : row) FUZZ_CHECK(cell.find(core::kFieldSeparator) == std::string::npos);
    }

    core::PageLabelCurrent(text);
    core::PageLabelLast(text);
    const std::int64_t page1 = core::AsInteger(text);
    const std::int64_t pages = core::AsInteger(text.substr(text.size() / 2));
    const std::string label = core::PageLabelText(page1, pages);
    FUZZ_CHECK(core::PageLabelCurrent(label) == page1);
    FUZZ_CHECK(core::PageLabelLast(label) == pages);
    return 0;
}
