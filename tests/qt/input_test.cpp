// The operator's input on the peers reaches the model through kit::input, exactly once, and what
// Sync itself does to the widgets never comes back as input.
#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>

#include "kit/qt/control_peer.h"
#include "qt_events.h"
#include "qt_fixture.h"
#include "sample_forms.h"

namespace qt_tests {
namespace {

using ::testing::ElementsAre;

class InputTest : public PresentationTest {
  protected:
    // Registers the sample forms so their handlers append to log, opens the form with every kind
    // of control, and syncs once so the peers exist. Clearing log afterwards leaves only the
    // events caused by the test's own input.
    void SetUp() override {
        RegisterSampleForms(desktop().forms(), log);
        window = desktop().Open(kAllKindsForm);
        presentation().Sync();
        log.clear();
    }
    // Looks the window up in the model on every call, so each check reads what the input did to
    // the model.
    kit::Window& W() { return *desktop().Find(window); }
    // Checks presence only; the tests that care about the exact sequence of events use ElementsAre
    // instead.
    bool Logged(const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

    kit::Handle window = 0;
};

TEST_F(InputTest, TypingIntoALineEditChangesTheModelAndRaisesTextChanged) {
    auto* edit = Peer<QLineEdit>(window, "编辑框_用户名");
    TypeKeys(edit, "x1");
    EXPECT_EQ(W()["编辑框_用户名"].text(), "demo_devx1");
    // Two keys give two text-changed events, one per character: the model is told of each
    // keystroke, not of the finished word.
    EXPECT_EQ(std::count(log.begin(), log.end(), "编辑框_用户名 text changed"), 2);
    EXPECT_EQ(W().focus(), "编辑框_用户名");
    EXPECT_EQ(edit->text(), QString("demo_devx1"));
}

TEST_F(InputTest, TypingIntoAMaskedBoxKeepsThePlainTextInTheModelOnly) {
    auto* edit = Peer<QLineEdit>(window, "编辑框_密码");
    TypeKeys(edit, "pw");
    EXPECT_EQ(W()["编辑框_密码"].text(), "pw");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The model holds "pw" while the widget displays mask characters. The plain text is kept by
    // the model, not shown.
    EXPECT_NE(edit->displayText(), QString("pw"));
}

TEST_F(InputTest, TypingIntoAMultiLineBoxChangesTheModelKeepingCrLfBreaks) {
    auto* edit = Peer<QPlainTextEdit>(window, "编辑框_说明");
    // Moving the cursor to the end makes the typed "!" append to the second line rather than go in
    // at the start.
    edit->moveCursor(QTextCursor::End);
    TypeKeys(edit, "!");
    EXPECT_EQ(W()["编辑框_说明"].text(), "第一行\r\n第二行!");
    EXPECT_TRUE(Logged("编辑框_说明 text changed"));
    PressKey(edit, Qt::Key_Return);
    TypeKeys(edit, "3");
    EXPECT_EQ(W()["编辑框_说明"].text(), "第一行\r\n第二行!\r\n3");
    presentation().Sync();
    EXPECT_EQ(edit->toPlainText(), QString("第一行\n第二行!\n3"));
}

// A screen reader or a test tool sets a box's text through the accessibility interface: the model
// hears of it as of typing, so what the box shows is what the window sends.
TEST_F(InputTest, TextSetThroughTheAccessibilityInterfaceReachesTheModel) {
    auto* edit = Peer<QLineEdit>(window, "编辑框_用户名");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(access, nullptr);
    access->setText(QAccessible::Value, QStringLiteral("读屏输入"));
    EXPECT_EQ(edit->text(), QString("读屏输入"));
    EXPECT_EQ(W()["编辑框_用户名"].text(), "读屏输入");
    EXPECT_TRUE(Logged("编辑框_用户名 text changed"));
}

TEST_F(InputTest, AReadOnlyBoxTakesNoTyping) {
    auto* edit = Peer<QLineEdit>(window, "编辑框_只读");
    TypeKeys(edit, "z");
    EXPECT_EQ(W()["编辑框_只读"].text(), "不可改");
    EXPECT_EQ(edit->text(), QString("不可改"));
}

// Press and release are reported before the click, and the click is reported once per
// press-and-release pair.
TEST_F(InputTest, ClickingAButtonRunsItsClickHandlerOnce) {
    ClickMouse(Peer<QPushButton>(window, "按钮_确定"));
    EXPECT_THAT(log,
                ElementsAre("按钮_确定 mouse press left", "按钮_确定 mouse release left", "按钮_确定 click"));
}

// A disabled button produces no press or release events either, not just no click.
TEST_F(InputTest, ADisabledButtonIgnoresClicks) {
    ClickMouse(Peer<QPushButton>(window, "按钮_禁用"));
    EXPECT_TRUE(log.empty());
}

// Each click flips the model and the widget together, and each one raises its own click event.
TEST_F(InputTest, ClickingACheckBoxTogglesTheModel) {
    auto* box = Peer<QCheckBox>(window, "选择框_记住");
    ClickMouse(box);
    EXPECT_TRUE(W()["选择框_记住"].checked());
    EXPECT_TRUE(box->isChecked());
    ClickMouse(box);
    EXPECT_FALSE(W()["选择框_记住"].checked());
    EXPECT_EQ(std::count(log.begin(), log.end(), "选择框_记住 click"), 2);
}

TEST_F(InputTest, PointerGesturesOnALabel) {
    QWidget* label = PeerWidget(window, "标签_标题");
    EnterWidget(label);
    PressMouse(label, {5, 5});
    ReleaseMouse(label, {5, 5});
    DoubleClickMouse(label, {5, 5});
    PressMouse(label, {5, 5}, Qt::RightButton);
    ReleaseMouse(label, {5, 5}, Qt::RightButton);
    PressMouse(label, {5, 5});
    // A release away from the label still logs the release, but no click follows, because the
    // press and the release did not both land on the label.
    ReleaseMouse(label, {500, 500});  // released elsewhere: no click
    LeaveWidget(label);
    EXPECT_THAT(log, ElementsAre("标签_标题 mouse enter", "标签_标题 mouse press left",
                                 "标签_标题 mouse release left", "标签_标题 click", "标签_标题 double click",
                                 "标签_标题 mouse press right", "标签_标题 mouse release right",
                                 "标签_标题 mouse press left", "标签_标题 mouse release left",
                                 "标签_标题 mouse leave"));
}

TEST_F(InputTest, TheOperatorsComboPickIsASelection) {
    auto* combo = Peer<QComboBox>(window, "组合框_类型");
    // The widget's index counts from 0 and the model's selection from 1. Picking index 2, the
    // third item, gives selected() == 3.
    emit combo->activated(2);
    EXPECT_EQ(W()["组合框_类型"].selected(), 3);
    EXPECT_EQ(W()["组合框_类型"].text(), "天卡");
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_THAT(log, ElementsAre("组合框_类型 selection changed"));
}

TEST_F(InputTest, ReportListCellClickDoubleClickAndCheckColumnClick) {
    auto* table = Peer<QTableWidget>(window, "超级列表框_列表");
    QRect cell = table->visualItemRect(table->item(1, 2));
    PressMouse(table->viewport(), cell.center());
    ReleaseMouse(table->viewport(), cell.center());
    // The widget's row 1 is model row 2. The event text "cell click 2,3" shows that rows and
    // columns both count from 1 in the model.
    EXPECT_EQ(W()["超级列表框_列表"].selectedRow(), 2);
    emit table->cellDoubleClicked(0, 0);
    // A click in the check-box column is a cell click only; this form's page does not toggle checks.
    QRect checkCell = table->visualItemRect(table->item(2, 0));
    // The point is half a row height in from the cell's left edge, about where a check indicator
    // would sit, so the click would toggle it if the page allowed that.
    QPoint nearTheBox(checkCell.left() + checkCell.height() / 2, checkCell.center().y());
    PressMouse(table->viewport(), nearTheBox);
    ReleaseMouse(table->viewport(), nearTheBox);
    EXPECT_FALSE(W()["超级列表框_列表"].RowChecked(3));
    EXPECT_EQ(table->item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_THAT(log, ElementsAre("超级列表框_列表 cell click 2,3", "超级列表框_列表 cell second gesture 1,1",
                                 "超级列表框_列表 cell click 3,1"));
}

TEST_F(InputTest, TheOperatorsTabChangeIsASelection) {
    // As with the combo box, widget tab 1 is model selection 2.
    Peer<QTabBar>(window, "选择夹_页")->setCurrentIndex(1);
    EXPECT_EQ(W()["选择夹_页"].selected(), 2);
    EXPECT_THAT(log, ElementsAre("选择夹_页 selection changed"));
}

TEST_F(InputTest, TabInAnEditBoxReachesTheHandlerBeforeQtMovesTheFocus) {
    auto* user = Peer<QLineEdit>(window, "编辑框_用户名");
    PressKey(user, Qt::Key_Tab);
    // The handler sees the Tab key, code 9, before Qt moves the focus. The model and the widget
    // then agree that the password box has the focus.
    EXPECT_TRUE(Logged("编辑框_用户名 key press key 9"));
    EXPECT_EQ(W().focus(), "编辑框_密码");
    EXPECT_EQ(WindowWidget(window)->focusWidget(), PeerWidget(window, "编辑框_密码"));
    PressKey(user, Qt::Key_Return);
    EXPECT_TRUE(Logged("编辑框_用户名 key press key 13"));
}

TEST_F(InputTest, FocusByTheOperatorMovesTheModelFocus) {
    QWidget* user = PeerWidget(window, "编辑框_用户名");
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(user, &in);
    EXPECT_EQ(W().focus(), "编辑框_用户名");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(user, &out);
    // A focus-out from the widget leaves the model with no focused control, shown by the empty
    // name.
    EXPECT_EQ(W().focus(), "");
    EXPECT_THAT(log, ElementsAre("编辑框_用户名 focus in", "编辑框_用户名 focus out"));
}

// Every kind of model change, made as a handler would make it, is pushed to the widgets by one
// Sync. The widgets' own change signals must not come back as input, and ExpectMirrors then checks
// that the widgets match the model.
TEST_F(InputTest, ChangesMadeBySyncRaiseNoEvents) {
    kit::Window& w = W();
    w["编辑框_用户名"].SetText("set by a handler");
    w["编辑框_说明"].SetText("另一段");
    w["组合框_类型"].SetSelected(1);
    w["选择框_记住"].SetChecked(true);
    w["选择夹_页"].SetSelected(2);
    w["超级列表框_列表"].SetRowChecked(1, true).SetSelectedRow(3);
    w["超级列表框_列表"].ClearRows();
    w.SetFocus("");
    log.clear();
    presentation().Sync();
    EXPECT_TRUE(log.empty()) << log.front();
    ExpectMirrors(presentation(), w);
}

TEST_F(InputTest, TrayIconReleasesCarryTheirButton) {
    auto* tray = qobject_cast<QSystemTrayIcon*>(presentation().Peer(window, "托盘图标_全局")->object());
    ASSERT_NE(tray, nullptr);
    // The tray icon reports a Trigger as a left-button release and a Context activation as a
    // right-button release.
    emit tray->activated(QSystemTrayIcon::Trigger);
    emit tray->activated(QSystemTrayIcon::Context);
    EXPECT_THAT(log, ElementsAre("托盘图标_全局 mouse release left", "托盘图标_全局 mouse release right"));
}

TEST_F(InputTest, DraggingByAGroupBoxMovesTheWindowThroughTheModel) {
    QWidget* frame = PeerWidget(window, "分组框_外框");
    PressMouse(frame, {5, 5});  // at 105, 85 on the screen
    // A press on the group box starts a window drag held by the presentation. Moves update the
    // model's rect, and the widget follows from the model.
    ASSERT_TRUE(presentation().dragging());
    MoveMouseTo(frame, {305, 205});
    EXPECT_EQ(W().rect(), (kit::Rect{300, 200, 420, 320}));
    EXPECT_EQ(WindowWidget(window)->geometry(), QRect(300, 200, 420, 320));
    EXPECT_TRUE(Logged(" moved"));
    ReleaseMouse(frame, {5, 5});
    EXPECT_FALSE(presentation().dragging());
    // Once the mouse is released the drag is over, so a further move leaves the window where it
    // was.
    MoveMouseTo(frame, {405, 305});
    EXPECT_EQ(W().rect().x, 300);
}

TEST_F(InputTest, ActivationFromTheWindowSystemReachesTheModel) {
    kit::Handle popup = desktop().Open(kPopupForm);
    presentation().Sync();
    // Processing the queued events lets the window system's own activation of the popup arrive
    // first, so the WindowActivate sent below is a fresh report, not an old one.
    ProcessQueuedEvents();  // the window system has activated the popup too
    ASSERT_EQ(desktop().active(), popup);
    ASSERT_EQ(QApplication::activeWindow(), WindowWidget(popup));
    log.clear();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(WindowWidget(window), &activate);
    EXPECT_EQ(desktop().active(), window);
    EXPECT_TRUE(Logged(" activated"));
    EXPECT_TRUE(Logged("popup deactivated"));  // the popup closed itself on losing the activation
    EXPECT_EQ(desktop().Find(popup), nullptr);
}

TEST_F(InputTest, AnActivationReportedBeforeTheWindowSystemAnsweredTheProgramIsOlderThanItsRequest) {
    ProcessQueuedEvents();
    kit::Handle popup = desktop().Open(kPopupForm);
    // The activation for window sent next arrived before the window system answered the popup's
    // request, so it is ignored and the popup stays active and open.
    presentation().Sync();  // the window system is asked to activate the popup and has not answered
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(WindowWidget(window), &activate);
    EXPECT_EQ(desktop().active(), popup);
    EXPECT_FALSE(Logged("popup deactivated"));
    ProcessQueuedEvents();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(popup));

    // An operator's press ends the wait: what the window system reports after it is followed.
    kit::Handle next = desktop().Open(kPopupForm);
    presentation().Sync();
    ASSERT_EQ(desktop().active(), next);
    // The press counts as the operator's input. After it, the WindowActivate is followed even
    // though the popup's activation request may not have been answered yet.
    PressInWindow(PeerWidget(window, "标签_标题"));
    QApplication::sendEvent(WindowWidget(window), &activate);
    EXPECT_EQ(desktop().active(), window);
    EXPECT_EQ(desktop().Find(next), nullptr);
    ReleaseInWindow(PeerWidget(window, "标签_标题"));
    ProcessQueuedEvents();
}

TEST_F(InputTest, LosingTheActivationToTheOutsideDeactivates) {
    kit::Handle popup = desktop().Open(kPopupForm);
    presentation().Sync();
    ASSERT_EQ(desktop().active(), popup);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(WindowWidget(popup), &deactivate);
    EXPECT_TRUE(Logged("popup deactivated"));
    EXPECT_EQ(desktop().Find(popup), nullptr);
    // The popup is gone, and another program holds the activation, so active() reports 0.
    EXPECT_EQ(desktop().active(), 0);
}

TEST_F(InputTest, ACloseRequestFromTheWindowSystemDestroysTheWindow) {
    WindowWidget(window)->close();
    EXPECT_EQ(desktop().Find(window), nullptr);
    EXPECT_TRUE(Logged(" destroyed"));
    // Closing through the window system destroys the model window, and the presentation then no
    // longer returns a widget for it.
    EXPECT_EQ(WindowWidget(window), nullptr);
}

TEST_F(InputTest, MinimisingFromTheWindowSystemReachesTheModel) {
    WindowWidget(window)->showMinimized();
    EXPECT_EQ(W().state(), kit::WindowState::Minimised);
    WindowWidget(window)->showNormal();
    EXPECT_EQ(W().state(), kit::WindowState::Normal);
}

TEST_F(InputTest, AHandlerThatDestroysItsOwnWindowFromAButtonIsSafe) {
    kit::Handle popup = desktop().Open(kPopupForm);
    presentation().Sync();
    // A QPointer observes the widget's own deletion. WindowWidget forgets the popup at once, but
    // the widget object is only checked as deleted after Flush.
    QPointer<QWidget> widget = WindowWidget(popup);
    ClickMouse(Peer<QPushButton>(popup, "按钮_关闭"));
    EXPECT_TRUE(Logged("popup closed by its button"));
    EXPECT_EQ(WindowWidget(popup), nullptr);
    Flush();
    EXPECT_TRUE(widget.isNull());
}

}  // namespace
}  // namespace qt_tests
