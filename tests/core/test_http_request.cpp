// The HTTP routine: the exact request it sends, what it returns, cookies and the session's
// cookie store, redirects, failures, TLS verification and the URL parts it connects with.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/cookies.h"
#include "core/http_request.h"
#include "core/url_parts.h"

namespace {

// A listener that takes one connection, keeps the raw request bytes and sends
// a fixed reply. It shows the request exactly as it went over the wire.
class RawCapture {
  public:
    // Binds a loopback socket to port 0 so the system picks a free port, reads that port back with
    // getsockname, and starts Serve on its own thread before any request is made.
    explicit RawCapture(std::string reply) : reply_(std::move(reply)) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 1);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // Shutting the listening socket down wakes an accept that never got a client, so the join can
    // finish even when a test sent nothing.
    ~RawCapture() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The Host line HttpRequest is expected to send to this listener.
    std::string HostLine() const { return "Host: 127.0.0.1:" + std::to_string(port_); }

    // The request: its request line, its header lines in order and its body.
    struct Request {
        std::string line;
        std::vector<std::string> headers;
        std::string body;
    };
    // Joins Serve first, so raw_ is complete and no longer written to. The head is everything
    // before the first blank line. Without a blank line all bytes are head and the body is empty.
    Request Received() {
        if (thread_.joinable()) thread_.join();
        Request request;
        const std::size_t end = raw_.find("\r\n\r\n");
        const std::string head = raw_.substr(0, end);
        request.body = end == std::string::npos ? std::string() : raw_.substr(end + 4);
        std::size_t begin = 0;
        // The conditional picks the request line while it is still empty and a new header entry
        // after that, and the assignment fills whichever it picked.
        for (std::size_t at; (at = head.find("\r\n", begin)) != std::string::npos; begin = at + 2) {
            (request.line.empty() ? request.line : request.headers.emplace_back()) =
                head.substr(begin, at - begin);
        }
        // The head stops before the blank line, so its last header has no CRLF after it and is
        // left over after the loop.
        request.headers.push_back(head.substr(begin));
        return request;
    }

  private:
    // Serves exactly one connection. It reads until the header block is complete plus the body
    // Content-Length announces, then sends the fixed reply and closes; MSG_NOSIGNAL keeps a client
    // that already hung up from raising SIGPIPE. expected stays npos until the blank line is seen:
    // a head ending at offset 100 with Content-Length: 16 sets it to 120.
    void Serve() {
        const int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        std::size_t expected = std::string::npos;
        while (raw_.size() < expected) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            raw_.append(buffer, static_cast<std::size_t>(got));
            const std::size_t end = raw_.find("\r\n\r\n");
            if (end != std::string::npos && expected == std::string::npos) {
                std::size_t length = 0;
                const std::size_t at = raw_.find("Content-Length: ");
                // Only a Content-Length line inside the head counts, and only in this exact
                // spelling. Without one the body is taken as empty.
                if (at != std::string::npos && at < end) length = std::stoul(raw_.substr(at + 16));
                expected = end + 4 + length;
            }
        }
        ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    std::string reply_;
    std::string raw_;
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Two body bytes and Connection: close, so the client can finish reading once they arrive.
const std::string kOkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
const std::string kUserAgentLine = std::string("User-Agent: ") + core::kDefaultUserAgent;

// One request to send and its exact expected wire form. A "<referer>" entry stands for the Referer
// line built from the request's own URL.
struct WireCase {
    const char* what;
    int method;
    std::string body;
    std::string extraHeaders;
    std::optional<std::string> cookies;
    std::string expectedVerb;
    std::vector<std::string> expectedHeaders;  // after Host and User-Agent
    std::string expectedBody;
};

// The header order is fixed: Host, User-Agent, Accept, Referer, Accept-Language, Content-Type,
// then Cookie and Content-Length. Content-Length goes out for POST and HEAD only, and an unknown
// method value such as 7 is sent as GET.
TEST(HttpRequestWire, SendsExactlyTheContractHeaders) {
    const std::string path = "/Page/Name?x=1";
    const WireCase cases[] = {
        {"client POST",
         core::kHttpPost,
         "token=abc&page=1",
         "",
         std::nullopt,
         "POST",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded", "Content-Length: 16"},
         "token=abc&page=1"},
        {"GET sends no body even when given one",
         core::kHttpGet,
         "ignored=1",
         "",
         std::nullopt,
         "GET",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded"},
         ""},
        {"method 7 is a GET",
         7,
         "",
         "",
         std::nullopt,
         "GET",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded"},
         ""},
        {"HEAD carries the body",
         core::kHttpHead,
         "a=1",
         "",
         std::nullopt,
         "HEAD",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded", "Content-Length: 3"},
         "a=1"},
        {"own Accept kept, the rest added behind it",
         core::kHttpGet,
         "",
         "Accept: text/plain",
         std::nullopt,
         "GET",
         {"Accept: text/plain", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded"},
         ""},
        {"cookies go last",
         core::kHttpPost,
         "",
         "",
         std::string("a=1; b=2"),
         "POST",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded", "Cookie: a=1; b=2", "Content-Length: 0"},
         ""},
        {"empty cookies send no Cookie line",
         core::kHttpGet,
         "",
         "",
         std::string(""),
         "GET",
         {"Accept: */*", "<referer>", "Accept-Language: zh-cn",
          "Content-Type: application/x-www-form-urlencoded"},
         ""},
    };
    for (const WireCase& c : cases) {
        // A HEAD reply carries a Content-Length but no body, so this reply has no Connection:
        // close and no body bytes. The result must still come back, and empty.
        RawCapture capture(c.method == core::kHttpHead ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n"
                                                       : kOkReply);
        core::HttpArgs args;
        args.url = capture.Url(path);
        args.method = c.method;
        args.body = c.body;
        args.extraHeaders = c.extraHeaders;
        args.cookies = c.cookies;
        const std::string reply = core::HttpRequest(args);
        // Received waits for the listener thread, so the captured bytes are read only after it has
        // closed the connection.
        const RawCapture::Request request = capture.Received();

        // The path and query go into the request line as the URL gives them.
        EXPECT_EQ(request.line, c.expectedVerb + " " + path + " HTTP/1.1") << c.what;
        std::vector<std::string> expected = {capture.HostLine(), kUserAgentLine};
        for (const std::string& header : c.expectedHeaders) {
            expected.push_back(header == "<referer>" ? "Referer: " + args.url : header);
        }
        EXPECT_EQ(request.headers, expected) << c.what;
        EXPECT_EQ(request.body, c.expectedBody) << c.what;
        EXPECT_EQ(reply, c.method == core::kHttpHead ? "" : "ok") << c.what;
    }
}

// UserAgentOf finds the header name in any case, trims the blanks around the value, and falls back
// to the default when there is no such line. A single line without a CRLF counts too.
TEST(HttpRequestWire, UserAgentLineOfTheExtraHeadersReplacesTheDefault) {
    EXPECT_EQ(core::UserAgentOf(""), core::kDefaultUserAgent);
    EXPECT_EQ(core::UserAgentOf("X-A: 1\r\nuser-agent:   Probe/2.0  \r\nX-B: 2"), "Probe/2.0");
    EXPECT_EQ(core::UserAgentOf("User-Agent: Last"), "Last");

    RawCapture capture(kOkReply);
    core::HttpArgs args;
    args.url = capture.Url("/p");
    args.extraHeaders = "User-Agent: Probe/2.0";
    core::HttpRequest(args);
    const auto headers = capture.Received().headers;
    // The override replaces the default line rather than adding a second one.
    EXPECT_EQ(std::count_if(headers.begin(), headers.end(),
                            [](const std::string& h) { return h.rfind("User-Agent:", 0) == 0; }),
              1);
    EXPECT_NE(std::find(headers.begin(), headers.end(), "User-Agent: Probe/2.0"), headers.end());
}

// A line break inside an address, a header value or a cookie text would let it
// add header lines of its own: such a request is not sent.
TEST(HttpRequestWire, ControlCharactersThatCouldAddHeadersStopTheRequest) {
    // A LF, a CR or another control byte each makes HttpRequest return an empty result.
    for (const char* header : {"X-Note: a\nInjected: yes", "X-Note: a\rInjected: yes", "X-Note: a\x01"}) {
        RawCapture capture(kOkReply);
        core::HttpArgs args;
        args.url = capture.Url("/p");
        args.extraHeaders = header;
        EXPECT_EQ(core::HttpRequest(args), "") << header;
    }
    // This one listener serves a single connection, so the refused requests below must never
    // connect. The valid request at the end is the one it captures.
    RawCapture capture(kOkReply);
    core::HttpArgs args;
    args.url = capture.Url("/p");
    args.cookies = "a=1\r\nInjected: yes";
    EXPECT_EQ(core::HttpRequest(args), "");
    args.cookies.reset();
    args.url = capture.Url("/p\r\nInjected: yes");
    EXPECT_EQ(core::HttpRequest(args), "");

    args.url = capture.Url("/p");
    // A blank line inside the extra headers is dropped rather than ending the header block early.
    args.extraHeaders = "X-A: 1\r\n\r\nX-B: 2\r\n";
    EXPECT_EQ(core::HttpRequest(args), "ok") << "empty lines between headers are left out";
    const auto headers = capture.Received().headers;
    // Index 0 and 1 are Host and User-Agent, so the extra headers come right after them.
    EXPECT_EQ(headers[2], "X-A: 1");
    EXPECT_EQ(headers[3], "X-B: 2");
}

// A small cpp-httplib server for the reply side.
class HttpReplies : public ::testing::Test {
  protected:
    // Each route serves one test. bind_to_any_port picks a free port, and the loop waits for the
    // server thread so the first request cannot arrive before it listens.
    void SetUp() override {
        server_.Post("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("error", "text/plain");
        });
        // Two Set-Cookie headers spelled in different case, both to be taken and both shown as
        // Set-Cookie.
        server_.Post("/cookies", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "b=3; Path=/");
            res.set_header("set-cookie", "c=4");
            res.set_content("ok", "text/plain");
        });
        server_.Post("/delete", [](const httplib::Request&, httplib::Response& res) {
            // Sets a cookie to the value deleted, which the merge treats as a removal.
            res.set_header("SET-COOKIE", "a=deleted; expires=Thu, 01 Jan 1970 00:00:00 GMT");
            res.set_content("ok", "text/plain");
        });
        // /target is registered only for GET, and an error status yields an empty result, so
        // getting its body shows the redirect was followed with GET.
        server_.Post("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/target", 302);
        });
        server_.Get("/target", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("moved", "text/plain");
        });
        // The request body gives the length of a filler header, so one route can produce a small
        // or a very large header block.
        server_.Post("/long-headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Set-Cookie", "a=9");
            res.set_header("X-Filler", std::string(std::stoul(req.body), 'x'));
            res.set_content("ok", "text/plain");
        });
        // The session's cookies live under /session only, so that no other test sees them.
        server_.Post("/session/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "sid=abc; Path=/session");
            res.set_content("ok", "text/plain");
        });
        server_.Post("/session/other", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "other=2; Path=/session");
            res.set_content("ok", "text/plain");
        });
        // Echoes the Cookie header that arrived, or an empty body when none was sent.
        const auto echoCookies = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        };
        server_.Post("/session/echo", echoCookies);
        server_.Get("/session/echo", echoCookies);
        // Replies with the status the query names and the request's body as its own.
        server_.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
            // Every reply here also sets seen=1, so the tests can tell whether the reply's cookies
            // were taken.
            res.status = std::stoi(req.get_param_value("code"));
            res.set_header("Set-Cookie", "seen=1");
            res.set_content(req.body, "text/html");
        });
        server_.Post("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // A NUL and two high bytes check that the body is returned byte for byte.
            res.set_content(std::string("a\0\xD6\xD0", 4), "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop makes listen_after_bind return, so the join ends.
    void TearDown() override {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A 500 with a body and the 404 of an unregistered route both count as failed.
TEST_F(HttpReplies, AReplyWithAnErrorStatusIsAFailedRequest) {
    for (const char* path : {"/error", "/missing"}) {
        core::HttpArgs args;
        args.url = Url(path);
        args.method = core::kHttpPost;
        EXPECT_EQ(core::HttpRequest(args), "") << path << ": the error page is not the reply";
        EXPECT_EQ(args.returnedHeaders, "")
            << path << ": nothing tells it from a request that did not get through";
    }
}

// The service sends its codes under any status: a body that is a bare reply code (white space
// around it at most) is its reply, byte for byte as under 200; any other body under an error
// status is an error page, and the request failed.
TEST_F(HttpReplies, ABareReplyCodeIsTheReplyUnderAnErrorStatusAndNothingElseIs) {
    // Contains -101 but is not a bare code, so it is refused under an error status.
    const std::string errorPage =
        "<!DOCTYPE html>\r\n<html><head><title>500 Internal Server Error</title></head>"
        "<body><h1>-101</h1></body></html>\r\n";
    // bareCode marks bodies that are a minus sign and digits with at most white space around them.
    // A lone minus, trailing letters, a double minus or a leading letter are not bare codes.
    const struct {
        std::string body;
        bool bareCode;
    } bodies[] = {
        {"-101", true},   {"-102\r\n", true}, {" -103 ", true}, {"<html>-101</html>", false},
        {"", false},      {"-", false},       {"-1x", false},   {"--101", false},
        {"a-101", false}, {errorPage, false},
    };
    for (int status : {200, 401, 404, 500, 503}) {
        for (const auto& b : bodies) {
            SCOPED_TRACE(std::to_string(status) + " \"" + b.body + "\"");
            core::HttpArgs args;
            args.url = Url("/status?code=" + std::to_string(status));
            args.method = core::kHttpPost;
            args.body = b.body;
            args.cookies = "";  // the session's store stays out of it
            // Under 200 every body is the reply, even an empty one or the error page.
            const bool taken = status == 200 || b.bareCode;
            EXPECT_EQ(core::HttpRequest(args), taken ? b.body : "");
            if (taken) {
                EXPECT_EQ(args.returnedHeaders.rfind("HTTP/1.1 " + std::to_string(status) + " ", 0), 0u)
                    << args.returnedHeaders;
                EXPECT_EQ(args.returnedCookies, "seen=1");
                // On success the given empty cookies are merged with the reply's seen=1.
                EXPECT_EQ(*args.cookies, "seen=1");
            } else {
                // A refused reply leaves the headers, the returned cookies and the given cookies
                // as they were.
                EXPECT_EQ(args.returnedHeaders, "");
                EXPECT_EQ(args.returnedCookies, "");
                EXPECT_EQ(*args.cookies, "");
            }
        }
    }
}

TEST_F(HttpReplies, ReplyBytesComeBackExactly) {
    // The overload that takes a URL and a method returns the same bytes as the full form.
    EXPECT_EQ(core::HttpRequest(Url("/bytes"), core::kHttpPost), std::string("a\0\xD6\xD0", 4));
}

TEST_F(HttpReplies, CookiesOfTheReplyAreMergedIntoTheOnesSent) {
    core::HttpArgs args;
    args.url = Url("/cookies");
    args.method = core::kHttpPost;
    args.cookies = "a=1; b=2";
    EXPECT_EQ(core::HttpRequest(args), "ok");
    EXPECT_EQ(args.returnedCookies, "b=3; c=4");
    // Merged cookies list the reply's items first, then the earlier ones not replaced: b=3
    // displaces b=2, and a=1 goes last.
    EXPECT_EQ(*args.cookies, "b=3; c=4; a=1");
    EXPECT_NE(args.returnedHeaders.find("Set-Cookie: c=4"), std::string::npos)
        << "any case becomes Set-Cookie";
    EXPECT_EQ(args.returnedHeaders.find("set-cookie"), std::string::npos);
    EXPECT_EQ(args.returnedHeaders.rfind("HTTP/1.1 200", 0), 0u);

    args.url = Url("/delete");
    args.cookies = "a=1; b=2";
    core::HttpRequest(args);
    EXPECT_EQ(args.returnedCookies, "a=deleted");
    // returnedCookies still shows the deletion, while the merge drops a altogether.
    EXPECT_EQ(*args.cookies, "b=2") << "a=deleted removes a";

    // With no cookies given, the request uses the session store instead.
    args.cookies.reset();
    core::HttpRequest(args);
    EXPECT_FALSE(args.cookies.has_value()) << "cookies not given stay not given";
}

// One cookie store for the run: what a reply sets goes back with every later request that passes
// no cookies of its own; a request with its own cookies neither sends nor keeps the store's.
TEST_F(HttpReplies, TheSessionKeepsTheCookiesRepliesSetUnlessARequestPassesItsOwn) {
    // Empty because no earlier request in the run left a cookie for this path. After login, the
    // store sends sid=abc with later requests that pass no cookies of their own.
    EXPECT_EQ(core::HttpRequest(Url("/session/echo"), core::kHttpPost), "");
    EXPECT_EQ(core::HttpRequest(Url("/session/login"), core::kHttpPost), "ok");
    EXPECT_EQ(core::HttpRequest(Url("/session/echo"), core::kHttpPost), "sid=abc");
    EXPECT_EQ(core::HttpRequest(Url("/session/echo"), core::kHttpGet), "sid=abc") << "every method";

    core::HttpArgs own;
    own.url = Url("/session/echo");
    own.method = core::kHttpPost;
    own.cookies = "mine=1";
    EXPECT_EQ(core::HttpRequest(own), "mine=1");
    // Empty own cookies send no Cookie line and still keep the store out.
    own.cookies = "";
    EXPECT_EQ(core::HttpRequest(own), "") << "empty cookies given still leave the store out";

    own.url = Url("/session/other");
    own.cookies = "mine=1";
    EXPECT_EQ(core::HttpRequest(own), "ok");
    // The reply's cookie is merged into the given ones, while the store is left unchanged.
    EXPECT_EQ(*own.cookies, "other=2; mine=1");
    EXPECT_EQ(core::HttpRequest(Url("/session/echo"), core::kHttpPost), "sid=abc")
        << "what a request with its own cookies was sent is not kept";
}

// The body still comes back when the header block is too long, but the headers, the reply's
// cookies and the merge are skipped, so the given cookies stay as they were. 100 and 6000 filler
// bytes fall on either side of the limit.
TEST_F(HttpReplies, AHeaderBlockBeyondItsBufferIsNotReturnedButTheBodyIs) {
    for (std::size_t filler : {std::size_t{100}, std::size_t{6000}}) {
        core::HttpArgs args;
        args.url = Url("/long-headers");
        args.method = core::kHttpPost;
        args.body = std::to_string(filler);
        args.cookies = "b=2";
        EXPECT_EQ(core::HttpRequest(args), "ok") << filler;
        const bool fits = filler < 1000;
        EXPECT_EQ(args.returnedHeaders.empty(), !fits) << filler;
        EXPECT_EQ(args.returnedCookies, fits ? "a=9" : "") << filler;
        EXPECT_EQ(*args.cookies, fits ? "a=9; b=2" : "b=2") << filler;
    }
}

TEST_F(HttpReplies, RedirectsAreFollowedUnlessForbidden) {
    core::HttpArgs args;
    args.url = Url("/redirect");
    args.method = core::kHttpPost;
    EXPECT_EQ(core::HttpRequest(args), "moved");

    // With redirects forbidden the 302 itself is the reply. It is not treated as an error, and its
    // status line is returned.
    args.noRedirect = true;
    EXPECT_NE(core::HttpRequest(args), "moved");
    EXPECT_EQ(args.returnedHeaders.rfind("HTTP/1.1 302", 0), 0u);
}

// Binds port 0 to get a free port and closes the socket at once, so nothing listens there and a
// connection to it is refused.
int ClosedLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

TEST(HttpRequestFailure, FailuresGiveEmptyBytes) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/p";
    core::HttpArgs args;
    args.url = closed;
    args.method = core::kHttpPost;
    args.body = "x=1";
    args.cookies = "a=1;  b=2";
    EXPECT_EQ(core::HttpRequest(args), "");
    EXPECT_EQ(args.returnedHeaders, "");
    // A failed request still merges the given cookies with nothing, which removes the double
    // blank.
    EXPECT_EQ(*args.cookies, "a=1; b=2") << "merged with nothing";

    // No URL, a scheme without a host, a port that is not a number or is above 65535, and text
    // with no scheme all give empty bytes.
    for (const char* url : {"", "http://", "http://host:notaport/", "http://host:70000/", "ftp-like text"}) {
        EXPECT_EQ(core::HttpRequest(url, core::kHttpPost, "x"), "") << url;
    }
}

// A self-signed certificate is not trusted: the request fails.
TEST(HttpRequestTls, CertificatesAreVerified) {
    namespace fs = std::filesystem;
    // A random number in the name keeps the directories of separate runs apart.
    const fs::path dir = fs::temp_directory_path() / ("veskar-tls-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string certPath = (dir / "cert.pem").string();
    const std::string keyPath = (dir / "key.pem").string();
    {
        // Builds a new RSA key and a certificate that signs itself, with the same issuer and
        // subject name and a validity of one hour. The common name matches the host used below, so
        // only the missing trust can fail the request.
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        FILE* file = std::fopen(certPath.c_str(), "wb");
        PEM_write_X509(file, cert);
        std::fclose(file);
        file = std::fopen(keyPath.c_str(), "wb");
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(file);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    // is_valid checks that the server loaded the certificate and the key.
    httplib::SSLServer server(certPath.c_str(), keyPath.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Post("/p", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The server would answer, but the unverified certificate makes HttpRequest fail with empty
    // bytes.
    EXPECT_EQ(core::HttpRequest("https://127.0.0.1:" + std::to_string(port) + "/p", core::kHttpPost, "x=1"),
              "");

    server.stop();
    thread.join();
    fs::remove_all(dir);
}

struct UrlCase {
    std::string url;
    std::string host;
    std::string hostWithPort;
    int port;
    std::string path;
};

// UrlHost lowercases the host and adds the port only when asked and when the URL names one.
// UrlPort falls back to 80 or 443 by scheme in any case and gives 0 for a non-numeric port.
// UrlPath keeps case and query and defaults to a slash. Text without a scheme still splits.
TEST(UrlParts, HostPortAndPath) {
    const UrlCase cases[] = {
        {"https://srv/p", "srv", "srv", 443, "/p"},
        {"http://srv:8080/a/b?x=1", "srv", "srv:8080", 8080, "/a/b?x=1"},
        {"http://srv", "srv", "srv", 80, "/"},
        {"http://SRV.Example/Path/Of", "srv.example", "srv.example", 80, "/Path/Of"},
        {"HTTPS://Srv:9/X", "srv", "srv:9", 9, "/X"},
        {"srv:81/x", "srv", "srv:81", 81, "/x"},
        {"http://srv:abc/", "srv", "srv:abc", 0, "/"},
        {"http://127.0.0.1:38080/ejpbmhepdrojltdr", "127.0.0.1", "127.0.0.1:38080", 38080,
         "/ejpbmhepdrojltdr"},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(core::UrlHost(c.url), c.host) << c.url;
        EXPECT_EQ(core::UrlHost(c.url, true), c.hostWithPort) << c.url;
        EXPECT_EQ(core::UrlPort(c.url), c.port) << c.url;
        EXPECT_EQ(core::UrlPath(c.url), c.path) << c.url;
    }
}

struct MergeCase {
    std::string old;
    std::string fresh;
    std::string merged;
};

// Fresh items come first, and older items whose name a fresh item repeats are dropped. A value of
// deleted removes the name, blanks around = and ; are trimmed, repeats collapse, and items without
// = are kept.
TEST(Cookies, MergeKeepsNewItemsFirstAndDropsDeletedAndRepeated) {
    const MergeCase cases[] = {
        {"a=1; b=2", "b=3; c=4", "b=3; c=4; a=1"},
        {"a=1; b=2", "a=deleted", "b=2"},
        {"", "x=1", "x=1"},
        {"x = 1 ;y=2", "", "x=1; y=2"},
        {"", "", ""},
        {"a=1", "a=1; a=1", "a=1"},
        {"flag; a=1", "flag", "flag; a=1"},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(core::MergeCookies(c.old, c.fresh), c.merged) << c.old << " + " << c.fresh;
    }
    // CookieName trims and cuts at the first =, so the value may hold more = signs.
    EXPECT_EQ(core::CookieName(" sid = v=w "), "sid");
    EXPECT_EQ(core::CookieName(" flag "), "flag");
    // DistinctItems keeps the first of each repeated item, in order.
    EXPECT_EQ(core::DistinctItems("a; b; a; c; b", "; "), "a; b; c");
    // IndexOfText counts from 1 and gives -1 when the text is absent.
    EXPECT_EQ(core::IndexOfText({"a", "b"}, "b"), 2);
    EXPECT_EQ(core::IndexOfText({"a", "b"}, "c"), -1);
}

TEST(Cookies, ReturnedCookiesComeFromSetCookieLines) {
    // NormaliseSetCookie rewrites only the spelling of the header name and leaves the value with
    // its spaces.
    const std::string headers = core::NormaliseSetCookie(
        "HTTP/1.1 200 OK\r\nSET-COOKIE: sid=abc; Path=/\r\nset-cookie:  plain=1 \r\nX-Other: 1\r\n\r\n");
    EXPECT_EQ(
        headers,
        "HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc; Path=/\r\nSet-Cookie:  plain=1 \r\nX-Other: 1\r\n\r\n");
    // CookiesFromHeaders takes the first item of each Set-Cookie, trimmed, and joins them with ";
    // ". Headers without Set-Cookie give empty text.
    EXPECT_EQ(core::CookiesFromHeaders(headers), "sid=abc; plain=1");
    EXPECT_EQ(core::CookiesFromHeaders("HTTP/1.1 200 OK\r\n\r\n"), "");
}

}  // namespace
