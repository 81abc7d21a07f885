#include "core/url_parts.h"

#include <cctype>
#include <climits>

#include "core/text_ops.h"

namespace core {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix compares only the characters it has, which are fewer than the
    // prefix's, so the result is false.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Decimal digits only; anything else (or nothing) reads as 0. Saturates.
int PortNumber(const std::string& text) {
    if (text.empty()) return 0;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // The check runs after each digit, so value stays below INT_MAX*10+10 and the long long
        // cannot overflow; "99999999999" gives INT_MAX.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace

bool UrlIsSecure(const std::string& url) {
    return LowerAscii(url.substr(0, 5)) == "https";
}

std::string UrlHost(const std::string& url, bool keepPort) {
    std::string text = LowerAscii(url);
    // The added slash makes sure a slash follows the host, so "Example.com:8080" becomes
    // "example.com:8080/" and hostEnd is found.
    if (text.empty() || text.back() != '/') text += '/';
    if (!StartsWith(text, "https://") && text.find("http://") == std::string::npos) text = "http://" + text;
    const std::string scheme = StartsWith(text, "https://") ? "https://" : "http://";

    const std::size_t schemeAt = text.find(scheme);
    if (schemeAt == std::string::npos) return {};
    const std::size_t hostBegin = schemeAt + scheme.size();
    const std::size_t hostEnd = text.find('/', hostBegin);
    if (hostEnd == std::string::npos) return {};
    std::string host = text.substr(hostBegin, hostEnd - hostBegin);
    if (!keepPort) {
        const std::size_t colon = host.find(':');
        // "example.com:8080" becomes "example.com".
        if (colon != std::string::npos) host.erase(colon);
    }
    return host;
}

int UrlPort(const std::string& url) {
    const std::string host = UrlHost(url, true);
    // "host:8080" gives 8080, and "host:" gives "" and so 0.
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos) return PortNumber(host.substr(colon + 1));
    return UrlIsSecure(url) ? 443 : 80;
}

std::string UrlPath(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    // Without "://" the host starts at 0, so "example.com/a?b" gives "/a?b".
    const std::size_t hostBegin = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    const std::size_t slash = url.find('/', hostBegin);
    if (slash == std::string::npos) return "/";
    return url.substr(slash);
}

bool IsWebAddress(const std::string& text) {
    const std::string lower = LowerAscii(text.substr(0, 8));
    std::size_t schemeLength = 0;
    if (lower.rfind("http://", 0) == 0) schemeLength = 7;
    if (lower.rfind("https://", 0) == 0) schemeLength = 8;
    // The two prefixes cannot both match. A text that is only the scheme has no host and is
    // refused.
    if (schemeLength == 0 || text.size() == schemeLength) return false;
    for (unsigned char c : text) {
        // Reading bytes as unsigned rejects blanks, control characters and DEL but lets bytes
        // above 0x7F through.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return !UrlHost(text).empty();
}

}  // namespace core
