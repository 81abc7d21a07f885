// The window runtime's own behaviour: handles, Z order, where a window opens, the message queue and
// the clock's waiting, safe destruction, focus and activation, read-only boxes, fades and form checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "support/desktop_driver.h"

using kit::EventKind;
using kit::Handle;

namespace {

// Being both a gtest fixture and a DesktopDriver lets tests call Open, Click, Pump, Win and
// forms() directly. SetUp registers three forms before each test.
class DesktopTest : public ::testing::Test, public testing_support::DesktopDriver {
  protected:
    void SetUp() override {
        kit::Form plain("Plain", "普通窗口", 300, 200);
        plain.Add(kit::EditBox("编辑框_名称", {10, 10, 100, 24}));
        plain.Add(kit::GroupBox("分组框_提示", {0, 0, 100, 40}));
        plain.Add(kit::Label("标签_提示", {5, 5, 80, 20}).In("分组框_提示"));
        plain.Add(kit::Button("按钮_关闭", {10, 50, 80, 24}, "关闭"));
        // After Destroy the handler still reads alive() and sets text on the window; the test
        // expects alive() to read false and the window to stay closed.
        plain.On("按钮_关闭", EventKind::Click, [this](kit::Window& w, const kit::Event&) {
            w.Destroy();
            // A handler that destroyed its own window sees it dead and may still touch it harmlessly.
            touchedAfterDestroy = !w.alive();
            w["编辑框_名称"].SetText("after");
        });
        // Counts focus leaving the edit box; FocusMovesRaiseFocusOut expects exactly one.
        plain.On("编辑框_名称", EventKind::FocusOut,
                 [this](kit::Window&, const kit::Event&) { ++focusOuts; });
        plain.OnWindow(EventKind::Destroyed, [this](kit::Window&, const kit::Event&) { ++destroyedEvents; });
        forms().Add(std::move(plain));

        kit::Form selfClosing("SelfClosing", "自毁", 100, 100);
        // The second Destroy must change nothing, and the handler must still run on, as
        // createdRanToEnd records.
        selfClosing.OnWindow(EventKind::Created, [this](kit::Window& w, const kit::Event&) {
            w.Destroy();
            w.Destroy();
            createdRanToEnd = true;
        });
        forms().Add(std::move(selfClosing));

        kit::Form popup("Popup", "弹出", 100, 100);
        // Destroys the window as soon as it stops being active, which
        // APopupThatLosesTheFocusDestroysItself checks.
        popup.OnWindow(EventKind::Deactivated, [](kit::Window& w, const kit::Event&) { w.Destroy(); });
        forms().Add(std::move(popup));
    }

    bool touchedAfterDestroy = false;
    bool createdRanToEnd = false;
    int focusOuts = 0;
    int destroyedEvents = 0;
};

TEST_F(DesktopTest, HandlesAreNeverReusedAndADeadHandleNamesNothing) {
    Handle a = Open("Plain");
    Handle b = Open("Plain");
    EXPECT_NE(a, b);
    desktop().Destroy(a);
    Handle c = Open("Plain");
    EXPECT_NE(c, a);
    EXPECT_EQ(desktop().Find(a), nullptr);
    // Handle a stays unknown even after c was opened, so a is never given out again.
    desktop().Post(a, kit::Desktop::kMessageClose);
    Pump();  // a close posted to a dead handle does nothing
    EXPECT_TRUE(IsOpen(b));
    EXPECT_TRUE(IsOpen(c));
}

TEST_F(DesktopTest, ZOrderPutsTheLastOpenedOrActivatedOnTop) {
    Handle a = Open("Plain");
    Handle b = Open("Plain");
    // Enumerate lists the top window first: b, opened last, leads.
    EXPECT_EQ(desktop().Enumerate(), (std::vector<Handle>{b, a}));
    desktop().Activate(a);
    EXPECT_EQ(desktop().Enumerate(), (std::vector<Handle>{a, b}));
    EXPECT_EQ(desktop().active(), a);
}

TEST_F(DesktopTest, OwnedWindowsStayAboveTheirOwner) {
    Handle main = Open("Plain");
    Handle page = Open("Plain", main);
    Handle dialog = Open("Plain", page);
    Handle other = Open("Plain");
    desktop().Activate(main);
    // Activating main raises the windows it owns with it: dialog, then page, then main, leaving
    // other below though it was opened last.
    EXPECT_EQ(desktop().Enumerate(), (std::vector<Handle>{dialog, page, main, other}));
    EXPECT_EQ(desktop().active(), main);
}

TEST_F(DesktopTest, PostedCloseWaitsForThePump) {
    Handle a = Open("Plain");
    desktop().Post(a, kit::Desktop::kMessageClose);
    EXPECT_TRUE(IsOpen(a));
    Pump();
    EXPECT_FALSE(IsOpen(a));
    EXPECT_EQ(destroyedEvents, 1);
}

TEST_F(DesktopTest, DestroyingFromOwnHandlersIsSafeAndIdempotent) {
    Handle a = Open("Plain");
    Click(a, "按钮_关闭");
    EXPECT_FALSE(IsOpen(a));
    EXPECT_TRUE(touchedAfterDestroy);
    EXPECT_EQ(destroyedEvents, 1);
    // A second destroy of a dead handle raises no second Destroyed event.
    desktop().Destroy(a);
    EXPECT_EQ(destroyedEvents, 1);

    Handle s = desktop().Open("SelfClosing");
    // Open still returns a nonzero handle when the Created handler destroyed the window.
    EXPECT_NE(s, 0);
    EXPECT_FALSE(IsOpen(s));
    EXPECT_TRUE(createdRanToEnd);
}

TEST_F(DesktopTest, DestroyingAWindowDestroysTheWindowsItOwns) {
    Handle owner = Open("Plain");
    Handle owned = Open("Plain", owner);
    Handle stranger = Open("Plain");
    desktop().Destroy(owner);
    EXPECT_FALSE(IsOpen(owned));
    EXPECT_TRUE(IsOpen(stranger));
}

TEST_F(DesktopTest, APopupThatLosesTheFocusDestroysItself) {
    Handle main = Open("Plain");
    Handle popup = Open("Popup", main);
    // The newly opened owned popup becomes active; the click on main deactivates it and its own
    // handler destroys it.
    EXPECT_EQ(desktop().active(), popup);
    Click(main, "编辑框_名称");
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(desktop().active(), main);
}

TEST_F(DesktopTest, FocusMovesRaiseFocusOut) {
    Handle a = Open("Plain");
    Focus(a, "编辑框_名称");
    Focus(a, "按钮_关闭");
    // The first Focus has no earlier focus to leave, so only the move to the button raises
    // FocusOut.
    EXPECT_EQ(focusOuts, 1);
    EXPECT_EQ(Win(a).focus(), "按钮_关闭");
}

TEST_F(DesktopTest, FadeStaysWithinItsRange) {
    Handle a = Open("Plain");
    kit::Control& label = Ctl(a, "标签_提示");
    // Twenty-six steps of 10 would reach 260 and are held at 255; thirty steps of -10 stop at 0.
    for (int i = 0; i < 26; ++i) label.AddFade(10);
    EXPECT_EQ(label.fade(), 255);
    for (int i = 0; i < 30; ++i) label.AddFade(-10);
    EXPECT_EQ(label.fade(), 0);
}

TEST_F(DesktopTest, AMissingControlNameIsAFaultNotACrash) {
    Handle a = Open("Plain");
    Win(a)["编辑框_不存在"].SetText("x");
    auto faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    // The fault text names the missing control.
    EXPECT_NE(faults[0].find("编辑框_不存在"), std::string::npos);
    EXPECT_EQ(desktop().Open("NoSuchForm"), 0);
    TakeFaults();
}

TEST_F(DesktopTest, DisabledAndHiddenControlsIgnoreClicks) {
    int clicks = 0;
    kit::Form f("Clicks", "", 100, 100);
    f.Add(kit::GroupBox("分组框_甲", {0, 0, 100, 100}));
    f.Add(kit::Button("按钮_甲", {0, 0, 10, 10}).In("分组框_甲"));
    f.On("按钮_甲", EventKind::Click, [&](kit::Window&, const kit::Event&) { ++clicks; });
    forms().Add(std::move(f));
    Handle w = Open("Clicks");
    Ctl(w, "按钮_甲").SetEnabled(false);
    // The disabled button and the button inside the hidden group box both ignore the click; only
    // the last click counts, so clicks ends at 1.
    Click(w, "按钮_甲");
    Ctl(w, "按钮_甲").SetEnabled(true);
    Ctl(w, "分组框_甲").SetVisible(false);
    Click(w, "按钮_甲");
    Ctl(w, "分组框_甲").SetVisible(true);
    Click(w, "按钮_甲");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopTest, TypingIntoAReadOnlyBoxChangesNothingAndRaisesNoChange) {
    std::vector<std::string> changed;
    kit::Form f("Boxes", "", 200, 100);
    // The read-only box keeps "原文" and raises no TextChanged.
    f.Add(kit::EditBox("编辑框_只读", {0, 0, 100, 24}, "原文").SetReadOnly(true));
    f.Add(kit::EditBox("编辑框_可写", {0, 30, 100, 24}, "原文"));
    for (const char* box : {"编辑框_只读", "编辑框_可写"}) {
        f.On(box, EventKind::TextChanged,
             [&changed, box](kit::Window&, const kit::Event&) { changed.push_back(box); });
    }
    forms().Add(std::move(f));
    Handle w = Open("Boxes");
    Type(w, "编辑框_只读", "新的");
    Type(w, "编辑框_可写", "新的");
    EXPECT_EQ(Text(w, "编辑框_只读"), "原文");
    EXPECT_EQ(Text(w, "编辑框_可写"), "新的");
    EXPECT_EQ(changed, std::vector<std::string>{"编辑框_可写"});
}

// A window whose form gives no place opens centred on the screen area the presentation reported
// (a screen smaller than the usual one, task bars at its left and top), or on 1920 x 1080 before.
TEST_F(DesktopTest, AWindowWithoutAPlaceOpensCentredOnTheScreenArea) {
    forms().Add(kit::Form("Placed", "", 300, 200).PlaceAt(7, 9));
    // Before any SetScreenArea the area is 1920 x 1080: (1920 - 300) / 2 = 810 and (1080 - 200) /
    // 2 = 440.
    EXPECT_EQ(Win(Open("Plain")).rect(), (kit::Rect{810, 440, 300, 200}));
    const struct {
        kit::Rect area;
        kit::Rect centred;
    } cases[] = {
        {{0, 0, 1366, 768}, {533, 284, 300, 200}},
        {{0, 0, 1365, 727}, {532, 263, 300, 200}},
        {{100, 40, 1266, 728}, {583, 304, 300, 200}},
    };
    for (const auto& c : cases) {
        desktop().SetScreenArea(c.area);
        EXPECT_EQ(Win(Open("Plain")).rect(), c.centred) << c.area.w << " x " << c.area.h;
        // A form with PlaceAt opens at its own place whatever the screen area.
        EXPECT_EQ(Win(Open("Placed")).rect(), (kit::Rect{7, 9, 300, 200}));
    }
}

// The headless clock runs the queue after every 10 virtual ms of a wait, and once for a wait of
// nothing, as the application's loop runs it whenever messages are waiting.
TEST_F(DesktopTest, WaitingRunsTheQueueEveryTenMilliseconds) {
    std::vector<std::int64_t> ranAt;
    bool ticking = true;
    // tick posts itself again while ticking holds, so each run of the queue runs it once.
    std::function<void()> tick = [&] {
        ranAt.push_back(desktop().NowMs());
        if (ticking) desktop().PostTask(tick);
    };
    const std::int64_t start = desktop().NowMs();
    desktop().PostTask(tick);
    desktop().WaitPumping(35);
    EXPECT_EQ(desktop().NowMs(), start + 35);
    // The runs at 10, 20 and 30 come from full steps; the one at 35 comes from the last partial
    // step.
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{start + 10, start + 20, start + 30, start + 35}));

    ranAt.clear();
    ticking = false;
    // A zero wait runs the queue once without moving the clock; tick does not post itself again,
    // so nothing is left pending.
    desktop().WaitPumping(0);
    EXPECT_EQ(ranAt, std::vector<std::int64_t>{start + 35});
    EXPECT_FALSE(desktop().HasPendingEvents());
}

TEST(FormProblems, TableFaultsAreFound) {
    kit::Form f("Bad", "", 10, 10);
    f.Add(kit::Label("标签_甲", {}));
    f.Add(kit::Label("标签_甲", {}));
    f.Add(kit::Label("标签_乙", {}).In("分组框_无"));
    f.Add(kit::Label("标签_丙", {}).In("标签_乙"));
    f.On("标签_无", EventKind::Click, [](kit::Window&, const kit::Event&) {});
    f.On("标签_乙", EventKind::CellClick, [](kit::Window&, const kit::Event&) {});
    f.On("标签_乙", EventKind::Click, [](kit::Window&, const kit::Event&) {});
    f.On("标签_乙", EventKind::Click, [](kit::Window&, const kit::Event&) {});
    f.OnWindow(EventKind::Click, [](kit::Window&, const kit::Event&) {});
    // The seven are the repeated 标签_甲, 标签_乙 placed in the absent 分组框_无, 标签_丙 placed in a label, a
    // handler for the absent 标签_无, CellClick on a label, the second Click handler on 标签_乙 and a
    // window-level Click.
    EXPECT_EQ(f.Problems().size(), 7u);
}

TEST(ReportList, PositionsCountFromOneAndOutsideIsHarmless) {
    kit::Control list = kit::ReportList("超级列表框_测试", {});
    list.AddColumn("序号", 50).AddColumn("值", 0);
    int row = list.AddRow();
    list.SetCell(row, 2, "甲").SetCellColour(row, 2, 0x606CFF);
    // Rows count from 1, so the first AddRow returns 1.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(list.Cell(1, 2), "甲");
    EXPECT_EQ(list.CellColour(1, 2), 0x606CFFu);
    // Position 0, row 2 of a one-row list and column 3 of a two-column list are ignored, and
    // reading them gives "".
    list.SetCell(0, 1, "x").SetCell(2, 1, "x").SetCell(1, 3, "x");
    EXPECT_EQ(list.Cell(2, 1), "");
    EXPECT_EQ(list.Cell(1, 3), "");
}

TEST(ComboBox, SelectionCountsFromOneAndZeroIsNone) {
    kit::Control combo = kit::ComboBox("组合框_测试", {});
    combo.AddItem("甲", 7).AddItem("乙");
    combo.SetSelected(2);
    EXPECT_EQ(combo.text(), "乙");
    // 乙 was added without a value.
    EXPECT_FALSE(combo.selectedItem()->value.has_value());
    // Selecting past the two items leaves the selection at 0, meaning none.
    combo.SetSelected(3);
    EXPECT_EQ(combo.selected(), 0);
    EXPECT_EQ(combo.selectedItem(), nullptr);
}

}  // namespace
