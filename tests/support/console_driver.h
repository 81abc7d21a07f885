#pragma once
// A headless console: the desktop driver, the stand-in service on free loopback ports, a fresh
// client state pointing at it, and every registered form of the program. Window tests start here.
#include <string>
#include <string_view>
#include <vector>

#include "core/service_call.h"
#include "support/desktop_driver.h"
#include "support/standin_fixture.h"

namespace testing_support {

class ConsoleDriver : public DesktopDriver {
  public:
    explicit ConsoleDriver(kit::ClockPort* clock = nullptr);

    StandinFixture& standin() { return standin_; }
    core::ClientState& state() { return standin_.state(); }

    // Requests the stand-in received, all or for one page name, and forgetting them.
    std::vector<standin::RecordedRequest> Requests() const { return standin_.Requests(); }
    std::vector<standin::RecordedRequest> RequestsFor(std::string_view page) const {
        return standin_.RequestsFor(page);
    }
    // The page names of every request received so far, in order.
    std::vector<std::string> PagesRequested() const;
    void ClearRequests() { standin_.ClearRequests(); }
    void QueueReply(core::Role role, std::string_view page, std::string_view text) {
        standin_.QueueReply(role, page, text);
    }

    // Starts the console as the program does (the login window), types the role's demo account and
    // clicks the role's login button. Returns the console main window, 0 when the login failed.
    kit::Handle LogIn(core::Role role);
    kit::Handle loginWindow() const { return loginWindow_; }
    // Opens the login window the way start-up does.
    kit::Handle StartUp();

  private:
    StandinFixture standin_;
    kit::Handle loginWindow_ = 0;
};

}  // namespace testing_support
