// The profile and password dialogs and the program's menu, as the operator uses them against the
// stand-in.
#include <gtest/gtest.h>

#include "console/account_forms.h"
#include "console_test_helpers.h"
#include "standin/demo_data.h"

namespace console_tests {
namespace {

// The driver, role, console and dialog persist across helper calls within one test.
class AccountDialog : public ::testing::Test {
  protected:
    // Logs in and opens the dialog from the account popup's entry.
    kit::Handle OpenFromPopup(Role role, const char* entry, const std::string& form) {
        // Clicking the nickname label opens the account popup, and its entry opens the dialog.
        // Requests and toasts are then cleared so later checks see only what the dialog itself
        // did.
        role_ = role;
        console_ = LogInConsole(d, role);
        d.Click(console_, "标签_账户信息_用户昵称");
        d.Click(d.WindowOfForm(console::TwinFormName("AccountPopup", role)), entry);
        dialog_ = d.WindowOfForm(form);
        EXPECT_NE(dialog_, 0) << form;
        d.ClearRequests();
        d.ClearToasts();
        return dialog_;
    }
    ConsoleDriver d;
    Role role_ = Role::Developer;
    kit::Handle console_ = 0;
    kit::Handle dialog_ = 0;
};

// Each role gets a fresh driver. The save sends uname, name, qq and zfb after the token, with the
// nickname and name encoded so "&" survives. The new nickname then appears on the console's label
// and on the next popup load.
TEST_F(AccountDialog, TheProfileLoadsTheAccountAndASaveShowsTheNewNicknameInTheTitleBar) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver fresh;
        const kit::Handle console = LogInConsole(fresh, role);
        fresh.Click(console, "标签_账户信息_用户昵称");
        fresh.Click(fresh.WindowOfForm(console::TwinFormName("AccountPopup", role)), "超级按钮_个人信息");
        const kit::Handle dialog = fresh.WindowOfForm(console::ProfileDialogName(role));
        ASSERT_NE(dialog, 0);
        EXPECT_EQ(fresh.Text(dialog, "编辑框_昵称"),
                  role == Role::Developer ? standin::kDemoDeveloperName : standin::kDemoAgentName);
        EXPECT_TRUE(fresh.Ctl(dialog, "编辑框_邮箱").readOnly());
        fresh.ClearRequests();
        fresh.Type(dialog, "编辑框_昵称", "新&昵称");
        fresh.Type(dialog, "编辑框_QQ号", "12345");
        fresh.Click(dialog, "按钮_保存");
        // Each role saves through its own page.
        const std::string page = role == Role::Developer ? "jlh6932y0c44s6u3" : "slxdm0yoez9zusvc";
        const auto sent = fresh.RequestsFor(page);
        ASSERT_EQ(sent.size(), 1u);
        std::vector<std::string> keys;
        for (const auto& field : sent[0].fields) keys.push_back(field.key);
        EXPECT_EQ(keys, (std::vector<std::string>{"token", "uname", "name", "qq", "zfb"}));
        EXPECT_TRUE(sent[0].Field("uname")->encoded);
        EXPECT_TRUE(sent[0].Field("name")->encoded);
        EXPECT_EQ(sent[0].Value("name"), "新&昵称");
        EXPECT_EQ(fresh.LastToast(), "用户信息更新成功");
        EXPECT_FALSE(fresh.IsOpen(dialog));
        EXPECT_EQ(fresh.Text(console, "标签_账户信息_用户昵称"), "新&昵称");

        fresh.Click(console, "标签_账户信息_用户昵称");  // the next popup load shows it too
        EXPECT_EQ(fresh.Text(fresh.WindowOfForm(console::TwinFormName("AccountPopup", role)), "标签_昵称"),
                  "新&昵称");
    }
}

// The boxes are checked in a fixed order: nickname, then QQ, then Alipay, and only the first
// missing one is reported. No request goes out while a check fails. After that, each reply code
// from -101 to -107 has its own message, -108 and an empty reply get the generic one, and the
// dialog stays open throughout. The last toast is held for at least 1375 ms.
TEST_F(AccountDialog, TheProfileChecksItsBoxesInOrderAndShowsEachReplysMessage) {
    OpenFromPopup(Role::Developer, "超级按钮_个人信息", "ProfileDialog.developer");
    struct Check {
        const char* nickname;
        const char* qq;
        const char* alipay;
        const char* message;
    };
    const Check checks[] = {
        {"", "", "", "昵称不能为空"},
        {"甲", "", "", "您还没有输入要绑定的QQ号"},
        {"甲", "1", "", "您还没有输入要绑定的支付宝"},
    };
    for (const Check& c : checks) {
        d.Type(dialog_, "编辑框_昵称", c.nickname);
        d.Type(dialog_, "编辑框_QQ号", c.qq);
        d.Type(dialog_, "编辑框_支付宝", c.alipay);
        d.Click(dialog_, "按钮_保存");
        EXPECT_EQ(d.LastToast(), c.message);
    }
    EXPECT_TRUE(d.Requests().empty());
    d.Type(dialog_, "编辑框_支付宝", "z");
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "修改信息失败,提交数据不合法或登录已过期."},
        {"-102", "修改信息失败,该账户已在异地登录,请及时修改密码."},
        {"-103", "修改信息失败,该账户存在异常,请重试."},
        {"-104", "修改信息失败,该昵称太抢手了,换一个吧~"},
        {"-105", "修改信息失败,该QQ号已被绑定."},
        {"-106", "修改信息失败,该支付宝已被绑定"},
        {"-107", "修改信息失败,提交数据不能空"},
        {"", "修改信息失败,请重试."},
        {"-108", "修改信息失败,请重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, "jlh6932y0c44s6u3", reply);
        d.Click(dialog_, "按钮_保存");
        EXPECT_EQ(d.LastToast(), message) << reply;
        EXPECT_TRUE(d.IsOpen(dialog_));
    }
    EXPECT_GE(d.Toasts().back().heldMs, 1375);
}

// The popup load and the profile load use the same page. The empty reply queued first is taken by
// the popup, so the profile still opens. A profile load answered "not json" closes the dialog as
// soon as it opens.
TEST_F(AccountDialog, AProfileThatCannotBeLoadedClosesAtOnce) {
    const kit::Handle console = LogInConsole(d, Role::Agent);
    d.QueueReply(Role::Agent, "8dq6bel5mcr0bf3y", "");
    d.Click(console, "标签_账户信息_用户昵称");  // the popup's load takes the queued reply
    d.Click(console, "标签_账户信息_用户昵称");
    d.Click(d.WindowOfForm("AccountPopup.agent"), "超级按钮_个人信息");
    EXPECT_NE(d.WindowOfForm("ProfileDialog.agent"), 0);
    d.desktop().Destroy(d.WindowOfForm("ProfileDialog.agent"));
    d.QueueReply(Role::Agent, "8dq6bel5mcr0bf3y", "not json");
    EXPECT_FALSE(d.IsOpen(d.Open("ProfileDialog.agent", console)));
}

// All three boxes are masked. Checks run in order: each box must be filled, the old and new
// passwords must be 6 to 16 bytes, the old must differ from the new, and the new must match the
// confirmation. Lengths count bytes, so "12345" is too short and 17 digits is too long.
TEST_F(AccountDialog, ThePasswordDialogChecksInItsOrderMasksAndSendsBothPasswordsEncoded) {
    OpenFromPopup(Role::Developer, "超级按钮_修改密码", "PasswordChangeDialog.developer");
    for (const char* box : {"编辑框_原密码", "编辑框_新密码", "编辑框_确认密码"})
        EXPECT_TRUE(d.Ctl(dialog_, box).masked()) << box;
    struct Check {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* message;
    };
    const Check checks[] = {
        {"", "", "", "请输入原密码."},
        {"x", "", "", "请输入新密码."},
        {"x", "y", "", "请输入确认密码."},
        {"12345", "abcdef", "abcdef", "原密码长度不要小于6位不要大于16位."},
        {"123456", "12345678901234567", "z", "新密码长度不要小于6位不要大于16位."},
        {"密码密码", "密码密码", "不同", "原密码不能与新密码相同,请重新输入."},  // 8 bytes each
        {"123456", "汉字密码", "汉字密", "新密码和确认密码输入不一致,请重新输入."},
    };
    for (const Check& c : checks) {
        d.Type(dialog_, "编辑框_原密码", c.old);
        d.Type(dialog_, "编辑框_新密码", c.fresh);
        d.Type(dialog_, "编辑框_确认密码", c.confirm);
        d.Click(dialog_, "按钮_修改");
        EXPECT_EQ(d.LastToast(), c.message);
    }
    EXPECT_TRUE(d.Requests().empty());

    const std::pair<const char*, const char*> replies[] = {
        {"-101", "密码修改失败,提交的数据不合法或登录已过期."},
        {"-102", "密码修改失败,该用户已在异地登录."},
        {"-103", "密码修改失败,该用户不存在或存在异常."},
        {"-105", "密码修改失败,请重试."},
    };
    // Making the confirmation match the new password lets every local check pass, so the queued
    // replies are reached.
    d.Type(dialog_, "编辑框_确认密码", "汉字密码");
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, "cegzup5ephfxxvi0", reply);
        d.Click(dialog_, "按钮_修改");
        EXPECT_EQ(d.LastToast(), message);
    }
    d.Click(dialog_, "按钮_修改");  // the stand-in: "123456" is not the demo password
    EXPECT_EQ(d.LastToast(), "密码修改失败,原密码不正确.");
    d.Type(dialog_, "编辑框_原密码", std::string(standin::kDemoDeveloperPassword));
    // A password containing &, = and % must arrive intact, which shows that it is sent encoded.
    d.Type(dialog_, "编辑框_新密码", "a&b=%c1");
    d.Type(dialog_, "编辑框_确认密码", "a&b=%c1");
    d.ClearRequests();
    d.Click(dialog_, "按钮_修改");
    EXPECT_EQ(d.LastToast(), "新的密码修改成功.");
    EXPECT_FALSE(d.IsOpen(dialog_));
    const auto sent = d.RequestsFor("cegzup5ephfxxvi0");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].Field("pwd")->encoded);
    EXPECT_TRUE(sent[0].Field("pswd")->encoded);
    EXPECT_EQ(sent[0].Value("pswd"), "a&b=%c1");
    EXPECT_EQ(sent[0].Value("uname"), standin::kDemoDeveloperUser);
}

// --- the program's menu ---

TEST(TrayMenu, OpensBelowThePointerFromTheConsoleAndAboveItFromTheTrayAndClosesOnFocusLoss) {
    // Opened from the console, the menu appears at the pointer's x and 20 pixels below it, then
    // takes focus. Minimizing takes that focus away and closes it. Opened by a right-button
    // release on the tray icon, it has no parent and sits 206 pixels above the pointer.
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    d.system().cursor = {700, 400};
    d.Click(console, "标签_更多");
    kit::Handle menu = d.WindowOfForm(console::kTrayMenuWindow);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(d.Win(menu).rect().x, 700);
    EXPECT_EQ(d.Win(menu).rect().y, 420);
    EXPECT_EQ(d.desktop().active(), menu);
    d.Click(console, "标签_最小化");
    EXPECT_FALSE(d.IsOpen(menu));

    d.desktop().Dispatch(d.loginWindow(), kit::Event{kit::EventKind::MouseRelease, "托盘图标_全局", 0, 0, 0,
                                                     kit::MouseButton::Right});
    menu = d.WindowOfForm(console::kTrayMenuWindow);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(d.Win(menu).parent(), 0);
    EXPECT_EQ(d.Win(menu).rect().x, 700);
    EXPECT_EQ(d.Win(menu).rect().y, 400 - 206);
}

// Only the exact text "1.0.0" counts as up to date. A trailing CRLF, an empty page, an error page
// or no reply at all opens the website instead. Either way, no toast is shown.
TEST(TrayMenu, TheUpgradeCheckOpensTheWebSiteForAnyOtherTextOrWhenThePageCannotBeRead) {
    struct Case {
        std::optional<std::string> page;  // none: the version page's host cannot be reached
        bool upToDate;
    };
    const Case cases[] = {{"1.0.0", true},
                          {"1.0.1", false},
                          {"1.0.0\r\n", false},
                          {"", false},
                          {"<html><body>404 Not Found</body></html>", false},
                          {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.value_or("(no reply)"));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, Role::Developer);
        // With no reply, the page points at port 1 on the loopback address, so the fetch cannot be
        // answered.
        d.state().settings.versionPage =
            c.page ? d.standin().service().BaseUrl(Role::Developer) + "zdvaou2wo23zxoy1"
                   : std::string("http://127.0.0.1:1/zdvaou2wo23zxoy1");
        if (c.page) d.QueueReply(Role::Developer, "zdvaou2wo23zxoy1", *c.page);
        d.ClearToasts();
        d.Click(console, "标签_更多");
        const kit::Handle menu = d.WindowOfForm(console::kTrayMenuWindow);
        d.Click(menu, "按钮_在线升级");
        EXPECT_FALSE(d.IsOpen(menu));
        EXPECT_EQ(d.CountOfForm(console::kUpToDateBox), c.upToDate ? 1 : 0);
        EXPECT_EQ(d.OpenedAddresses(), c.upToDate ? std::vector<std::string>{}
                                                  : std::vector<std::string>{d.state().settings.webSite});
        EXPECT_TRUE(d.Toasts().empty()) << "the check says nothing";
    }
}

// About shows the settings prefix followed by the login's version text. The settings entry leaves
// the menu open. The group entry opens the support address and closes the menu. Exit requests the
// desktop to quit.
TEST(TrayMenu, AboutSupportGroupAndExit) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Agent);
    d.Click(console, "标签_更多");
    d.Click(d.WindowOfForm(console::kTrayMenuWindow), "按钮_关于我们");
    const kit::Handle about = d.WindowOfForm(console::kAboutWindow);
    ASSERT_NE(about, 0);
    EXPECT_EQ(d.Text(about, "标签_关于我们_版本号"),
              d.state().settings.aboutPrefix + d.state().login.versionText);
    EXPECT_EQ(d.Text(about, "标签_首页信息_充值记录"), "致力为您打造有价值的使用体验!");
    d.Click(about, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(about));

    d.Click(console, "标签_更多");
    d.Click(d.WindowOfForm(console::kTrayMenuWindow), "按钮_设置选项");
    EXPECT_NE(d.WindowOfForm(console::kTrayMenuWindow), 0) << "settings does nothing yet";
    d.Click(d.WindowOfForm(console::kTrayMenuWindow), "按钮_加入Q群");
    EXPECT_EQ(d.OpenedAddresses(), std::vector<std::string>{d.state().settings.supportGroup});
    EXPECT_EQ(d.CountOfForm(console::kTrayMenuWindow), 0);

    d.Click(console, "标签_更多");
    d.Click(d.WindowOfForm(console::kTrayMenuWindow), "按钮_退出程序");
    EXPECT_TRUE(d.desktop().quitRequested());
}

}  // namespace
}  // namespace console_tests
