#include "core/cookies.h"

#include <algorithm>
#include <cctype>

namespace core {
namespace {

// Splits at every occurrence of `delimiter`; the remainder after the last one
// is a part only when it is not empty; an empty text gives no parts. Cookie
// texts are ASCII, so no care for double-byte characters is needed here.
std::vector<std::string> Split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (delimiter.empty()) return {text};
    std::size_t begin = 0;
    for (;;) {
        const std::size_t at = text.find(delimiter, begin);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(begin, at - begin));
        begin = at + delimiter.size();
    }
    if (begin < text.size()) parts.push_back(text.substr(begin));
    return parts;
}

std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string JoinItems(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string CookieName(const std::string& item) {
    const std::size_t equals = item.find('=');
    return TrimSpaces(equals == std::string::npos ? item : item.substr(0, equals));
}

bool HasCookieNamed(const std::vector<std::string>& items, const std::string& name) {
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return CookieName(item) == name; });
}

int IndexOfText(const std::vector<std::string>& items, const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin()) + 1;
}

std::string DistinctItems(const std::string& text, const std::string& separator) {
    std::vector<std::string> kept;
    for (const std::string& item : Split(text, separator)) {
        if (IndexOfText(kept, item) == -1) kept.push_back(item);
    }
    return JoinItems(kept, separator);
}

std::string MergeCookies(const std::string& old, const std::string& fresh) {
    std::vector<std::string> merged = Split(WithoutSpaces(fresh), ";");
    for (const std::string& item : Split(WithoutSpaces(old), ";")) {
        if (!HasCookieNamed(merged, CookieName(item))) merged.push_back(item);
    }
    std::vector<std::string> alive;
    for (const std::string& item : merged) {
        if (!EndsWith(item, "=deleted")) alive.push_back(item);
    }
    return DistinctItems(JoinItems(alive, "; "), "; ");
}

std::string NormaliseSetCookie(const std::string& headers) {
    static const std::string kName = "Set-Cookie";
    std::string out = headers;
    for (std::size_t i = 0; i + kName.size() <= out.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < kName.size() && same; ++k) {
            same = std::tolower(static_cast<unsigned char>(out[i + k])) ==
                   std::tolower(static_cast<unsigned char>(kName[k]));
        }
        if (same) {
            out.replace(i, kName.size(), kName);
            i += kName.size() - 1;
        }
    }
    return out;
}

std::string CookiesFromHeaders(const std::string& headers) {
    static const std::string kLabel = "Set-Cookie:";
    std::vector<std::string> cookies;
    for (const std::string& line : Split(headers, "\r\n")) {
        if (line.find("Set-Cookie") == std::string::npos) continue;
        std::string item;
        if (line.find(';') == std::string::npos) {
            item = line;
            for (std::size_t at = item.find(kLabel); at != std::string::npos; at = item.find(kLabel, at)) {
                item.erase(at, kLabel.size());
            }
        } else {
            const std::size_t label = line.find(kLabel);
            if (label != std::string::npos) {
                const std::size_t begin = label + kLabel.size();
                const std::size_t end = line.find(';', begin);
                if (end != std::string::npos) item = line.substr(begin, end - begin);
            }
        }
        cookies.push_back(TrimSpaces(item));
    }
    return JoinItems(cookies, "; ");
}

}  // namespace core
