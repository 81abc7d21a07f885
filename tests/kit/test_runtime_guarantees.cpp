// What every window relies on from the runtime: the order of posted messages, destruction from a
// window's own "destroyed" handler, the focus rules and the activation rules (also when the
// activation goes to another program).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "kit/operator_input.h"
#include "support/desktop_driver.h"

namespace {

using kit::EventKind;
using kit::Handle;

// Counts what the presentation is told of destroyed windows.
class DestroyCounter : public kit::DesktopObserver {
  public:
    void WindowOpened(kit::Window&) override {}
    // Counting per handle, rather than recording a flag, lets the destruction test see a window
    // reported twice as a count of 2 in the map.
    void WindowDestroyed(Handle handle) override { ++destroyed[handle]; }
    void WindowChanged(kit::Window&) override {}
    void ControlChanged(kit::Window&, kit::Control&) override {}
    void Sync() override {}
    void DragRequested(kit::Window&) override {}
    // The destruction test clears this before each case and then expects each destroyed window in
    // it exactly once, with count 1.
    std::map<Handle, int> destroyed;
};

// The fixture mixes in testing_support::DesktopDriver, which supplies the helpers called
// unqualified below: Open, Win, Focus, Click, Type, Pump, Drain, IsOpen, forms and desktop.
class RuntimeGuarantees : public ::testing::Test, public testing_support::DesktopDriver {
  protected:
    // Registers the "Plain" form with one control of each kind. Every control logs "in <name>" and
    // "out <name>", so each test can compare focus moves as an exact sequence of strings.
    void SetUp() override {
        kit::Form plain("Plain", "普通窗口", 300, 200);
        plain.Add(kit::EditBox("编辑框_甲", {10, 10, 100, 24}));
        plain.Add(kit::EditBox("编辑框_乙", {10, 40, 100, 24}));
        plain.Add(kit::EditBox("编辑框_丙", {10, 70, 100, 24}));
        plain.Add(kit::ComboBox("组合框_丁", {120, 10, 100, 24}));
        plain.Add(kit::CheckBox("选择框_戊", {120, 40, 100, 24}, "戊"));
        plain.Add(kit::Button("按钮_己", {120, 70, 80, 24}, "己"));
        plain.Add(kit::SuperButton("超级按钮_庚", {120, 100, 80, 24}, "庚"));
        plain.Add(kit::ReportList("超级列表框_辛", {10, 130, 200, 60}));
        plain.Add(kit::Label("标签_壬", {220, 10, 60, 20}, "壬"));
        // Each handler captures its own copy of the name, so it does not depend on the loop
        // variable or on plain, which is moved into the registry below.
        for (const auto& control : plain.controls()) {
            const std::string name = control.name();
            plain.On(name, EventKind::FocusIn,
                     [this, name](kit::Window&, const kit::Event&) { log.push_back("in " + name); });
            plain.On(name, EventKind::FocusOut,
                     [this, name](kit::Window&, const kit::Event&) { log.push_back("out " + name); });
        }
        // Only windows of the Plain form log their destruction, as "destroyed " followed by the
        // title. OpenTitled sets that title.
        plain.OnWindow(EventKind::Destroyed, [this](kit::Window& w, const kit::Event&) {
            log.push_back("destroyed " + w.title());
        });
        forms().Add(std::move(plain));
        // Detaching in TearDown matters: counter is a member of this class and is destroyed before
        // the DesktopDriver base, so the desktop would otherwise keep a pointer to a dead
        // observer.
        desktop().SetObserver(&counter);
    }
    void TearDown() override { desktop().SetObserver(nullptr); }

    // Opens the window and then retitles it, so a log line such as "destroyed 甲" names the window
    // the test means.
    Handle OpenTitled(const std::string& form, const std::string& title, Handle parent = 0) {
        const Handle h = Open(form, parent);
        Win(h).SetTitle(title);
        return h;
    }
    void Log(const std::string& what) { log.push_back(what); }

    std::vector<std::string> log;
    DestroyCounter counter;
};

using Strings = std::vector<std::string>;

TEST_F(RuntimeGuarantees, PostedMessagesRunInTheOrderTheyWerePosted) {
    const Handle a = OpenTitled("Plain", "甲");
    const Handle b = OpenTitled("Plain", "乙");
    desktop().PostTask([this] { Log("task 1"); });
    desktop().Post(a, kit::Desktop::kMessageClose);
    desktop().PostTask([this] {
        Log("task 2");
        desktop().PostTask([this] { Log("posted by task 2"); });
    });
    desktop().Post(b, kit::Desktop::kMessageClose);
    desktop().PostTask([this] { Log("task 3"); });
    // One Pump runs the five entries queued so far. Close messages and tasks interleave strictly
    // in posting order. The task queued by task 2 stays in the queue.
    Pump();
    EXPECT_EQ(log, (Strings{"task 1", "destroyed 甲", "task 2", "destroyed 乙", "task 3"}))
        << "what a message posts waits for the next pump";
    Pump();
    EXPECT_EQ(log.back(), "posted by task 2");

    // A message that pumps the queue itself (a wait that keeps the program responsive) runs the
    // messages posted before it first, then its own.
    log.clear();
    desktop().PostTask([this] {
        Log("task 1");
        desktop().PostTask([this] { Log("posted by task 1"); });
        // When this line runs, the queue holds task 2 and then the task posted just above. The
        // nested pump runs both in that order before task 1 resumes and logs its end.
        desktop().PumpPendingEvents();
        Log("task 1 ends");
    });
    desktop().PostTask([this] { Log("task 2"); });
    Drain();
    EXPECT_EQ(log, (Strings{"task 1", "task 2", "posted by task 1", "task 1 ends"}));
}

// entered counts how often each window's Destroyed handler runs. The cap of 5 in the handlers only
// bounds a runtime that re-enters; the test expects a count of 1.
TEST_F(RuntimeGuarantees, AWindowDestroyedFromItsOwnDestroyedHandlerGoesOnceWithoutReentry) {
    // A guard in the handlers stops a runtime that re-enters from recursing for ever.
    std::map<Handle, int> entered;
    kit::Form selfDestroying("SelfDestroying", "", 100, 100);
    selfDestroying.OnWindow(EventKind::Destroyed, [&](kit::Window& w, const kit::Event&) {
        if (++entered[w.handle()] < 5) w.Destroy();
    });
    forms().Add(std::move(selfDestroying));
    kit::Form ownerDestroying("OwnerDestroying", "", 100, 100);
    ownerDestroying.OnWindow(EventKind::Destroyed, [&](kit::Window& w, const kit::Event&) {
        // Destroys the owner from inside the owned window's own destruction, so the runtime is
        // already tearing one of the two down when the other is asked to go.
        if (++entered[w.handle()] < 5) w.desktop().Destroy(w.parent());
    });
    forms().Add(std::move(ownerDestroying));

    struct Case {
        const char* what;
        const char* form;
        bool destroyOwner;  // destroy the owner instead of the window itself
    };
    const Case cases[] = {
        {"a window destroying itself", "SelfDestroying", false},
        {"an owned window destroying its owner, destroyed itself", "OwnerDestroying", false},
        {"an owned window destroying its owner, destroyed with its owner", "OwnerDestroying", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entered.clear();
        counter.destroyed.clear();
        log.clear();
        const Handle owner = OpenTitled("Plain", "主窗口");
        const Handle window = Open(c.form, owner);
        const Handle bystander = OpenTitled("Plain", "旁观");
        desktop().Destroy(c.destroyOwner ? owner : window);
        EXPECT_EQ(entered, (std::map<Handle, int>{{window, 1}}));
        // The owner goes in both OwnerDestroying cases. In the second case its owned window's
        // handler destroys it; in the third it is the target, and its owned window goes with it.
        const bool ownerGoes = c.destroyOwner || std::string(c.form) == "OwnerDestroying";
        // Only the owner logs here, because only Plain windows have a logging Destroyed handler.
        // The owned window shows up through entered and counter instead.
        EXPECT_EQ(log, ownerGoes ? Strings{"destroyed 主窗口"} : Strings{});
        std::map<Handle, int> expected{{window, 1}};
        if (ownerGoes) expected[owner] = 1;
        EXPECT_EQ(counter.destroyed, expected);
        EXPECT_FALSE(IsOpen(window));
        EXPECT_EQ(IsOpen(owner), !ownerGoes);
        const std::vector<Handle> left =
            ownerGoes ? std::vector<Handle>{bystander} : std::vector<Handle>{bystander, owner};
        // The expected order lists the bystander, opened last, before the owner, which was opened
        // first.
        EXPECT_EQ(desktop().Enumerate(), left);
        // Closing every remaining window lets the next case start from an empty desktop, so its
        // handles and Enumerate result are not mixed with this case's windows.
        for (Handle h : desktop().Enumerate()) desktop().Destroy(h);
    }
}

// Besides refocusing, a click and typing on the control that already has the focus must not
// produce a focus-out and focus-in pair either.
TEST_F(RuntimeGuarantees, FocusingTheFocusedControlAgainFiresNothing) {
    const Handle w = Open("Plain");
    Focus(w, "编辑框_甲");
    ASSERT_EQ(log, Strings{"in 编辑框_甲"});
    log.clear();
    Focus(w, "编辑框_甲");
    Click(w, "编辑框_甲");
    Type(w, "编辑框_甲", "文字");
    EXPECT_EQ(log, Strings{});
    EXPECT_EQ(Win(w).focus(), "编辑框_甲");
}

TEST_F(RuntimeGuarantees, AFocusOutHandlerThatMovesTheFocusIsNotOverriddenByTheClickedControl) {
    kit::Form form("Checked", "", 300, 200);
    form.Add(kit::EditBox("编辑框_甲", {10, 10, 100, 24}));
    form.Add(kit::EditBox("编辑框_乙", {10, 40, 100, 24}));
    form.Add(kit::EditBox("编辑框_丙", {10, 70, 100, 24}));
    // Leaving 甲 sends the focus back to 丙, as a box that checks its input does.
    form.On("编辑框_甲", EventKind::FocusOut, [this](kit::Window& window, const kit::Event&) {
        Log("out 编辑框_甲");
        window.SetFocus("编辑框_丙");
    });
    for (const char* name : {"编辑框_乙", "编辑框_丙"}) {
        form.On(name, EventKind::FocusIn,
                [this, name](kit::Window&, const kit::Event&) { Log(std::string("in ") + name); });
    }
    forms().Add(std::move(form));
    const Handle w = Open("Checked");
    Focus(w, "编辑框_甲");
    // Clicking 乙 takes the focus from 甲. 甲's focus-out handler moves it to 丙, and the click must
    // not then move it on to 乙.
    Click(w, "编辑框_乙");
    EXPECT_EQ(Win(w).focus(), "编辑框_丙");
    EXPECT_EQ(log, (Strings{"out 编辑框_甲", "in 编辑框_丙"})) << "乙 never gets a focus-in";
}

// The label is the one control that does not take the focus. Clicking it activates the window but
// leaves the focus and the log untouched.
TEST_F(RuntimeGuarantees, AClickFocusesTheControlItLandsOn) {
    struct Case {
        const char* control;
        bool takesFocus;
    };
    const Case cases[] = {
        {"编辑框_乙", true},   {"组合框_丁", true},     {"选择框_戊", true}, {"按钮_己", true},
        {"超级按钮_庚", true}, {"超级列表框_辛", true}, {"标签_壬", false},
    };
    const Handle other = Open("Plain");
    const Handle w = Open("Plain");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Refocusing 甲 at the start of each case gives every click the same starting focus, even
        // after the previous case moved it to another control.
        Focus(w, "编辑框_甲");
        desktop().Activate(other);  // the click lands on a window that is not active
        log.clear();
        Click(w, c.control);
        // Reactivating w by the click fires no focus events for 甲 by itself. The log holds only
        // the out and in caused by the click's own focus move.
        EXPECT_EQ(desktop().active(), w);
        EXPECT_EQ(Win(w).focus(), c.takesFocus ? c.control : "编辑框_甲");
        const Strings events =
            c.takesFocus ? Strings{"out 编辑框_甲", std::string("in ") + c.control} : Strings{};
        EXPECT_EQ(log, events);
    }
}

TEST_F(RuntimeGuarantees, TheTopmostVisibleWindowBecomesActiveWhenTheActiveOneGoes) {
    struct Case {
        const char* what;
        void (*remove)(kit::Window&);
    };
    const Case cases[] = {
        {"destroyed", [](kit::Window& w) { w.Destroy(); }},
        {"hidden", [](kit::Window& w) { w.Hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Handle bottom = Open("Plain");
        const Handle middle = Open("Plain");
        const Handle hidden = Open("Plain");
        const Handle top = Open("Plain");
        // The hidden window sits between middle and top in the stacking. When top goes, the next
        // window down is hidden, so the activation has to skip it.
        Win(hidden).Hide();
        desktop().Activate(top);
        c.remove(Win(top));
        EXPECT_EQ(desktop().active(), middle) << "the hidden window above it is passed over";
        c.remove(Win(middle));
        EXPECT_EQ(desktop().active(), bottom);
        // This clears the four windows, so the next case's Open calls start from an empty desktop
        // again.
        for (Handle h : desktop().Enumerate()) desktop().Destroy(h);
    }
}

TEST_F(RuntimeGuarantees, AHiddenWindowNeverBecomesActive) {
    const Handle shown = Open("Plain");
    const Handle hidden = Open("Plain");
    Win(hidden).Hide();
    ASSERT_EQ(desktop().active(), shown);
    desktop().Activate(hidden);
    EXPECT_EQ(desktop().active(), shown);
    // The driver's focus input is also refused on a hidden window: focusing one of its controls
    // does not activate it.
    kit::input::Focus(desktop(), hidden, "编辑框_甲");
    EXPECT_EQ(desktop().active(), shown);

    // Once shown again it can be activated as any window.
    Win(hidden).Show();
    desktop().Activate(hidden);
    EXPECT_EQ(desktop().active(), hidden);
}

// The activation lost to another program is the active window's alone: telling it of any other
// window changes nothing.
TEST_F(RuntimeGuarantees, DeactivatingAWindowThatIsNotActiveLeavesTheActiveOneAndTellsNoOne) {
    kit::Form watched("Watched", "", 100, 100);
    watched.OnWindow(EventKind::Deactivated,
                     [this](kit::Window& w, const kit::Event&) { Log("deactivated " + w.title()); });
    forms().Add(std::move(watched));
    const Handle behind = OpenTitled("Watched", "后面");
    const Handle front = OpenTitled("Watched", "前面");
    log.clear();

    // behind is not active, so the call is ignored and no Deactivated handler runs.
    desktop().Deactivate(behind);
    EXPECT_EQ(desktop().active(), front);
    EXPECT_EQ(log, Strings{});

    desktop().Deactivate(front);
    // After the active window loses the activation to another program, active() reports 0: no
    // window of this program is active.
    EXPECT_EQ(desktop().active(), 0);
    EXPECT_EQ(log, Strings{"deactivated 前面"});
    // front is no longer active, so this second call falls under the first rule and tells no one.
    desktop().Deactivate(front);
    EXPECT_EQ(log, Strings{"deactivated 前面"}) << "told once";
}

TEST_F(RuntimeGuarantees, ShowingAMinimisedWindowRestoresIt) {
    struct Case {
        kit::WindowState before;
        bool hiddenBefore;
        kit::WindowState after;
    };
    // Only a minimised window changes state when shown, and it becomes Normal whether or not it
    // was hidden. A hidden maximised or normal window comes back in the state it had.
    const Case cases[] = {
        {kit::WindowState::Minimised, false, kit::WindowState::Normal},
        {kit::WindowState::Minimised, true, kit::WindowState::Normal},
        {kit::WindowState::Maximised, true, kit::WindowState::Maximised},
        {kit::WindowState::Normal, true, kit::WindowState::Normal},
    };
    for (const Case& c : cases) {
        const Handle w = Open("Plain");
        Win(w).SetState(c.before);
        if (c.hiddenBefore) Win(w).Hide();
        Win(w).Show();
        // The state is printed as its integer value, so a failing case can be identified by its
        // starting state and hidden flag.
        EXPECT_EQ(Win(w).state(), c.after) << static_cast<int>(c.before) << " hidden " << c.hiddenBefore;
        EXPECT_TRUE(Win(w).visible());
        desktop().Destroy(w);
    }
}

}  // namespace
