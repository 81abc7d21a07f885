/*
 * Runs two HTTP listeners, one for the developer role and one for the agent role, and answers each
 * request through Answer. The request path without its leading slash names the page, and the body
 * is decoded as form fields. Each request is recorded first. It is then answered by the oldest
 * queued reply for that role and page, else by the every-page reply, else by the registered page
 * handler run on the store, optionally reshaped. Queued replies, the every-page reply, the
 * reshaper, the page table and the recorded requests are shared under mutex_. Start may be called
 * again, since it stops running listeners first; Stop and the destructor join both listener
 * threads.
 */
#include "standin/service.h"

#include <httplib.h>

#include <chrono>

#include "standin/demo_data.h"
#include "standin/listen_refusal.h"
#include "standin/pages.h"
#include "standin/wire.h"

namespace standin {
namespace {

// Bodies larger than this are refused by the listener.
constexpr std::size_t kMaxBodyBytes = 8u * 1024u * 1024u;

// The whole body of a POST, read as it arrives: the listener's own reading of form bodies would
// refuse one beyond its small limit for form fields, long before kMaxBodyBytes. Gives 0, or the
// status to answer when the body cannot be read whole: 413 when it is too large, 400 for a
// broken one and for a multipart body (read and dropped: no page takes one).
int ReadWholeBody(const httplib::Request& request, const httplib::ContentReader& read, std::string& body) {
    // A multipart body is read to its end and dropped, then answered with 400.
    if (request.is_multipart_form_data()) {
        read([](const httplib::MultipartFormData&) { return true; },
             [](const char*, std::size_t) { return true; });
        return 400;
    }
    bool tooLarge = false;
    const bool whole = read([&](const char* data, std::size_t length) {
        // Reading stops at the first chunk that would take the body past kMaxBodyBytes. That chunk
        // is not appended, and the listener sees the read fail.
        tooLarge = body.size() + length > kMaxBodyBytes;
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    // A read that failed without the size being exceeded counts as a broken body, which gets 400.
    if (whole) return 0;
    return tooLarge ? 413 : 400;
}

// Puts a reply into the listener's response; a dropped connection sends the head with the body's
// full length and half the body, then fails the write, so the listener closes the connection.
void SendReply(ScriptedReply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.dropConnection) {
        response.set_content(std::move(reply.bytes), reply.contentType);
        return;
    }
    // The bytes are shared with the provider lambda, which may run after this function returns.
    auto bytes = std::make_shared<std::string>(std::move(reply.bytes));
    if (bytes->empty()) bytes->assign(64, ' ');  // a length the reader waits for in vain
    // For example, a 10-byte reply announces 10 bytes and sends 5. An empty reply becomes 64
    // spaces, so 32 bytes are sent.
    const std::size_t sent = bytes->size() / 2;
    response.set_content_provider(bytes->size(), reply.contentType,
                                  [bytes, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // Returning false after the first write makes the listener
                                      // treat the write as failed.
                                      if (offset < sent) sink.write(bytes->data() + offset, sent - offset);
                                      return false;
                                  });
}

}  // namespace

Service::Service(core::Settings settings) : settings_(std::move(settings)) {
    // Pages are registered and demo data is seeded before any listener exists, so no request can
    // see a half-built table.
    RegisterAllPages(pages_);
    store_.With([](StoreData& data) { SeedDemoData(data); });
}

Service::~Service() {
    Stop();
}

bool Service::Start(int developerPort, int agentPort, const std::string& host) {
    // Calling Start again restarts both listeners. If either fails, both are stopped and
    // startFailure_ holds the reason.
    Stop();
    host_ = host;
    startFailure_.clear();
    if (!StartListener(developer_, core::Role::Developer, developerPort) ||
        !StartListener(agent_, core::Role::Agent, agentPort)) {
        Stop();
        return false;
    }
    return true;
}

bool Service::StartListener(Listener& listener, core::Role role, int port) {
    auto server = std::make_unique<httplib::Server>();
    // Matches kMaxBodyBytes, so the listener's own limit and ReadWholeBody refuse at the same
    // size.
    server->set_payload_max_length(kMaxBodyBytes);
    // Only SO_REUSEADDR: a port another process listens on must fail to bind
    // instead of being shared with it.
    server->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const auto answer = [this, role](const httplib::Request& request, httplib::Response& response,
                                     const std::string& body) {
        // For example, the path "/abc" gives page "abc".
        const std::string page = request.path.empty() ? std::string() : request.path.substr(1);
        SendReply(Answer(role, page, body), response);
    };
    // POST bodies are read through ReadWholeBody. GET requests use whatever body the listener has
    // already read.
    server->Post(R"(/.*)", [answer](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        std::string body;
        if (const int refused = ReadWholeBody(request, read, body)) {
            response.status = refused;
        } else {
            answer(request, response, body);
        }
    });
    server->Get(R"(/.*)", [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, request.body);
    });

    const int bound =
        port == 0 ? server->bind_to_any_port(host_) : (server->bind_to_port(host_, port) ? port : -1);
    if (bound <= 0) {
        NoteStartFailure(role, port, ListenRefusal(host_, port));
        return false;
    }

    httplib::Server* running = server.get();
    // Set when listen_after_bind returns. This lets the wait below end even when the listener
    // never starts running.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    listener.server = std::move(server);
    listener.finished = finished;
    listener.port = bound;
    listener.thread = std::thread([running, finished] {
        running->listen_after_bind();
        finished->store(true);
    });
    // Start returns only once the listener is running, so requests can be sent right after it.
    while (!running->is_running() && !finished->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread may already have finished. StopListener still joins it when Start's Stop runs.
    if (!running->is_running()) {
        NoteStartFailure(role, bound, "the listener stopped as soon as it started");
        return false;
    }
    return true;
}

void Service::NoteStartFailure(core::Role role, int port, const std::string& reason) {
    const char* service = role == core::Role::Developer ? "developer" : "agent";
    const std::string address = port == 0 ? host_ + " (any free port)" : host_ + ":" + std::to_string(port);
    startFailure_ = "cannot listen on " + address + " for the " + service +
                    " service: " + (reason.empty() ? "the port could not be bound" : reason);
}

void Service::StopListener(Listener& listener) {
    if (listener.server && listener.finished) {
        // A server can only be stopped once it is listening; stop it exactly once.
        bool stopped = false;
        // Polls until the listen thread has returned, because stop has no effect before the server
        // is running.
        while (!listener.finished->load()) {
            if (!stopped && listener.server->is_running()) {
                listener.server->stop();
                stopped = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (listener.thread.joinable()) listener.thread.join();
    listener.server.reset();
    listener.finished.reset();
    // Port 0 marks a stopped listener.
    listener.port = 0;
}

void Service::Stop() {
    StopListener(developer_);
    StopListener(agent_);
}

int Service::Port(core::Role role) const {
    return role == core::Role::Developer ? developer_.port : agent_.port;
}

std::string Service::BaseUrl(core::Role role) const {
    return "http://" + host_ + ":" + std::to_string(Port(role)) + "/";
}

void Service::QueueReply(core::Role role, std::string_view page, std::string_view text) {
    // The text goes through ReplyBytes, as handler replies do. QueueRawReply sends its bytes
    // unchanged.
    QueueRawReply(role, page, ReplyBytes(text));
}

void Service::QueueRawReply(core::Role role, std::string_view page, std::string_view bytes) {
    QueueScriptedReply(role, page, ScriptedReply{.bytes = std::string(bytes)});
}

void Service::QueueScriptedReply(core::Role role, std::string_view page, ScriptedReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replies for one role and page are consumed first in, first out, one per request.
    queued_[{role, std::string(page)}].push_back(std::move(reply));
}

void Service::AnswerEveryPage(std::optional<ScriptedReply> reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    // nullopt turns the every-page reply off again.
    everyPage_ = std::move(reply);
}

void Service::ReshapeEveryReply(ReplyReshaper reshape) {
    std::lock_guard<std::mutex> lock(mutex_);
    reshape_ = std::move(reshape);
}

std::vector<RecordedRequest> Service::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

void Service::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
    recordedBodyBytes_ = 0;
}

void Service::Record(const RecordedRequest& request) {
    requests_.push_back(request);
    recordedBodyBytes_ += request.rawBody.size();
    // Called with mutex_ held. The oldest requests are dropped until both limits hold, but the
    // newest request is always kept, even when its body alone is over the byte limit.
    while (requests_.size() > 1 &&
           (requests_.size() > kMaxRecordedRequests || recordedBodyBytes_ > kMaxRecordedBodyBytes)) {
        recordedBodyBytes_ -= requests_.front().rawBody.size();
        requests_.pop_front();
    }
}

void Service::AddPage(core::Role role, std::string_view page, PageHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_.Add(role, page, std::move(handler));
}

std::string Service::Handle(core::Role role, std::string_view page, std::string_view body) {
    return Answer(role, page, body).bytes;
}

ScriptedReply Service::Answer(core::Role role, std::string_view page, std::string_view body) {
    try {
        RecordedRequest request;
        request.role = role;
        request.page = std::string(page);
        request.rawBody = std::string(body);
        request.fields = DecodeFormBody(body);

        PageHandler handler;
        ReplyReshaper reshape;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Record(request);
            // A queued reply takes precedence over the every-page reply; neither is reshaped.
            auto queued = queued_.find({role, request.page});
            if (queued != queued_.end() && !queued->second.empty()) {
                ScriptedReply reply = std::move(queued->second.front());
                queued->second.pop_front();
                return reply;
            }
            if (everyPage_) return *everyPage_;
            // The handler and reshaper are copied so that they can run after mutex_ is released;
            // only the store is held while the handler runs.
            if (const PageHandler* found = pages_.Find(role, request.page)) handler = *found;
            reshape = reshape_;
        }
        const std::string reply =
            !handler ? std::string(kReplyBadRequest) : store_.With([&](StoreData& data) {
                PageContext context{request, data, settings_};
                return handler(context);
            });
        if (reshape) return reshape(reply);
        return {.bytes = ReplyBytes(reply)};
    } catch (...) {
        return {.bytes = ReplyBytes(kReplyBadRequest)};
    }
}

}  // namespace standin
