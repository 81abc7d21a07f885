// The account's user name in the bodies of the account windows: free text, so percent-encoded.
// A name holding "&" and "=" must reach the service whole, not split into extra fields.
#include <gtest/gtest.h>

#include <functional>

#include "console/account_forms.h"
#include "console_test_helpers.h"
#include "standin/store.h"

namespace console_tests {
namespace {

// Split at "&" and "=", this name would reach the service as uname "dev" plus an extra field "x"
// holding "1"; the loop at the end checks for both outcomes.
constexpr const char* kDeveloperName = "dev&x=1";
// The agent's name holds the same two characters, so a split would leave an extra field "y", which
// the loop checks for as well.
constexpr const char* kAgentName = "agt&y=2";
constexpr const char* kPassword = "pass1234";

// Each instance owns its own driver and seeds its store in the constructor, so every body below
// starts from the same two accounts on a program of its own.
class NameField {
  public:
    NameField() {
        // Both accounts go into the standin store inside one With call, before any window starts,
        // so the logins in the helpers below can find them.
        d.standin().service().store().With([](standin::StoreData& data) {
            data.developer.accounts.push_back(
                {kDeveloperName, kPassword, "和等开发者", "dx@veskar.test", "1001", "dx@pay.test", 5000.0});
            data.agent.accounts.push_back(
                {kAgentName, kPassword, "和等代理", "ay@veskar.test", "1002", "ay@pay.test", 10.0});
        });
    }

    // Logs in with the account whose name holds "&" and "=", and opens an entry of its popup.
    kit::Handle OpenFromPopup(Role role, const char* entry, const std::string& form) {
        // The helper returns a handle, so it can only use EXPECT checks: gtest allows ASSERT only
        // in functions returning void. A failed login is therefore reported and the steps go on.
        const kit::Handle login = d.StartUp();
        d.Type(login, "编辑框_用户名", role == Role::Developer ? kDeveloperName : kAgentName);
        d.Type(login, "编辑框_密码", kPassword);
        d.Click(login, role == Role::Developer ? "超级按钮_开发者登录" : "超级按钮_代理者登录");
        const kit::Handle console = d.WindowOfForm(console::ConsoleFormName(role));
        EXPECT_NE(console, 0) << "the account did not log in";
        // Clicking the nickname label opens the role's account popup, named by TwinFormName; the
        // popup's entry then opens the dialog whose form name the caller passes in.
        d.Click(console, "标签_账户信息_用户昵称");
        d.Click(d.WindowOfForm(console::TwinFormName("AccountPopup", role)), entry);
        const kit::Handle dialog = d.WindowOfForm(form);
        EXPECT_NE(dialog, 0) << form;
        return dialog;
    }

    // Opens the password recovery and passes its first step for the developer account.
    kit::Handle RecoveryStepOne() {
        const kit::Handle login = d.StartUp();
        d.Click(login, "标签EX4");
        // On the login window, 标签EX4 opens the password recovery window, which is then found by
        // its form name.
        const kit::Handle window = d.WindowOfForm(console::kPasswordRecoveryWindow);
        d.Type(window, "编辑框_用户名", kDeveloperName);
        d.Type(window, "编辑框_邮箱", "dx@veskar.test");
        // The captcha is read from the window itself through CaptchaOn, so the step passes with
        // whatever code this start shows.
        d.Type(window, "编辑框_验证码", CaptchaOn(d, window));
        d.Click(window, "按钮_提交下一步");
        // The window is returned still open, so the second recovery step can go on in it.
        return window;
    }

    ConsoleDriver d;
};

// One account window under test. what names the case in failure output, page is the address whose
// requests are checked, and send drives the window until it posts its body; a null toast skips the
// toast check.
struct Body {
    const char* what;
    const char* page;
    std::string name;  // what the service must read as "uname"
    std::function<void(NameField&)> send;
    const char* toast;  // the service understood the whole name
};

TEST(LoginNameField, EveryAccountWindowSendsTheUserNamePercentEncodedAndWhole) {
    const Body bodies[] = {
        {"profile", "jlh6932y0c44s6u3", kDeveloperName,
         [](NameField& f) {
             const kit::Handle dialog =
                 f.OpenFromPopup(Role::Developer, "超级按钮_个人信息", "ProfileDialog.developer");
             f.d.Click(dialog, "按钮_保存");
         },
         "用户信息更新成功"},
        {"password change", "qk176cfdp1ir5d9p", kAgentName,
         [](NameField& f) {
             const kit::Handle dialog =
                 f.OpenFromPopup(Role::Agent, "超级按钮_修改密码", "PasswordChangeDialog.agent");
             f.d.Type(dialog, "编辑框_原密码", kPassword);
             f.d.Type(dialog, "编辑框_新密码", "fresh123");
             f.d.Type(dialog, "编辑框_确认密码", "fresh123");
             f.d.Click(dialog, "按钮_修改");
         },
         "新的密码修改成功."},
        {"wallet top-up", "yu21nt4wm0xk7p8v", kDeveloperName,
         [](NameField& f) {
             const kit::Handle dialog =
                 f.OpenFromPopup(Role::Developer, "按钮_账户信息_余额充值", "WalletTopUpDialog.developer");
             f.d.Type(dialog, "编辑框_充值金额", "10");
             f.d.Click(dialog, "按钮_充值");
             // The top-up ends by opening one payment page instead of a toast, so its body leaves
             // toast null and checks the opened address count here.
             EXPECT_EQ(f.d.OpenedAddresses().size(), 1u) << "the payment page opens";
         },
         nullptr},
        {"merchant level", "186damdfti96vx05", kDeveloperName,
         [](NameField& f) {
             const kit::Handle dialog =
                 f.OpenFromPopup(Role::Developer, "超级按钮_开通商户", "MerchantLevelDialog");
             f.d.Click(dialog, "按钮_开通");
         },
         "开通商户成功."},
        // Registration's own rule keeps a new name to letters and digits; the field is encoded all
        // the same.
        {"registration", "numbz0f5xlq3faz6", "newdev01",
         [](NameField& f) {
             const kit::Handle login = f.d.StartUp();
             f.d.Click(login, "标签EX2");
             const kit::Handle window = f.d.WindowOfForm(console::kRegistrationWindow);
             // Each box name is paired with its text; the captcha is read from this registration
             // window when the array is built.
             const std::pair<const char*, std::string> boxes[] = {
                 {"编辑框_用户名", "newdev01"},      {"编辑框_昵称", "新开发者"},
                 {"编辑框_密码", "secret12"},        {"编辑框_确认密码", "secret12"},
                 {"编辑框_邮箱", "new@veskar.test"}, {"编辑框_验证码", CaptchaOn(f.d, window)}};
             for (const auto& [box, text] : boxes) {
                 f.d.Type(window, box, text);
                 // After each box is typed, focus moves to the 选择框_阅读 checkbox, so every box is
                 // left once before the next one is filled.
                 f.d.Focus(window, "选择框_阅读");
             }
             // Ticking the checkbox is the last step before the submit button.
             f.d.Click(window, "选择框_阅读");
             f.d.Click(window, "按钮_提交注册");
         },
         "用户注册成功"},
        {"recovery, step 1", "hotycol92s5a2f9z", kDeveloperName, [](NameField& f) { f.RecoveryStepOne(); },
         "邮箱验证成功,系统已向该邮箱发送验证码,注意查看.."},
        {"recovery, step 2", "8v55f6fzlhtpck0y", kDeveloperName,
         [](NameField& f) {
             const kit::Handle window = f.RecoveryStepOne();
             // The code is the one the store kept under the developer name during step one, so
             // this step only works after RecoveryStepOne has run.
             const std::string code = f.d.standin().service().store().With(
                 [](standin::StoreData& data) { return data.account.recoveryCodes[kDeveloperName]; });
             f.d.Type(window, "编辑框_用户名1", kDeveloperName);
             f.d.Type(window, "编辑框_新密码", "fresh123");
             f.d.Type(window, "编辑框_邮箱验证码", code);
             f.d.Click(window, "按钮_修改新密码");
         },
         "新密码修改成功."},
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.what);
        // A fresh NameField per body gives each window its own driver and store, so requests from
        // one body are never counted for another.
        NameField f;
        body.send(f);
        const auto sent = f.d.RequestsFor(body.page);
        // The window must have sent at least one request to its page; only the last one, the body
        // sent by this case, is examined below.
        ASSERT_FALSE(sent.empty());
        const standin::FormField* name = sent.back().Field("uname");
        ASSERT_NE(name, nullptr);
        // The field must be flagged as sent percent-encoded, and its value must be the whole name,
        // e.g. "dev&x=1" and not "dev".
        EXPECT_TRUE(name->encoded);
        EXPECT_EQ(name->value, body.name);
        // Fields named x or y would show that the name was split at "&" and "="; for "newdev01"
        // these checks hold in any case.
        EXPECT_EQ(sent.back().Field("x"), nullptr);
        EXPECT_EQ(sent.back().Field("y"), nullptr);
        // Only bodies that end in a toast compare it; the top-up passes null.
        if (body.toast) EXPECT_EQ(f.d.LastToast(), body.toast);
    }
}

}  // namespace
}  // namespace console_tests
