// The console's title bar: its window controls and the popups and dialogs it opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "console/all_forms.h"
#include "console/console_forms.h"
#include "console/page_tables.h"
#include "console_test_helpers.h"

namespace console_tests {
namespace {

// Observer that ignores every desktop notification except drag requests, whose window handles it
// records in order.
class DragRecorder : public kit::DesktopObserver {
  public:
    void WindowOpened(kit::Window&) override {}
    void WindowDestroyed(kit::Handle) override {}
    void WindowChanged(kit::Window&) override {}
    void ControlChanged(kit::Window&, kit::Control&) override {}
    void Sync() override {}
    void DragRequested(kit::Window& window) override { dragged.push_back(window.handle()); }
    std::vector<kit::Handle> dragged;
};

TEST(TitleBar, PressingTheBarDragsTheWindowMinimiseAndCloseDoWhatTheySay) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    DragRecorder recorder;
    // The recorder is attached only around the press and detached right after it, since it is a
    // local object.
    d.desktop().SetObserver(&recorder);
    // Pressing the title-bar group box asks the desktop to drag the console window.
    d.Press(console, "分组框EX3");
    d.desktop().SetObserver(nullptr);
    EXPECT_EQ(recorder.dragged, std::vector<kit::Handle>{console});

    // Minimising the console does not ask the program to quit.
    d.Click(console, "标签_最小化");
    EXPECT_EQ(d.Win(console).state(), kit::WindowState::Minimised);
    EXPECT_FALSE(d.desktop().quitRequested());

    // Opens a page first, so closing is checked with a child page present.
    ClickPageLabel(d, console, "卡密列表");
    d.Click(console, "标签_关闭");
    EXPECT_TRUE(d.desktop().quitRequested()) << "ends the program even with a page open";
    EXPECT_TRUE(d.system().quitRequested);
}

// A popup stand-in: records itself in the current-popup slot when created, as popups do.
void AddPopupForm(ConsoleDriver& d, const std::string& name, const std::string& title) {
    // The Created handler captures this pointer and writes each new window's handle into
    // currentPopup of the driver's state.
    core::ClientState* state = &d.state();
    d.forms().Add(kit::Form(name, title, 300, 200)
                      .OnWindow(kit::EventKind::Created, [state](kit::Window& w, const kit::Event&) {
                          state->currentPopup = w.handle();
                      }));
}

// One popup entry: the role, the control to use, whether the gesture is a press or a click, and
// the expected form name and title.
struct PopupCase {
    Role role;
    const char* control;
    bool press;  // the gesture: a mouse press, or a click
    std::string form;
    const char* title;
};

// For each entry, the first gesture opens one popup parented to the console. A second gesture adds
// none while the recorded popup is open. After the popup is destroyed, the next gesture opens a
// new one.
TEST(TitleBar, APopupOpensOnlyWhileNoPopupOfItsTitleIsRecorded) {
    const PopupCase cases[] = {
        {Role::Developer, "标签_账户信息_用户昵称", false, "AccountPopup.developer", "用户信息"},
        {Role::Agent, "标签_账户信息_用户昵称", false, "AccountPopup.agent", "用户信息"},
        {Role::Developer, "图片框_Veskar公告", true, "AnnouncementListPopup.developer", "公告信息"},
        {Role::Agent, "图片框_Veskar公告", true, "AnnouncementListPopup.agent", "公告信息"},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.form);
        ConsoleDriver d;
        AddPopupForm(d, c.form, c.title);
        const kit::Handle console = LogInConsole(d, c.role);
        // Chooses press or click for each case, so one loop covers both gestures.
        auto gesture = [&] { c.press ? d.Press(console, c.control) : d.Click(console, c.control); };

        gesture();
        const kit::Handle popup = d.WindowOfForm(c.form);
        ASSERT_NE(popup, 0);
        EXPECT_EQ(d.Win(popup).parent(), console);
        gesture();
        EXPECT_EQ(d.CountOfForm(c.form), 1) << "recorded and still open: nothing opens";

        // Destroys the popup from outside, the way losing the focus closes it.
        d.desktop().Destroy(popup);  // it lost the focus
        gesture();
        EXPECT_EQ(d.CountOfForm(c.form), 1);
        EXPECT_NE(d.WindowOfForm(c.form), popup) << "a new popup";
    }
}

// The account popup is recorded when the announcement popup is asked for. Its different title does
// not block the second popup.
TEST(TitleBar, APopupOfTheOtherTitleDoesNotHoldBackTheNextPopup) {
    ConsoleDriver d;
    AddPopupForm(d, "AccountPopup.developer", "用户信息");
    AddPopupForm(d, "AnnouncementListPopup.developer", "公告信息");
    const kit::Handle console = LogInConsole(d, Role::Developer);
    d.Click(console, "标签_账户信息_用户昵称");
    d.Press(console, "图片框_Veskar公告");
    EXPECT_EQ(d.CountOfForm("AccountPopup.developer"), 1);
    EXPECT_EQ(d.CountOfForm("AnnouncementListPopup.developer"), 1);
}

// Two avatar clicks open two profile dialogs on the developer console and none on the agent
// console. Two clicks on the more label open two menus on either console, each parented to the
// console.
TEST(TitleBar, TheAvatarOpensTheProfileOnTheDeveloperConsoleOnlyAndTheMenuOnEveryClick) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        // Registers both profile forms and the menu form, so any window opened from them is
        // counted.
        d.forms().Add(kit::Form("ProfileDialog.developer", "个人资料", 400, 300));
        d.forms().Add(kit::Form("ProfileDialog.agent", "个人资料", 400, 300));
        d.forms().Add(kit::Form(console::kTrayMenuWindow, "菜单", 120, 200));
        const kit::Handle console = LogInConsole(d, role);
        d.Click(console, "图片框_账号信息_头像");
        d.Click(console, "图片框_账号信息_头像");
        EXPECT_EQ(d.CountOfForm("ProfileDialog.developer"), role == Role::Developer ? 2 : 0);
        EXPECT_EQ(d.CountOfForm("ProfileDialog.agent"), 0);
        d.Click(console, "标签_更多");
        d.Click(console, "标签_更多");
        EXPECT_EQ(d.CountOfForm(console::kTrayMenuWindow), 2);
        EXPECT_EQ(d.Win(d.WindowOfForm(console::kTrayMenuWindow)).parent(), console);
    }
}

// For each entry whose form is not registered, the gesture adds no window to the desktop, and
// TakeFaults returns nothing at the end.
TEST(TitleBar, WhatIsNotBuiltYetOpensNothing) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    struct Entry {
        const char* control;
        const char* form;
        bool press;
    };
    const Entry entries[] = {
        {"图片框_账号信息_头像", "ProfileDialog.developer", false},
        {"标签_账户信息_用户昵称", "AccountPopup.developer", false},
        {"图片框_Veskar公告", "AnnouncementListPopup.developer", true},
        {"标签_更多", console::kTrayMenuWindow, false},
    };
    for (const Entry& e : entries) {
        // An entry whose form is registered would open a window, so it is skipped.
        if (d.forms().Find(e.form)) continue;  // built by now
        const std::size_t before = d.desktop().Enumerate().size();
        e.press ? d.Press(console, e.control) : d.Click(console, e.control);
        EXPECT_EQ(d.desktop().Enumerate().size(), before) << e.form;
    }
    EXPECT_TRUE(d.TakeFaults().empty());
}

// Both console forms and both home forms must exist and report no problems. The agent console's
// title and the home forms' size are pinned as well.
TEST(ConsoleForms, EveryConsoleAreaFormIsWellFormed) {
    ConsoleDriver d;
    std::vector<std::string> names = {
        console::ConsoleFormName(Role::Developer), console::ConsoleFormName(Role::Agent),
        console::HomeFormName(Role::Developer), console::HomeFormName(Role::Agent)};
    for (const std::string& name : names) {
        const kit::Form* form = d.forms().Find(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->Problems(), std::vector<std::string>{}) << name;
    }
    EXPECT_EQ(d.forms().Find(console::ConsoleFormName(Role::Agent))->title(), "Veskar网络验证开发者");
    // 1160 by 675 is the page size the page-switch tests expect.
    EXPECT_EQ(d.forms().Find(console::HomeFormName(Role::Developer))->width(), 1160);
    EXPECT_EQ(d.forms().Find(console::HomeFormName(Role::Agent))->height(), 675);
}

// Skipped unless the environment names the source tree. Every non-empty picture named by a console
// or home form must exist under its assets directory.
TEST(ConsoleForms, EveryPictureTheConsoleFormsNameIsAnAssetOfTheProgram) {
    const char* source = std::getenv("VESKAR_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "VESKAR_SOURCE_DIR is not set";
    ConsoleDriver d;
    for (Role role : {Role::Developer, Role::Agent}) {
        for (const std::string& name : {console::ConsoleFormName(role), console::HomeFormName(role)}) {
            for (const kit::Control& c : d.forms().Find(name)->controls()) {
                if (c.picture().empty()) continue;
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(source) / "assets" / c.picture()))
                    << name << " " << c.name() << " " << c.picture();
            }
        }
    }
}

// Builds the full registry against a fresh state. Every page-table row of both roles must name a
// registered form whose title equals the row's title.
TEST(ConsoleForms, EveryNavigationLabelHasItsPageRegisteredUnderItsTitle) {
    core::ClientState state;
    kit::FormRegistry forms;
    console::RegisterAllForms(forms, state);
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        for (const console::PageRow& row : console::PageTable(role)) {
            const kit::Form* form = forms.Find(row.formName);
            ASSERT_NE(form, nullptr) << row.label << " " << row.formName;
            EXPECT_EQ(form->title(), row.title) << row.formName;
        }
    }
}

// Start-up registration must end with the same form names as the full registration. The login form
// is found straight after the call, and a later lookup returns the same form pointer.
TEST(ConsoleForms, TheProgramsStartRegistersTheLoginWindowAtOnceAndTheSameFormsInTheEnd) {
    core::ClientState state;
    kit::FormRegistry all;
    console::RegisterAllForms(all, state);
    kit::FormRegistry started;
    console::RegisterFormsForStartUp(started, state);
    const kit::Form* login = started.Find("LoginWindow");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(started.Names(), all.Names());
    EXPECT_EQ(started.Find("LoginWindow"), login) << "the login window's form is not replaced";
}

}  // namespace
}  // namespace console_tests
