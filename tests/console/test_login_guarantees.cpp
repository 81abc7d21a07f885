// What the operator relies on around the login: a window is always shown, a password is offered
// only when remembering is on, the end of a login stops the navigation and brings the login
// window back in front, the key folder's name, and the proposed name of an exported key file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "cards/cards_forms.h"
#include "console/console_main_window.h"
#include "console/login_window.h"
#include "console_test_helpers.h"
#include "core/ini_file.h"
#include "core/scrambler.h"
#include "kit/operator_input.h"
#include "ui/page_placement.h"

namespace console_tests {
namespace {

// The forms of every window opened, in order.
class OpenedForms : public kit::DesktopObserver {
  public:
    void WindowOpened(kit::Window& window) override { forms.push_back(window.form().name()); }
    void WindowDestroyed(kit::Handle) override {}
    void WindowChanged(kit::Window&) override {}
    void ControlChanged(kit::Window&, kit::Control&) override {}
    void Sync() override {}
    void DragRequested(kit::Window&) override {}
    std::vector<std::string> forms;
};

TEST(LoginGuarantees, TheLoginWindowStaysShownWhenItsConsoleDoesNotOpen) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        kit::Form closing(console::ConsoleFormName(role), console::kConsoleTitle, 1400, 765);
        closing.OnWindow(kit::EventKind::Created, [](kit::Window& w, const kit::Event&) { w.Destroy(); });
        d.forms().Add(std::move(closing));
        EXPECT_EQ(d.LogIn(role), 0);
        ASSERT_TRUE(d.IsOpen(d.loginWindow()));
        EXPECT_TRUE(d.Win(d.loginWindow()).visible());
        EXPECT_EQ(d.desktop().active(), d.loginWindow());
        EXPECT_EQ(d.Text(d.loginWindow(), "超级按钮_开发者登录"), "开发者登录");
        EXPECT_EQ(d.Text(d.loginWindow(), "超级按钮_代理者登录"), "代理者登录");
    }
}

TEST(LoginGuarantees, WithRememberingOffNoStoredPasswordIsPutIntoThePasswordBox) {
    struct Case {
        const char* what;
        const char* remember;  // nullptr: not in config.ini
        bool inCredentialStore;
        bool leftInConfigIni;  // scrambled, as an older version kept it
        const char* shown;
    };
    const Case cases[] = {
        {"off, in the credential store", "0", true, false, ""},
        {"off, left in config.ini", "0", false, true, ""},
        {"off, in both", "0", true, true, ""},
        {"never chosen, in the credential store", nullptr, true, false, ""},
        {"on, in the credential store", "1", true, false, "存的密码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConsoleDriver d;
        const auto& settings = d.state().settings;
        const auto ini = core::ConfigIniPath(d.state().login);
        std::filesystem::create_directories(ini.parent_path());
        core::IniPut(ini, "eloper", "User name", "老用户");
        if (c.remember) core::IniPut(ini, "eloper", "Remember", c.remember);
        if (c.leftInConfigIni)
            core::IniPut(ini, "eloper", "Password",
                         core::ScrambleText("存的密码", settings.storedTextKey, settings.scrambleByte));
        if (c.inCredentialStore)
            d.system().credentials[console::RememberedPasswordKey("老用户")] = "存的密码";
        const kit::Handle login = d.StartUp();
        EXPECT_EQ(d.Text(login, "编辑框_用户名"), "老用户");
        EXPECT_EQ(d.Text(login, "编辑框_密码"), c.shown);
    }
}

TEST(LoginGuarantees, AfterALoginEndsAWaitingPageSwitchOpensNothingAndTheLoginWindowComesBackActive) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        ClickPageLabel(d, console, "卡密列表");
        OpenedForms opened;
        d.desktop().SetObserver(&opened);
        d.QueueReply(role, CountsPage(role), "-101");

        // The operator clicks the home group, then a page label while the home page is being
        // switched to; the home page's counts end the login.
        d.desktop().PostTask([&] { kit::input::Click(d.desktop(), console, "标签_软件列表"); });
        kit::input::Click(d.desktop(), console, GroupBoxes(role).front());
        ASSERT_TRUE(d.IsOpen(console)) << "destroyed from the message queue";
        EXPECT_EQ(d.Ctl(console, "标签_软件列表").textColour(), kLabelColour)
            << "the waiting switch never ran";
        EXPECT_EQ(d.Ctl(console, "标签_卡密列表").textColour(), kLabelSelectedColour);
        d.Drain();
        d.desktop().SetObserver(nullptr);

        EXPECT_FALSE(d.IsOpen(console));
        EXPECT_EQ(opened.forms, std::vector<std::string>{console::HomeFormName(role)})
            << "no page after the home page";
        ASSERT_TRUE(d.IsOpen(d.loginWindow()));
        EXPECT_TRUE(d.Win(d.loginWindow()).visible());
        EXPECT_EQ(d.desktop().active(), d.loginWindow());
        EXPECT_EQ(d.desktop().Enumerate(), std::vector<kit::Handle>{d.loginWindow()});
    }
}

// The page on show ends the console's login as it closes: the switch that closed it stops there,
// and the chosen page neither opens nor asks the service for anything.
TEST(LoginGuarantees, ASwitchWhoseClosingPageEndedTheLoginOpensNoPageAndSendsNothing) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        kit::Form closing("LoginEndingPage", "登录结束页", ui::kPageWidth, ui::kPageHeight);
        closing.OnWindow(kit::EventKind::Created,
                         [&d](kit::Window& page, const kit::Event&) { ui::PlacePage(page, d.state()); });
        closing.OnWindow(kit::EventKind::Destroyed, [](kit::Window& page, const kit::Event&) {
            console::EndConsoleLogin(page.desktop(), page.parent());
        });
        d.forms().Add(std::move(closing));
        const kit::Handle console = LogInConsole(d, role);
        const kit::Handle page = d.Open("LoginEndingPage", console);
        ASSERT_EQ(CurrentPage(d), page);
        OpenedForms opened;
        d.desktop().SetObserver(&opened);
        d.ClearRequests();

        ClickPageLabel(d, console, "软件列表");
        EXPECT_FALSE(d.IsOpen(page));
        EXPECT_EQ(opened.forms, std::vector<std::string>{});
        EXPECT_EQ(d.PagesRequested(), std::vector<std::string>{});
        d.Drain();
        d.desktop().SetObserver(nullptr);
        EXPECT_FALSE(d.IsOpen(console));
        EXPECT_EQ(d.desktop().Enumerate(), std::vector<kit::Handle>{d.loginWindow()});
    }
}

TEST(LoginGuarantees, TheKeyFolderIsCreatedAsCardInTheRunDirectory) {
    ConsoleDriver d;
    const std::filesystem::path runDirectory = d.standin().runDirectory();
    d.StartUp();
    // Read back from the folder listing: the name as the file system keeps it, case included.
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(runDirectory))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "Card"), 1) << ::testing::PrintToString(folders);
}

// The proposed name stops at the last part of the time that is not 0, so the minutes stand in it
// whenever the minute or the second is not 0.
TEST(LoginGuarantees, TheExportFileNameKeepsTheMinutesAtEveryMinute) {
    ConsoleDriver d;
    d.state().handOver = "KEY1";
    const kit::Handle view = d.Open(cards::kCardKeyViewDialog);
    for (int second : {0, 30}) {
        for (int minute = 0; minute < 60; ++minute) {
            std::tm time{};
            time.tm_year = 2018 - 1900;
            time.tm_mon = 9;
            time.tm_mday = 4;
            time.tm_hour = 10;
            time.tm_min = minute;
            time.tm_sec = second;
            d.clock().SetLocalTime(time);
            d.Click(view, "按钮_导出卡密");  // the dialog is cancelled
            std::string expected = "2018年10月4日10时";
            if (minute != 0 || second != 0) expected += std::to_string(minute) + "分";
            if (second != 0) expected += std::to_string(second) + "秒";
            ASSERT_FALSE(d.FileDialogs().empty());
            EXPECT_EQ(d.FileDialogs().back().fileName, expected + ".txt");
        }
    }
    EXPECT_EQ(d.FileDialogs().size(), 120u);
}

}  // namespace
}  // namespace console_tests
