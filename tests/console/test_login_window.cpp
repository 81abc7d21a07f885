// The login window as an operator uses it, against the stand-in service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/login_window.h"
#include "core/ini_file.h"
#include "core/scrambler.h"
#include "core/text_codec.h"
#include "standin/demo_data.h"
#include "support/console_driver.h"
#include "support/md5_unavailable.h"

using core::Role;

namespace {

// The fixture is also the driver, so tests call StartUp, LogIn, Click and the rest on it directly;
// each test gets its own instance.
class LoginWindowTest : public ::testing::Test, public testing_support::ConsoleDriver {
  protected:
    void SetUp() override {
        // A console form is added for each role only when none is registered yet, so a login
        // always has a console window to open and an existing form is kept.
        for (Role role : {Role::Developer, Role::Agent}) {
            const std::string name = console::ConsoleFormName(role);
            if (!forms().Find(name)) forms().Add(kit::Form(name, console::kConsoleTitle, 1400, 765));
        }
    }
    std::filesystem::path Ini() { return core::ConfigIniPath(state().login); }
    // Reads a key from section "eloper" of config.ini. The fallback "<missing>" keeps an expected
    // empty value from being satisfied by an absent key.
    std::string IniValue(const char* key) { return core::IniGet(Ini(), "eloper", key, "<missing>"); }
    // A fresh start of the program in the same run directory.
    kit::Handle Restart() {
        // Every window is destroyed, but files on disk and the system's credential store are left
        // alone, which is what lets the remember tests see the previous start's settings.
        for (kit::Handle h : desktop().Enumerate()) desktop().Destroy(h);
        return StartUp();
    }
    void FailWith(Role role, const std::string& reply) {
        // The reply is queued for the role's login page before LogIn, so the login made next
        // receives it.
        QueueReply(role, core::LoginPage(role), reply);
        LogIn(role);
    }
};

TEST_F(LoginWindowTest, BothRolesLogInAndOpenTheirConsole) {
    StartUp();
    EXPECT_EQ(state().login.token, "") << "no token before the first login";
    const std::string developerUrl = state().login.developerBaseUrl;
    const std::string agentUrl = state().login.agentBaseUrl;
    for (Role role : {Role::Developer, Role::Agent}) {
        // Both roles log in on the one started program; after each, the console is destroyed and
        // the login window shown again, so the next role starts from the login window.
        kit::Handle console = LogIn(role);
        ASSERT_NE(console, 0);
        // A successful login leaves a token of 32 characters.
        EXPECT_EQ(state().login.token.size(), 32u);
        const bool developer = role == Role::Developer;
        EXPECT_EQ(state().login.displayName,
                  std::string(developer ? standin::kDemoDeveloperName : standin::kDemoAgentName));
        EXPECT_EQ(state().login.loginUserName,
                  std::string(developer ? standin::kDemoDeveloperUser : standin::kDemoAgentUser));
        // The login window is hidden while the console is open, and both buttons show their normal
        // captions again.
        EXPECT_FALSE(Win(loginWindow()).visible());
        EXPECT_EQ(Text(loginWindow(), "超级按钮_开发者登录"), "开发者登录");
        EXPECT_EQ(Text(loginWindow(), "超级按钮_代理者登录"), "代理者登录");
        desktop().Destroy(console);
        Win(loginWindow()).Show();
    }
    EXPECT_EQ(state().login.developerBaseUrl, developerUrl) << "a login changes no base address";
    EXPECT_EQ(state().login.agentBaseUrl, agentUrl);
    // Only the agent page is counted, since the agent logged in exactly once in this test.
    auto logins = RequestsFor(core::kAgentLoginPage);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].fields.size(), 1u) << "the login body is one scrambled text without a key";
}

TEST_F(LoginWindowTest, FailedLoginsShowTheirMessageAndOpenNothing) {
    struct Case {
        std::string reply;
        std::string message;
    };
    // -106 and -107 each map to their own message; anything else gives the general failure. The
    // third reply has a name but a token of 31 characters, one short of the 32 that the
    // 32-character test below accepts; the fourth is not JSON; the fifth is empty.
    const Case cases[] = {
        {"-106", "用户密码输入不正确"},
        {"-107", "用户名不存在"},
        {"{\"token\":\"0123456789abcdef0123456789abcde\",\"name\":\"x\"}", "登录失败"},
        {"<html><body>502 Bad Gateway</body></html>", "登录失败"},
        {"", "登录失败"},
    };
    StartUp();
    // All cases run on one started program, so each failure must leave the login window shown and
    // its button usable for the next. ClearToasts makes LastToast belong to this case.
    for (const Case& c : cases) {
        ClearToasts();
        FailWith(Role::Agent, c.reply);
        EXPECT_EQ(LastToast(), c.message) << c.reply;
        EXPECT_EQ(WindowOfForm(console::ConsoleFormName(Role::Agent)), 0);
        EXPECT_TRUE(Win(loginWindow()).visible());
        EXPECT_EQ(Text(loginWindow(), "超级按钮_代理者登录"), "代理者登录");
    }
    // A failure toast is held for 1500 ms.
    EXPECT_EQ(Toasts().back().heldMs, 1500);
    // After five failed logins, config.ini still does not exist.
    EXPECT_FALSE(std::filesystem::exists(Ini())) << "a failed login writes no settings";
}

TEST_F(LoginWindowTest, ASecondClickDuringTheToastStartsNoSecondLogin) {
    kit::Handle login = StartUp();
    QueueReply(Role::Developer, core::kDeveloperLoginPage, "-106");
    Type(login, "编辑框_用户名", "someone");
    // The operator clicks the other button while the failure toast is on screen.
    desktop().PostTask([&] { Click(login, "超级按钮_代理者登录"); });
    // The agent click is queued first and runs during this developer login. The checks show it
    // sent no agent request, and the developer request went out only once.
    Click(login, "超级按钮_开发者登录");
    EXPECT_EQ(RequestsFor(core::kDeveloperLoginPage).size(), 1u);
    EXPECT_TRUE(RequestsFor(core::kAgentLoginPage).empty());
    EXPECT_EQ(Text(login, "超级按钮_开发者登录"), "开发者登录");
}

// Without MD5 no login body can be built: the login fails with its message, sends nothing, and
// the button is back for the next try.
TEST_F(LoginWindowTest, ALoginWithoutTheHashFailsAndGivesTheButtonBack) {
    kit::Handle login = StartUp();
    {
        // MD5 stays unavailable for as long as noMd5 lives, that is, until the closing brace of
        // this block.
        testing_support::Md5Unavailable noMd5;
        // The second attempt shows that the first one left the window ready for another try.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ClearToasts();
            Type(login, "编辑框_用户名", std::string(standin::kDemoDeveloperUser));
            Type(login, "编辑框_密码", std::string(standin::kDemoDeveloperPassword));
            Click(login, "超级按钮_开发者登录");
            EXPECT_EQ(LastToast(), "登录失败") << attempt;
            EXPECT_EQ(Text(login, "超级按钮_开发者登录"), "开发者登录") << attempt;
        }
        // Neither attempt sent a login request.
        EXPECT_TRUE(RequestsFor(core::kDeveloperLoginPage).empty());
        EXPECT_EQ(WindowOfForm(console::ConsoleFormName(Role::Developer)), 0);
    }
    // The same login window, once the scope has ended, logs in normally.
    EXPECT_NE(LogIn(Role::Developer), 0) << "with the hash back, the same window logs in";
}

TEST_F(LoginWindowTest, RememberOnAndOffAcrossStarts) {
    kit::Handle login = StartUp();
    // On a first start the user name box is empty, remember is off and the password box is masked.
    EXPECT_EQ(Text(login, "编辑框_用户名"), "");
    EXPECT_FALSE(Ctl(login, "选择框_记住密码").checked());
    EXPECT_TRUE(Ctl(login, "编辑框_密码").masked());
    // The card folder exists once the program has started, before any login.
    EXPECT_TRUE(std::filesystem::is_directory(core::CardFolderPath(state().login)));

    // With remember ticked, the login writes the user name and Remember=1 to config.ini; the
    // password goes only to the system's credential store.
    Click(login, "选择框_记住密码");
    ASSERT_NE(LogIn(Role::Developer), 0);
    EXPECT_EQ(IniValue("User name"), std::string(standin::kDemoDeveloperUser));
    EXPECT_EQ(IniValue("Remember"), "1");
    EXPECT_EQ(IniValue("Password"), "") << "the password never stands in config.ini";

    login = Restart();
    // After the restart, the user name and checkbox come from config.ini and the password from the
    // credential store.
    EXPECT_EQ(Text(login, "编辑框_用户名"), std::string(standin::kDemoDeveloperUser));
    EXPECT_TRUE(Ctl(login, "选择框_记住密码").checked());
    EXPECT_EQ(Text(login, "编辑框_密码"), std::string(standin::kDemoDeveloperPassword));

    // Unticking and logging in again writes Remember=0 and empties the credential store, so the
    // next start shows the box unchecked and the password empty.
    Click(login, "选择框_记住密码");
    ASSERT_NE(LogIn(Role::Developer), 0);
    EXPECT_EQ(IniValue("Remember"), "0");
    EXPECT_EQ(IniValue("Password"), "");
    login = Restart();
    EXPECT_FALSE(Ctl(login, "选择框_记住密码").checked());
    EXPECT_EQ(Text(login, "编辑框_密码"), "");
    EXPECT_TRUE(system().credentials.empty());
}

TEST_F(LoginWindowTest, ATokenOf32CharactersLogsInEvenWithoutAName) {
    // Exactly 32 characters, mixed case.
    const std::string token = "0123456789abcdef0123456789ABCDEF";
    // The reply carries a token and no "name".
    QueueReply(Role::Developer, core::kDeveloperLoginPage, R"({"token":")" + token + R"("})");
    kit::Handle login = StartUp();
    Type(login, "编辑框_用户名", "someone");
    Click(login, "超级按钮_开发者登录");
    EXPECT_EQ(state().login.token, token);
    // With no name in the reply, the display name stays empty while the login user name is the
    // text typed into the box.
    EXPECT_EQ(state().login.displayName, "");
    EXPECT_EQ(state().login.loginUserName, "someone");
    EXPECT_EQ(IniValue("User name"), "someone") << "the settings of a successful login are written";
}

TEST_F(LoginWindowTest, ADeletedSettingsFileGivesEmptyBoxesAtTheNextStart) {
    kit::Handle login = StartUp();
    Click(login, "选择框_记住密码");
    ASSERT_NE(LogIn(Role::Developer), 0);
    // A password was stored before config.ini is removed.
    ASSERT_FALSE(system().credentials.empty());
    std::filesystem::remove(Ini());
    login = Restart();
    // The stored credential alone fills nothing: without config.ini the next start shows empty
    // boxes.
    EXPECT_EQ(Text(login, "编辑框_用户名"), "");
    EXPECT_FALSE(Ctl(login, "选择框_记住密码").checked());
    EXPECT_EQ(Text(login, "编辑框_密码"), "");
}

TEST_F(LoginWindowTest, OnlyTheLastLoginsPasswordIsRemembered) {
    kit::Handle login = StartUp();
    Click(login, "选择框_记住密码");
    ASSERT_NE(LogIn(Role::Developer), 0);
    login = Restart();
    ASSERT_TRUE(Ctl(login, "选择框_记住密码").checked());
    // Remember is still ticked from the restored settings, and the agent logs in under a different
    // user name than the developer.
    ASSERT_NE(LogIn(Role::Agent), 0);  // another user name, still remembered
    // One entry is left, keyed by RememberedPasswordKey of the agent's user name, so the
    // developer's remembered password is gone.
    EXPECT_EQ(system().credentials.size(), 1u);
    EXPECT_EQ(system().credentials[console::RememberedPasswordKey(std::string(standin::kDemoAgentUser))],
              std::string(standin::kDemoAgentPassword));
    login = Restart();
    EXPECT_EQ(Text(login, "编辑框_用户名"), std::string(standin::kDemoAgentUser));
    EXPECT_EQ(Text(login, "编辑框_密码"), std::string(standin::kDemoAgentPassword));
}

TEST_F(LoginWindowTest, AnOldScrambledPasswordIsMovedToTheCredentialStore) {
    const auto& s = state().settings;
    // The run directory is created first because config.ini is written here before any start.
    std::filesystem::create_directories(state().login.runDirectory);
    core::IniPut(Ini(), "eloper", "User name", "老用户");
    core::IniPut(Ini(), "eloper", "Remember", "1");
    // The password is written scrambled with the settings' storedTextKey and scrambleByte, the
    // form this start must read back.
    core::IniPut(Ini(), "eloper", "Password", core::ScrambleText("旧密码1", s.storedTextKey, s.scrambleByte));
    kit::Handle login = StartUp();
    EXPECT_EQ(Text(login, "编辑框_用户名"), "老用户");
    // On start, the scrambled value is read back into the password box, the Password key is
    // emptied, and the password moves to the credential store under the user name's key.
    EXPECT_EQ(Text(login, "编辑框_密码"), "旧密码1");
    EXPECT_EQ(IniValue("Password"), "");
    EXPECT_EQ(system().credentials[console::RememberedPasswordKey("老用户")], "旧密码1");
    // The file stays GBK.
    std::ifstream in(Ini(), std::ios::binary);
    // The whole file is read as raw bytes, so its encoding can be checked directly.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The GBK bytes of the user name must appear in the file.
    EXPECT_NE(bytes.find(core::ToGbk("老用户")), std::string::npos);
}

TEST_F(LoginWindowTest, WithoutACredentialStoreThePasswordIsNotRemembered) {
    // With no credential store, remember is still restored from config.ini, but the password box
    // stays empty.
    system().credentialStoreAvailable = false;
    kit::Handle login = StartUp();
    Click(login, "选择框_记住密码");
    ASSERT_NE(LogIn(Role::Agent), 0);
    login = Restart();
    EXPECT_TRUE(Ctl(login, "选择框_记住密码").checked());
    EXPECT_EQ(Text(login, "编辑框_密码"), "");
}

TEST_F(LoginWindowTest, TabMovesToThePasswordAndTheLinksWork) {
    kit::Handle login = StartUp();
    // Tab in the user name box moves focus to the password box.
    PressKey(login, "编辑框_用户名", kit::kKeyTab);
    EXPECT_EQ(Win(login).focus(), "编辑框_密码");
    Click(login, "标签_官网链接");
    ASSERT_EQ(OpenedAddresses().size(), 1u);
    // The website link opens the address given by settings.webSite.
    EXPECT_EQ(OpenedAddresses()[0], state().settings.webSite);
    Click(login, "标签_关闭");
    // The close label asks the desktop to quit.
    EXPECT_TRUE(desktop().quitRequested());
}

TEST_F(LoginWindowTest, TheTrayIconRestoresAHiddenConsoleOnly) {
    kit::Handle login = StartUp();
    Click(login, "托盘图标_全局");  // no console yet: nothing happens
    EXPECT_TRUE(Win(login).visible());
    kit::Handle console = LogIn(Role::Agent);
    ASSERT_NE(console, 0);
    // The console is both minimised and hidden; the tray click must undo both.
    Win(console).SetState(kit::WindowState::Minimised);
    Win(console).Hide();
    Click(login, "托盘图标_全局");
    EXPECT_TRUE(Win(console).visible());
    EXPECT_EQ(Win(console).state(), kit::WindowState::Normal);
}

}  // namespace

namespace {

// Registration and password recovery hide the login window and open with it as parent; a window
// that does not stay open leaves the login window shown.
TEST_F(LoginWindowTest, RegistrationAndRecoveryTakeTheLoginWindowsPlace) {
    // closesAtOnce makes the stub destroy its own window as soon as it is created.
    struct Case {
        const char* label;
        const char* form;
        bool closesAtOnce;
    };
    const Case cases[] = {
        {"标签EX2", console::kRegistrationWindow, false},
        {"标签EX4", console::kPasswordRecoveryWindow, false},
        {"标签EX2", console::kRegistrationWindow, true},
        {"标签EX4", console::kPasswordRecoveryWindow, true},
    };
    kit::Handle login = StartUp();
    for (const Case& c : cases) {
        // A stub form under the case's form name is registered so that the link has a window to
        // open.
        kit::Form stub(c.form, c.form, 400, 300);
        if (c.closesAtOnce)
            stub.OnWindow(kit::EventKind::Created,
                          [](kit::Window& w, const kit::Event&) { w.desktop().Destroy(w.handle()); });
        forms().Add(std::move(stub));
        Click(login, c.label);
        const kit::Handle opened = WindowOfForm(c.form);
        // The login window is visible afterwards only when the opened window is already gone.
        EXPECT_EQ(Win(login).visible(), c.closesAtOnce) << c.label;
        if (!c.closesAtOnce) {
            ASSERT_NE(opened, 0) << c.label;
            EXPECT_EQ(Win(opened).parent(), login) << c.label;
            // The opened window is closed and the login window shown again, so each case starts
            // from the same state.
            desktop().Destroy(opened);
            Win(login).Show();
        }
    }
}

TEST_F(LoginWindowTest, TheTrayMenuOpensAboveThePointer) {
    // The tray menu form is registered before start; it is 120 wide and 200 high.
    forms().Add(kit::Form(console::kTrayMenuWindow, "", 120, 200));
    kit::Handle login = StartUp();
    system().cursor = {600, 500};
    RightClick(login, "托盘图标_全局");
    const kit::Handle menu = WindowOfForm(console::kTrayMenuWindow);
    ASSERT_NE(menu, 0);
    // The menu has no parent and is a top-level window.
    EXPECT_EQ(Win(menu).parent(), 0);
    // The left edge sits at the pointer's x of 600. The top is at 294, so the bottom edge is at
    // 294 + 200 = 494, just above the pointer's y of 500.
    EXPECT_EQ(Win(menu).rect(), (kit::Rect{600, 294, 120, 200}));
    // Opening the tray menu leaves the login window shown.
    EXPECT_TRUE(Win(login).visible());
}

}  // namespace
