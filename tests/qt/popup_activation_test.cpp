// The console's drop-down windows (announcements, account, the "≡" menu) on a window system that
// activates a pressed window itself and reports it late, as X11 does: the first press or click
// after a login, or after a page switch, leaves the drop-down open until a click elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "kit/qt/control_peer.h"
#include "kit/qt/presentation.h"
#include "qt_events.h"
#include "qt_fixture.h"
#include "support/console_driver.h"
#include "support/drop_downs.h"

namespace qt_tests {
namespace {

using testing_support::ConsoleDriver;
using testing_support::DropDown;

enum class Gesture {
    Held,   // the pointer stays down until the window system's reports are in (a press of 120 ms)
    Quick,  // the button comes up before the window system reports anything
};

// Counts the activations the window system reports while it lives; past kMost it swallows them,
// so that windows that keep taking the activation from each other stop.
class ActivationBound : public QObject {
  public:
    static constexpr int kMost = 100;
    ActivationBound() { qApp->installEventFilter(this); }
    ~ActivationBound() override { qApp->removeEventFilter(this); }
    bool exceeded() const { return count_ > kMost; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        return ++count_ > kMost;
    }

  private:
    int count_ = 0;
};

class PopupActivationTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    // A fresh console on the screen, logged in as the demo developer.
    void LogIn() {
        presentation_.reset();
        driver_ = std::make_unique<ConsoleDriver>();
        presentation_ = std::make_unique<kit::qt::Presentation>(driver_->desktop());
        console_ = driver_->LogIn(core::Role::Developer);
        ASSERT_NE(console_, 0);
        Settle();
    }
    void TearDown() override {
        presentation_.reset();
        driver_.reset();
        Flush();
    }

    // What the event loop does between two gestures: the window system's queued reports, then the
    // messages the handlers posted. Two windows that take the activation from each other would
    // keep the event loop busy for ever: past a bound the activations are no longer delivered and
    // the test fails.
    void Settle() {
        ActivationBound bound;
        for (int i = 0; i < 2; ++i) {
            ProcessQueuedEvents();
            driver_->Drain();
        }
        if (bound.exceeded())
            ADD_FAILURE() << "the windows took the activation from each other more than "
                          << ActivationBound::kMost << " times";
    }
    QWidget* PeerOf(kit::Handle window, const std::string& control) {
        kit::qt::ControlPeer* peer = presentation_->Peer(window, control);
        EXPECT_NE(peer, nullptr) << control;
        return peer ? peer->widget() : nullptr;
    }
    void ClickInWindow(kit::Handle window, const std::string& control, Gesture gesture = Gesture::Quick) {
        QWidget* target = PeerOf(window, control);
        ASSERT_NE(target, nullptr);
        PressInWindow(target);
        if (gesture == Gesture::Held) Settle();
        ReleaseInWindow(target);
        Settle();
    }
    // The page label "标签_软件列表" of the navigation, its group (collapsed after a login) opened
    // first.
    void SwitchToSoftwarePage() {
        const std::string label = "标签_软件列表";
        ClickInWindow(console_, driver_->Ctl(console_, label).parent());
        ClickInWindow(console_, label);
        ASSERT_NE(driver_->WindowTitled("软件列表"), 0);
    }
    // The drop-down stands on the screen, active in the model and shown by the presentation.
    ::testing::AssertionResult StandsOpen(const std::string& form) {
        const kit::Handle h = driver_->WindowOfForm(form);
        if (!h) return ::testing::AssertionFailure() << form << " is not open";
        if (driver_->desktop().active() != h)
            return ::testing::AssertionFailure() << form << " is not active";
        QWidget* widget = presentation_->WindowWidget(h);
        if (!widget || !widget->isVisible()) return ::testing::AssertionFailure() << form << " is not shown";
        return ::testing::AssertionSuccess();
    }

    const std::vector<DropDown> kDropDowns = testing_support::DeveloperDropDowns();

    // Opens the drop-down with its first gesture, checks that it stays open, then clicks the
    // console's logo text and checks that the drop-down is gone.
    void OpenStaysOpenAndClosesOnAClickElsewhere(const DropDown& dropDown, Gesture gesture) {
        ClickInWindow(console_, dropDown.control, gesture);
        ASSERT_TRUE(StandsOpen(dropDown.form));
        Settle();
        EXPECT_TRUE(StandsOpen(dropDown.form));
        ClickInWindow(console_, "标签EX2");
        EXPECT_EQ(driver_->WindowOfForm(dropDown.form), 0) << "a click elsewhere leaves it open";
    }

    std::unique_ptr<ConsoleDriver> driver_;
    std::unique_ptr<kit::qt::Presentation> presentation_;
    kit::Handle console_ = 0;
};

TEST_F(PopupActivationTest, TheFirstGestureAfterALoginLeavesTheDropDownOpen) {
    for (const DropDown& dropDown : kDropDowns) {
        for (Gesture gesture : {Gesture::Held, Gesture::Quick}) {
            SCOPED_TRACE(std::string(dropDown.what) + (gesture == Gesture::Held ? ", held" : ", quick"));
            LogIn();
            OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, gesture);
        }
    }
}

TEST_F(PopupActivationTest, TheFirstGestureAfterAPageSwitchLeavesTheDropDownOpen) {
    for (const DropDown& dropDown : kDropDowns) {
        SCOPED_TRACE(dropDown.what);
        LogIn();
        SwitchToSoftwarePage();
        OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, Gesture::Quick);
        // The page is still the one shown, and the next opening behaves the same.
        EXPECT_NE(driver_->WindowTitled("软件列表"), 0);
        OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, Gesture::Held);
    }
}

// Switches between the console's windows that the window system makes without a press in them (the
// keyboard, a task bar, a window manager) are followed each time, none undone: a window the window
// system has active already when the console asks for it is not waited for.
TEST_F(PopupActivationTest, SwitchesWithoutAPressAreFollowed) {
    LogIn();
    const kit::Handle home = driver_->state().currentPage;
    ASSERT_NE(home, 0);
    for (int round = 0; round < 2; ++round) {
        for (kit::Handle window : {console_, home}) {
            SCOPED_TRACE(window == console_ ? "to the console" : "to the home page");
            QWidget* widget = presentation_->WindowWidget(window);
            ASSERT_NE(widget, nullptr);
            widget->windowHandle()->requestActivate();
            Settle();
            EXPECT_EQ(driver_->desktop().active(), window);
            EXPECT_EQ(QApplication::activeWindow(), widget);
        }
    }
}

}  // namespace
}  // namespace qt_tests
