/*
 * Reads and merges the cookie texts of HTTP replies. CookiesFromHeaders looks for the label
 * "Set-Cookie" with exact case, so a raw header block needs NormaliseSetCookie first. It takes the
 * name=value part of each such line. MergeCookies then lays these fresh items over the old ones by
 * name, drops deleted ones and keeps exact repeats once. Names are compared after trimming, while
 * whole items are compared exactly.
 */
#include "core/cookies.h"

#include <algorithm>
#include <cctype>

#include "core/text_ops.h"

namespace core {
namespace {

std::string JoinItems(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size check comes first, so the compare offset cannot wrap below zero when the suffix is
    // longer than the text.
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
    for (const std::string& item : SplitByDelimiter(text, separator)) {
        // Each item is looked up among those kept so far, so only its first occurrence survives
        // and the order is kept.
        if (IndexOfText(kept, item) == -1) kept.push_back(item);
    }
    return JoinItems(kept, separator);
}

std::string MergeCookies(const std::string& old, const std::string& fresh) {
    // Fresh items go in first, so a name the reply set shadows the old item of that name.
    std::vector<std::string> merged = SplitByDelimiter(StripSpaces(fresh), ";");
    for (const std::string& item : SplitByDelimiter(StripSpaces(old), ";")) {
        if (!HasCookieNamed(merged, CookieName(item))) merged.push_back(item);
    }
    std::vector<std::string> alive;
    for (const std::string& item : merged) {
        // Fresh and kept old items alike are dropped here: 'a=1' merged with 'a=deleted' leaves no
        // 'a' at all, because the old 'a=1' was already shadowed by name.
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
            // The replacement has the same length as the match, so the string never changes size
            // and the loop bound stays valid.
            out.replace(i, kName.size(), kName);
            // Jumps past the rewritten label; the loop's own ++i supplies the last step.
            i += kName.size() - 1;
        }
    }
    return out;
}

std::string CookiesFromHeaders(const std::string& headers) {
    static const std::string kLabel = "Set-Cookie:";
    std::vector<std::string> cookies;
    for (const std::string& line : SplitByDelimiter(headers, "\r\n")) {
        // Any line containing the label anywhere is taken, not just lines that begin with it.
        if (line.find("Set-Cookie") == std::string::npos) continue;
        std::string item;
        if (line.find(';') == std::string::npos) {
            item = line;
            // A line without attributes keeps everything except the labels: "Set-Cookie: a=1"
            // becomes " a=1", which is trimmed below to "a=1".
            for (std::size_t at = item.find(kLabel); at != std::string::npos; at = item.find(kLabel, at)) {
                item.erase(at, kLabel.size());
            }
        } else {
            const std::size_t label = line.find(kLabel);
            if (label != std::string::npos) {
                const std::size_t begin = label + kLabel.size();
                const std::size_t end = line.find(';', begin);
                // With attributes, only the text between the label and the first following ';' is
                // kept: "Set-Cookie: a=1; Path=/" gives " a=1".
                if (end != std::string::npos) item = line.substr(begin, end - begin);
            }
        }
        cookies.push_back(TrimSpaces(item));
    }
    return JoinItems(cookies, "; ");
}

}  // namespace core
