#pragma once
// The one routine through which the console talks to the outside: one HTTP/1.1
// request, run synchronously on the calling thread. It never throws; any
// failure (no connection, TLS error, time-out, a reply too large, a reply
// with an error status from 400 up) gives empty bytes: an error page is never
// taken for the service's reply. A body that is a bare reply code ("-102",
// core::IsBareReplyCode, with ASCII white space around it at most) is the
// service's reply whatever the status: its bytes come back as they came, as
// under 200. One in-memory cookie store serves the whole
// run: a request that passes no cookies sends the store's cookies for its
// address and keeps the ones its reply sets; a request that passes cookies
// (HttpArgs::cookies given, even empty) leaves the store out.
#include <optional>
#include <string>

namespace core {

// Method codes of HttpArgs::method; any other value is taken as kHttpGet.
inline constexpr int kHttpGet = 0;
inline constexpr int kHttpPost = 1;
inline constexpr int kHttpHead = 2;

inline constexpr const char* kDefaultUserAgent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";

// Time-outs of every request, in seconds.
inline constexpr long kHttpConnectTimeoutSeconds = 10;
inline constexpr long kHttpTotalTimeoutSeconds = 60;

// A reply larger than this many bytes is a failed request.
inline constexpr std::size_t kHttpMaxReplyBytes = 64u * 1024u * 1024u;

// Room for the reply's header block with a terminating zero: a longer block leaves the returned
// headers (and so the returned cookies) empty; the body is returned all the same.
inline constexpr std::size_t kHttpReplyHeaderBufferBytes = 5000;

struct HttpArgs {
    std::string url;                     // "http://" or "https://" address
    int method = kHttpGet;               // kHttpGet, kHttpPost or kHttpHead
    std::string body;                    // sent with POST and HEAD, as its bytes
    std::optional<std::string> cookies;  // in: sent as one Cookie header; out: merged with the reply's
    std::string returnedCookies;         // out: "name=value" items the reply set, joined by "; "
    std::string extraHeaders;            // further request headers, lines separated by "\r\n"
    std::string returnedHeaders;         // out: the final reply's raw header block ("" when too long)
    bool noRedirect = false;             // true: do not follow redirects
    std::string bodyBytes;               // when non-empty, sent instead of `body`
    std::string proxy;                   // "host:port"; empty = no proxy
};

// Sends the request that `args` describes and returns the reply body bytes as
// received (no character-set conversion); fills the out members of `args`.
std::string HttpRequest(HttpArgs& args);

// The form every service request uses: address, method and body text only.
std::string HttpRequest(const std::string& url, int method = kHttpGet, const std::string& body = {});

// The request header text that HttpRequest sends beside the protocol's own
// Host, User-Agent and Content-Length lines: the extra headers followed by
// each fixed header whose name they lack, joined by "\r\n", without a final
// line break.
std::string RequestHeaderText(const std::string& url, const std::string& extraHeaders,
                              const std::optional<std::string>& cookies);

// The user agent: the value of a "User-Agent:" line of the extra headers (name
// in any case), trimmed, else kDefaultUserAgent.
std::string UserAgentOf(const std::string& extraHeaders);

}  // namespace core
