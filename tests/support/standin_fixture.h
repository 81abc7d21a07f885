#pragma once
// The stand-in service started in-process on free loopback ports, with a fresh
// client state whose base addresses point at it and whose run directory is a
// temporary folder of its own (removed again at the end).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/client_state.h"
#include "core/service_call.h"
#include "standin/service.h"

namespace testing_support {

class StandinFixture {
  public:
    explicit StandinFixture(core::Settings settings = {});
    ~StandinFixture();
    StandinFixture(const StandinFixture&) = delete;
    StandinFixture& operator=(const StandinFixture&) = delete;

    // Whether both listeners are up (a test should ASSERT_TRUE it).
    bool Started() const { return started_; }

    standin::Service& service() { return service_; }
    core::ClientState& state() { return state_; }
    const std::filesystem::path& runDirectory() const { return runDirectory_; }

    // The requests received so far, and forgetting them.
    std::vector<standin::RecordedRequest> Requests() const { return service_.Requests(); }
    std::vector<standin::RecordedRequest> RequestsFor(std::string_view page) const;
    void ClearRequests() { service_.ClearRequests(); }

    void QueueReply(core::Role role, std::string_view page, std::string_view text) {
        service_.QueueReply(role, page, text);
    }

    // Logs in with the role's demo account through the service and records the
    // login in state() the way the login window does; false when it failed.
    bool LogIn(core::Role role);

  private:
    standin::Service service_;
    core::ClientState state_;
    std::filesystem::path runDirectory_;
    bool started_ = false;
};

}  // namespace testing_support
