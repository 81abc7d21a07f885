#pragma once
// The stand-in licensing service: two HTTP listeners on loopback, one per role,
// each answering "/" + page name through the page table, with the demo data in
// an in-memory store. Tests start it on free ports, script replies and read
// back what the console sent.
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/service_call.h"
#include "core/settings.h"
#include "standin/page_table.h"
#include "standin/store.h"

namespace httplib {
class Server;
}

namespace standin {

// A reply a test scripts instead of a page's handler: the body's exact bytes under an HTTP status,
// or a reply whose connection is dropped part way.
struct ScriptedReply {
    std::string bytes;
    int status = 200;
    std::string contentType = "text/html; charset=GBK";
    // The head (with the body's full length) and the first half of the body are sent, then the
    // connection is closed. A reply read without HTTP (Service::Handle) is the bytes as they are.
    bool dropConnection = false;
};

class Service {
  public:
    // The settings give the scramble byte and request key the logins are read
    // with. The store starts with the demo data; every area's pages are routed.
    explicit Service(core::Settings settings = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Starts both listeners on `host`; port 0 picks a free port. False (and
    // nothing left running) when either cannot listen.
    bool Start(int developerPort = 0, int agentPort = 0, const std::string& host = "127.0.0.1");
    // Why the last Start failed, on one line: the address, the role and the system's reason
    // ("cannot listen on 127.0.0.1:23180 for the developer service: Address already in use").
    // Empty after a successful start.
    const std::string& StartFailure() const { return startFailure_; }
    // Stops both listeners and waits for them; safe to call more than once.
    void Stop();

    int Port(core::Role role) const;
    // "http://host:port/" of the role.
    std::string BaseUrl(core::Role role) const;

    // The next request for (role, page) is answered with `text` (UTF-8, sent as
    // GBK) instead of by its handler. Queued replies are used first in, first out.
    void QueueReply(core::Role role, std::string_view page, std::string_view text);
    // The same with the exact reply bytes.
    void QueueRawReply(core::Role role, std::string_view page, std::string_view bytes);
    // The same with a status, a content type or a dropped connection.
    void QueueScriptedReply(core::Role role, std::string_view page, ScriptedReply reply);
    // Every page of both roles, the login pages included, is answered with `reply` instead of by
    // its handler (queued replies still go first) until this is called with nullopt.
    void AnswerEveryPage(std::optional<ScriptedReply> reply);
    // Every page's handler still answers, but what is sent is `reshape` of its reply text (UTF-8),
    // until this is called with an empty function. A reply given by AnswerEveryPage goes first.
    using ReplyReshaper = std::function<ScriptedReply(std::string_view handlerReply)>;
    void ReshapeEveryReply(ReplyReshaper reshape);

    // The requests received since the start or the last ClearRequests, in order: the newest
    // kMaxRecordedRequests of them, fewer when their bodies together pass kMaxRecordedBodyBytes
    // (the newest one is always kept), so that a long run does not grow without limit.
    static constexpr std::size_t kMaxRecordedRequests = 1000;
    static constexpr std::size_t kMaxRecordedBodyBytes = 16u * 1024u * 1024u;
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

    // The demo data; lock it with Store::With.
    Store& store() { return store_; }
    const core::Settings& settings() const { return settings_; }

    // Adds or replaces a page handler (for tests that need a page of their own).
    void AddPage(core::Role role, std::string_view page, PageHandler handler);

    // Answers one request without HTTP: records it and returns the reply bytes.
    std::string Handle(core::Role role, std::string_view page, std::string_view body);
    // The same with everything the listener sends.
    ScriptedReply Answer(core::Role role, std::string_view page, std::string_view body);

  private:
    struct Listener {
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;  // set when the listening thread ends
        int port = 0;
    };

    bool StartListener(Listener& listener, core::Role role, int port);
    void NoteStartFailure(core::Role role, int port, const std::string& reason);
    void Record(const RecordedRequest& request);  // with mutex_ held
    void StopListener(Listener& listener);

    const core::Settings settings_;
    std::string host_ = "127.0.0.1";
    std::string startFailure_;
    Store store_;

    // guards pages_, queued_, everyPage_, reshape_, requests_, recordedBodyBytes_
    mutable std::mutex mutex_;
    PageTable pages_;
    std::map<std::pair<core::Role, std::string>, std::deque<ScriptedReply>> queued_;
    std::optional<ScriptedReply> everyPage_;
    ReplyReshaper reshape_;
    std::deque<RecordedRequest> requests_;
    std::size_t recordedBodyBytes_ = 0;

    Listener developer_;
    Listener agent_;
};

}  // namespace standin
