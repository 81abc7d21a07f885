#include "standin/service.h"

#include <httplib.h>

#include <chrono>

#include "standin/demo_data.h"
#include "standin/pages.h"
#include "standin/wire.h"

namespace standin {
namespace {

// Bodies larger than this are refused by the listener.
constexpr std::size_t kMaxBodyBytes = 8u * 1024u * 1024u;

}  // namespace

Service::Service(core::Settings settings) : settings_(std::move(settings)) {
    RegisterAllPages(pages_);
    store_.With([](StoreData& data) { SeedDemoData(data); });
}

Service::~Service() {
    Stop();
}

bool Service::Start(int developerPort, int agentPort, const std::string& host) {
    Stop();
    host_ = host;
    if (!StartListener(developer_, core::Role::Developer, developerPort) ||
        !StartListener(agent_, core::Role::Agent, agentPort)) {
        Stop();
        return false;
    }
    return true;
}

bool Service::StartListener(Listener& listener, core::Role role, int port) {
    auto server = std::make_unique<httplib::Server>();
    server->set_payload_max_length(kMaxBodyBytes);
    // Only SO_REUSEADDR: a port another process listens on must fail to bind
    // instead of being shared with it.
    server->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const auto answer = [this, role](const httplib::Request& request, httplib::Response& response) {
        const std::string page = request.path.empty() ? std::string() : request.path.substr(1);
        response.set_content(Handle(role, page, request.body), "text/html; charset=GBK");
    };
    server->Post(R"(/.*)", answer);
    server->Get(R"(/.*)", answer);

    const int bound =
        port == 0 ? server->bind_to_any_port(host_) : (server->bind_to_port(host_, port) ? port : -1);
    if (bound <= 0) return false;

    httplib::Server* running = server.get();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    listener.server = std::move(server);
    listener.finished = finished;
    listener.port = bound;
    listener.thread = std::thread([running, finished] {
        running->listen_after_bind();
        finished->store(true);
    });
    while (!running->is_running() && !finished->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return running->is_running();
}

void Service::StopListener(Listener& listener) {
    if (listener.server && listener.finished) {
        // A server can only be stopped once it is listening; stop it exactly once.
        bool stopped = false;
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
    QueueRawReply(role, page, ReplyBytes(text));
}

void Service::QueueRawReply(core::Role role, std::string_view page, std::string_view bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_[{role, std::string(page)}].emplace_back(bytes);
}

std::vector<RecordedRequest> Service::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void Service::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

void Service::AddPage(core::Role role, std::string_view page, PageHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_.Add(role, page, std::move(handler));
}

std::string Service::Handle(core::Role role, std::string_view page, std::string_view body) {
    try {
        RecordedRequest request;
        request.role = role;
        request.page = std::string(page);
        request.rawBody = std::string(body);
        request.fields = DecodeFormBody(body);

        PageHandler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
            auto queued = queued_.find({role, request.page});
            if (queued != queued_.end() && !queued->second.empty()) {
                std::string reply = std::move(queued->second.front());
                queued->second.pop_front();
                return reply;
            }
            if (const PageHandler* found = pages_.Find(role, request.page)) handler = *found;
        }
        if (!handler) return ReplyBytes(kReplyBadRequest);
        const std::string reply = store_.With([&](StoreData& data) {
            PageContext context{request, data, settings_};
            return handler(context);
        });
        return ReplyBytes(reply);
    } catch (...) {
        return ReplyBytes(kReplyBadRequest);
    }
}

}  // namespace standin
