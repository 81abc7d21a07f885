// The console's drop-down windows (announcements, account, the "≡" menu) under a real mouse on an X
// server: the window system activates the pressed console itself and reports it only after the
// press's handlers have opened the drop-down. The first click after a login or a page switch, quick
// or held, leaves the drop-down open and active until a click elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "display_console.h"
#include "kit/qt/control_peer.h"
#include "real_pointer.h"
#include "support/drop_downs.h"

namespace display_tests {
namespace {

using testing_support::DropDown;

using core::Role;

enum class Gesture { Quick, Held };

class DropDownTest : public DisplayConsoleTest {
  protected:
    // The middle of a control's widget on the screen.
    QPoint ScreenCentreOf(kit::Handle window, const std::string& control) {
        kit::qt::ControlPeer* peer = presentation().Peer(window, control);
        QWidget* widget = peer ? peer->widget() : nullptr;
        EXPECT_NE(widget, nullptr) << control;
        return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
    }
    // A click of the real mouse on a control of the console; a held one stays down while the
    // window system's reports come in.
    void ClickOn(const std::string& control, Gesture gesture = Gesture::Quick) {
        ASSERT_TRUE(MovePointerTo(ScreenCentreOf(console_, control))) << "xdotool did not run";
        Settle(50);
        ASSERT_TRUE(PressButton());
        if (gesture == Gesture::Held) Settle(150);
        ASSERT_TRUE(ReleaseButton());
        Settle(100);
    }
    // The drop-down stands open: in the model, on the screen, and active in both.
    ::testing::AssertionResult StandsOpen(const std::string& form) {
        const kit::Handle h = d().WindowOfForm(form);
        if (!h) return ::testing::AssertionFailure() << form << " is not open";
        if (d().desktop().active() != h) return ::testing::AssertionFailure() << form << " is not active";
        QWidget* widget = WindowWidget(h);
        if (!widget || !widget->isVisible()) return ::testing::AssertionFailure() << form << " is not shown";
        if (QApplication::activeWindow() != widget)
            return ::testing::AssertionFailure() << "the window system does not have " << form << " active";
        return ::testing::AssertionSuccess();
    }
    void OpenStaysOpenAndClosesOnAClickElsewhere(const DropDown& dropDown, Gesture gesture) {
        ClickOn(dropDown.control, gesture);
        SettleUntil([&] { return StandsOpen(dropDown.form); });
        ASSERT_TRUE(StandsOpen(dropDown.form));
        Settle(300);
        EXPECT_TRUE(StandsOpen(dropDown.form));
        ClickOn("标签EX2");
        EXPECT_TRUE(SettleUntil([&] { return d().WindowOfForm(dropDown.form) == 0; }))
            << "a click elsewhere leaves it open";
    }

    const std::vector<DropDown> kDropDowns = testing_support::DeveloperDropDowns();
};

TEST_F(DropDownTest, TheFirstClickAfterALoginLeavesTheDropDownOpen) {
    for (const DropDown& dropDown : kDropDowns) {
        for (Gesture gesture : {Gesture::Quick, Gesture::Held}) {
            SCOPED_TRACE(std::string(dropDown.what) + (gesture == Gesture::Held ? ", held" : ", quick"));
            ASSERT_NE(LogIn(Role::Developer), 0);
            OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, gesture);
        }
    }
}

TEST_F(DropDownTest, TheFirstClickAfterAPageSwitchLeavesTheDropDownOpen) {
    for (const DropDown& dropDown : kDropDowns) {
        SCOPED_TRACE(dropDown.what);
        ASSERT_NE(LogIn(Role::Developer), 0);
        ASSERT_NE(OpenPage("软件", "软件列表"), 0);
        OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, Gesture::Quick);
        OpenStaysOpenAndClosesOnAClickElsewhere(dropDown, Gesture::Held);
    }
}

// Switches between the console's windows that the window system makes without a press (the focus
// given to a window as a window manager gives it for a task bar or a key) are followed each time,
// none undone.
TEST_F(DropDownTest, SwitchesTheWindowSystemMakesWithoutAPressAreFollowed) {
    ASSERT_NE(LogIn(Role::Developer), 0);
    const kit::Handle home = d().state().currentPage;
    ASSERT_NE(home, 0);
    for (int round = 0; round < 2; ++round) {
        for (kit::Handle window : {console_, home}) {
            SCOPED_TRACE(window == console_ ? "to the console" : "to the home page");
            QWidget* widget = WindowWidget(window);
            ASSERT_NE(widget, nullptr);
            ASSERT_TRUE(FocusWindow(widget->winId()));
            SettleUntil([&] { return QApplication::activeWindow() == widget; });
            Settle(200);
            EXPECT_EQ(d().desktop().active(), window);
            EXPECT_EQ(QApplication::activeWindow(), widget);
        }
    }
}

}  // namespace
}  // namespace display_tests
