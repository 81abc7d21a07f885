/*
 * Each login builds a fresh console driver and Qt presentation over the shared clock_, and the
 * other helpers then work on that console. LogIn must run before OpenPage, Settle, SettleUntil or
 * ScreenRectOf, because all of them use driver_. Between gestures the event loop is pumped for
 * real time, so window-system reports arrive as they do in the program.
 */
#include "display_console.h"

#include <QCoreApplication>

namespace display_tests {

void DisplayConsoleTest::TearDown() {
    // The presentation was built over driver_'s desktop, so it goes before the driver; objects Qt
    // queued for deferred deletion are then deleted before the next test.
    presentation_.reset();
    driver_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

kit::Handle DisplayConsoleTest::LogIn(core::Role role) {
    // Dropped before driver_ is replaced, since it refers to the old driver's desktop.
    presentation_.reset();
    driver_ = std::make_unique<testing_support::ConsoleDriver>(&clock_);
    presentation_ = std::make_unique<kit::qt::Presentation>(driver_->desktop());
    console_ = driver_->LogIn(role);
    Settle();
    return console_;
}

kit::Handle DisplayConsoleTest::OpenPage(const std::string& group, const std::string& page) {
    // The group box is clicked only while "标签_<group>_状态" reads "+"; the page handle returned is
    // whatever the driver's state reports as current after the label click.
    if (d().Text(console_, "标签_" + group + "_状态") == "+") d().Click(console_, "分组框_" + group);
    Settle();
    d().Click(console_, "标签_" + page);
    Settle();
    return d().state().currentPage;
}

void DisplayConsoleTest::Settle(int ms) {
    clock_.WaitPumping(driver_->desktop(), ms);
}

bool DisplayConsoleTest::SettleUntil(const std::function<bool()>& done, int limitMs) {
    // done is checked before each 20 ms settle, so a condition already true returns at once, and
    // limitMs 0 returns false unless it already holds.
    const std::int64_t end = clock_.NowMs() + limitMs;
    while (!done()) {
        if (clock_.NowMs() >= end) return false;
        Settle(20);
    }
    return true;
}

QRect DisplayConsoleTest::ScreenRectOf(kit::Handle window, const std::string& control) {
    const kit::Rect w = d().Win(window).rect();
    const kit::Rect c = d().Ctl(window, control).rect();
    // The control's rectangle is relative to its window: window at (100, 50) and control (10, 10,
    // 80, 24) gives (110, 60, 80, 24).
    return QRect(w.x + c.x, w.y + c.y, c.w, c.h);
}

}  // namespace display_tests
