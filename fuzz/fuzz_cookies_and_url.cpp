// Cookie texts and reply headers, and the parts of a request address.
// Input: old cookies or a header block or an address, 0x1F, new cookies or extra headers.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cookies.h"
#include "core/http_request.h"
#include "core/text_ops.h"
#include "core/url_parts.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size, 2);
    const std::string& first = fields[0];
    const std::string& second = fields[1];

    // No deleted cookie is kept, and no item twice.
    const std::vector<std::string> merged = core::SplitByDelimiter(core::MergeCookies(first, second), "; ");
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const std::string& item = merged[i];
        FUZZ_CHECK(item.size() < 8 || item.compare(item.size() - 8, 8, "=deleted") != 0);
        FUZZ_CHECK(core::IndexOfText(merged, item) == static_cast<int>(i) + 1);
    }
    const std::string normalised = core::NormaliseSetCookie(first);
    FUZZ_CHECK(normalised.size() == first.size());
    FUZZ_CHECK(core::NormaliseSetCookie(normalised) == normalised);
    core::CookiesFromHeaders(normalised);
    core::DistinctItems(first, second);
    core::CookieName(first);

    const std::string host = core::UrlHost(first);
    FUZZ_CHECK(host == core::LowerAscii(host));
    FUZZ_CHECK(host.find('/') == std::string::npos);
    core::UrlHost(first, true);
    const int port = core::UrlPort(first);
    FUZZ_CHECK(port >= 0 && port <= INT_MAX);
    const std::string path = core::UrlPath(first);
    FUZZ_CHECK(!path.empty() && path[0] == '/');
    core::UrlIsSecure(first);
    core::IsWebAddress(first);

    core::UserAgentOf(second);
    core::RequestHeaderText(first, second, first);
    return 0;
}
