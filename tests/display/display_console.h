#pragma once
// The console on the test's X server: the stand-in service, the real login window and the Qt
// presentation, on the program's own clock. Gestures go through the console driver (by control
// name); between two gestures the event loop runs as it does in the program.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/service_call.h"
#include "kit/qt/presentation.h"
#include "screen_clock.h"
#include "support/console_driver.h"

namespace display_tests {

class DisplayConsoleTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // A fresh console on the screen, logged in as the role's demo account; the console window.
    kit::Handle LogIn(core::Role role);
    // Opens a page from the navigation: the label "标签_<page>" of the group "<group>"; the page.
    kit::Handle OpenPage(const std::string& group, const std::string& page);
    // What the event loop does between two gestures, for `ms` of real time.
    void Settle(int ms = 200);
    // The event loop runs until `done` holds (true) or `limitMs` have passed (false): what the window
    // system does takes its time, the more so on a loaded machine.
    bool SettleUntil(const std::function<bool()>& done, int limitMs = 5000);
    QWidget* WindowWidget(kit::Handle window) const { return presentation_->WindowWidget(window); }
    // The screen rectangle of a control of a window (the model's place under the window's).
    QRect ScreenRectOf(kit::Handle window, const std::string& control);

    testing_support::ConsoleDriver& d() { return *driver_; }
    kit::qt::Presentation& presentation() { return *presentation_; }

    ScreenClock clock_;
    std::unique_ptr<testing_support::ConsoleDriver> driver_;
    std::unique_ptr<kit::qt::Presentation> presentation_;
    kit::Handle console_ = 0;
};

}  // namespace display_tests
