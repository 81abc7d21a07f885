#include "core/http_request.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/cookies.h"
#include "core/protocol.h"
#include "core/text_ops.h"
#include "core/url_parts.h"

namespace core {
namespace {

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

bool EnsureCurlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

// The run's cookie store, like a browser session's: in memory, shared by every request that
// passes no cookies of its own, so the cookies a reply sets go back with the later requests to
// its host. Requests may run on several threads; the library locks through these mutexes.
class SessionCookieStore {
  public:
    SessionCookieStore() : share_(curl_share_init()) {
        if (!share_) return;
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Unlock);
        curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
        if (curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) != CURLSHE_OK) {
            curl_share_cleanup(share_);
            share_ = nullptr;
        }
    }
    ~SessionCookieStore() {
        if (share_) curl_share_cleanup(share_);
    }
    SessionCookieStore(const SessionCookieStore&) = delete;
    SessionCookieStore& operator=(const SessionCookieStore&) = delete;

    CURLSH* handle() const { return share_; }

  private:
    static std::mutex& MutexFor(void* self, curl_lock_data data) {
        auto* store = static_cast<SessionCookieStore*>(self);
        return store->mutexes_[data >= 0 && data < CURL_LOCK_DATA_LAST ? data : CURL_LOCK_DATA_NONE];
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        MutexFor(self, data).lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* self) { MutexFor(self, data).unlock(); }

    CURLSH* share_;
    std::mutex mutexes_[CURL_LOCK_DATA_LAST];
};

// Null when the store could not be made: requests then go without it.
CURLSH* SessionCookies() {
    static SessionCookieStore store;
    return store.handle();
}

bool HasControlCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

// The header lines of a header text: split at "\r\n", empty lines left out
// (an empty line would end the header block). A lone CR or LF, or another
// control character, inside a line would let a value start a header of its
// own: such a header text gives nullopt and the request is not sent.
std::optional<std::vector<std::string>> HeaderLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        for (unsigned char c : line) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        begin = end + 2;
    }
    return lines;
}

// The address handed to the transfer library: scheme, host and port as the
// URL parts give them, then the path with bytes the URL grammar does not allow
// as they stand (spaces, non-ASCII) percent-escaped.
std::string TransferAddress(const std::string& url) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string path;
    for (unsigned char c : UrlPath(url)) {
        if (c <= 0x20 || c >= 0x7F) {
            path += '%';
            path += kHex[c >> 4];
            path += kHex[c & 0x0F];
        } else {
            path += static_cast<char>(c);
        }
    }
    const std::string scheme = UrlIsSecure(url) ? "https://" : "http://";
    return scheme + UrlHost(url, false) + ":" + std::to_string(UrlPort(url)) + path;
}

struct Transfer {
    std::string body;
    std::string headers;
    bool tooLarge = false;
    bool headOnly = false;     // a HEAD request: no reply body follows the headers
    bool headersDone = false;  // the HEAD reply's header block is complete
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > kHttpMaxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Keeps the header block of the last reply only: a redirect or an interim
// reply starts a new block with its status line.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) transfer->headers.clear();
    if (transfer->headers.size() + bytes > kHttpMaxReplyBytes) return 0;
    transfer->headers.append(line);
    // A HEAD reply has no body, whatever its Content-Length says, so the
    // transfer ends with the blank line after the first final header block.
    if (transfer->headOnly && (line == "\r\n" || line == "\n")) {
        const bool interim = transfer->headers.size() > 9 && transfer->headers.compare(9, 1, "1") == 0;
        if (!interim) {
            transfer->headersDone = true;
            return 0;
        }
    }
    return bytes;
}

// Whether the status line that begins a reply's header block ("HTTP/1.1 500 ...") gives an error
// status (400 to 599): the body is then a server's or proxy's error page, not the reply, unless
// it is a bare reply code (IsBareCodeBody).
bool IsErrorStatus(const std::string& headers) {
    if (headers.rfind("HTTP/", 0) != 0) return false;
    const std::size_t space = headers.find(' ');
    if (space == std::string::npos || headers.size() < space + 4) return false;
    const char digit = headers[space + 1];
    return (digit == '4' || digit == '5') && std::isdigit(static_cast<unsigned char>(headers[space + 2])) &&
           std::isdigit(static_cast<unsigned char>(headers[space + 3]));
}

// Whether a body sent under an error status is still the service's reply: a bare reply code
// ("-102"), with ASCII white space around it at most. The service sends its codes under any
// status; an error page never has this shape.
bool IsBareCodeBody(std::string_view body) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = body.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return false;
    return IsBareReplyCode(body.substr(first, body.find_last_not_of(kWhiteSpace) - first + 1));
}

// Runs one transfer; returns the body, empty on any failure.
std::string RunTransfer(const HttpArgs& args, Transfer& transfer) {
    if (!EnsureCurlReady()) return {};
    if (HasControlCharacter(args.url) || HasControlCharacter(args.proxy)) return {};
    if (args.cookies && HasControlCharacter(*args.cookies)) return {};
    const std::string host = UrlHost(args.url, false);
    const int port = UrlPort(args.url);
    if (host.empty() || port <= 0 || port > 65535) return {};

    EasyHandle easy(curl_easy_init());
    if (!easy) return {};
    CURL* handle = easy.get();
    const bool secure = UrlIsSecure(args.url);
    const int method = (args.method >= kHttpGet && args.method <= kHttpHead) ? args.method : kHttpGet;

    const std::string address = TransferAddress(args.url);
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kHttpConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kHttpTotalTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);

    // An empty proxy text also keeps the environment's proxy variables out.
    const std::string proxy = args.proxy.empty() ? std::string() : "http://" + args.proxy;
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());

    if (args.noRedirect) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
        // A secure request never continues over plain HTTP.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    }

    // Cookies passed by the caller replace the store for this request: it neither sends the
    // store's cookies nor keeps the ones the reply sets.
    if (!args.cookies) {
        if (CURLSH* store = SessionCookies()) {
            curl_easy_setopt(handle, CURLOPT_SHARE, store);
            curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");  // the cookie engine on, reading no file
        }
    }

    const std::string userAgent = UserAgentOf(args.extraHeaders);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());

    const auto lines = HeaderLines(RequestHeaderText(args.url, args.extraHeaders, args.cookies));
    if (!lines) return {};
    HeaderList headers;
    for (const std::string& line : *lines) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) return {};
        headers.release();
        headers.reset(grown);
    }
    // "Expect:" without a value only stops the library from adding that header.
    if (curl_slist* grown = curl_slist_append(headers.get(), "Expect:")) {
        headers.release();
        headers.reset(grown);
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    const std::string& payload = args.bodyBytes.empty() ? args.body : args.bodyBytes;
    switch (method) {
        case kHttpPost:
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, payload.data());
            break;
        case kHttpHead:
            // A HEAD that still carries its body: sent like a POST under the verb
            // HEAD; the transfer stops after the reply's headers (CollectHeader),
            // so a redirect is not followed.
            transfer.headOnly = true;
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, payload.data());
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "HEAD");
            break;
        default:
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            break;
    }

    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);

    const CURLcode result = curl_easy_perform(handle);
    if (transfer.headersDone) return {};
    const bool refusedStatus = IsErrorStatus(transfer.headers) && !IsBareCodeBody(transfer.body);
    if (result != CURLE_OK || transfer.tooLarge || refusedStatus) {
        transfer.headers.clear();
        return {};
    }
    return std::move(transfer.body);
}

}  // namespace

std::string UserAgentOf(const std::string& extraHeaders) {
    static const std::string kLabel = "user-agent:";
    const std::string lower = LowerAscii(extraHeaders);
    const std::size_t at = lower.find(kLabel);
    if (at == std::string::npos) return kDefaultUserAgent;
    const std::size_t begin = at + kLabel.size();
    const std::size_t end = extraHeaders.find("\r\n", begin);
    return TrimSpaces(extraHeaders.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
}

std::string RequestHeaderText(const std::string& url, const std::string& extraHeaders,
                              const std::optional<std::string>& cookies) {
    std::string text = extraHeaders;
    const auto lacks = [&](const char* name) { return extraHeaders.find(name) == std::string::npos; };
    if (text.empty()) {
        text = "Accept: */*";
    } else if (lacks("Accept:")) {
        text += "\r\nAccept: */*";
    }
    if (lacks("Referer:")) text += "\r\nReferer: " + url;
    if (lacks("Accept-Language:")) text += "\r\nAccept-Language: zh-cn";
    if (lacks("Content-Type:")) text += "\r\nContent-Type: application/x-www-form-urlencoded";
    if (cookies && !cookies->empty()) text += "\r\nCookie: " + *cookies;
    return text;
}

std::string HttpRequest(HttpArgs& args) {
    try {
        Transfer transfer;
        std::string reply = RunTransfer(args, transfer);
        const bool headersFit = transfer.headers.size() < kHttpReplyHeaderBufferBytes;
        args.returnedHeaders = headersFit ? NormaliseSetCookie(transfer.headers) : std::string();
        args.returnedCookies = CookiesFromHeaders(args.returnedHeaders);
        if (args.cookies) args.cookies = MergeCookies(*args.cookies, args.returnedCookies);
        return reply;
    } catch (...) {
        return {};
    }
}

std::string HttpRequest(const std::string& url, int method, const std::string& body) {
    HttpArgs args;
    args.url = url;
    args.method = method;
    args.body = body;
    return HttpRequest(args);
}

}  // namespace core
