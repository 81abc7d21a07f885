// Registration and password recovery, from the login window and back, against the stand-in.
#include <gtest/gtest.h>

#include <set>

#include "console/captcha.h"
#include "console_test_helpers.h"
#include "standin/demo_data.h"

namespace console_tests {
namespace {

// Fixture that starts the program, clicks the login window's registration entry and records both
// window handles, so every test begins with the registration window open.
class Registration : public ::testing::Test {
  protected:
    void SetUp() override {
        login_ = d.StartUp();
        d.Click(login_, "标签EX2");
        window_ = d.WindowOfForm(console::kRegistrationWindow);
        // Stops the test if no window of the registration form exists, since every later step
        // addresses window_.
        ASSERT_NE(window_, 0);
    }
    // Types into a box and leaves it, which runs its check; the hint label's text.
    std::string Enter(const char* box, const std::string& text, const char* hint) {
        // Replaces the box's text with the given value.
        d.Type(window_, box, text);
        // Moving the focus elsewhere is what makes the typed box lose focus and run its check. The
        // nickname box hands focus to the user-name box and every other box hands it to the
        // nickname box, so the target is never the box just typed into.
        d.Focus(window_, "编辑框_昵称" == std::string(box) ? "编辑框_用户名" : "编辑框_昵称");
        return d.Text(window_, hint);
    }
    // Fills every box with a value that passes its check, reading the captcha off the window.
    // Ticking the agreement box is left to the caller.
    void FillValid(const std::string& user = "newdev01") {
        Enter("编辑框_用户名", user, "标签_用户名提示");
        Enter("编辑框_昵称", "新开发者", "标签_昵称提示");
        Enter("编辑框_密码", "secret12", "标签_密码提示");
        Enter("编辑框_确认密码", "secret12", "标签_确认密码提示");
        Enter("编辑框_邮箱", "New.Dev@Mail.example.net", "标签_邮箱提示");
        Enter("编辑框_验证码", CaptchaOn(d, window_), "标签_验证码提示");
    }
    ConsoleDriver d;
    // Handles start at 0, the value the tests compare against to mean no window.
    kit::Handle login_ = 0;
    kit::Handle window_ = 0;
};

// Registration hides the login window and is parented to it. Both the registration entry clicked
// again and the close label close it and bring the login window back.
TEST_F(Registration, TheLoginWindowHidesWhileItStandsAndComesBackByEitherWay) {
    EXPECT_FALSE(d.Win(login_).visible());
    EXPECT_EQ(d.Win(window_).parent(), login_);
    EXPECT_TRUE(d.Ctl(window_, "编辑框_密码").masked());
    d.Click(window_, "标签EX2");
    EXPECT_FALSE(d.IsOpen(window_));
    EXPECT_TRUE(d.Win(login_).visible());
    d.Click(login_, "标签EX2");
    // Looks the window up again, because the first registration window was closed.
    window_ = d.WindowOfForm(console::kRegistrationWindow);
    d.Click(window_, "标签_关闭");
    EXPECT_TRUE(d.Win(login_).visible());
}

// Cases for one box run from its first rule to its last. Each text passes the rules before the one
// it is meant to fail: "abc_de1" has 7 characters, so it clears the length rule and fails on the
// underscore.
TEST_F(Registration, EachBoxIsCheckedWhenItLosesTheFocusByItsRulesInOrder) {
    struct Case {
        const char* box;
        std::string text;
        const char* hint;
        const char* shown;
    };
    const Case cases[] = {
        {"编辑框_用户名", "", "标签_用户名提示", "用户名不能为空"},
        {"编辑框_用户名", "abc12", "标签_用户名提示", "用户名不要小于6位不要大于15位"},
        {"编辑框_用户名", "abc_de1", "标签_用户名提示", "用户名只能由字母、数字组成"},
        {"编辑框_用户名", "123456", "标签_用户名提示", "用户名不能全是数字"},
        {"编辑框_用户名", "1abcde", "标签_用户名提示", "用户名必须以字母开头"},
        {"编辑框_用户名", std::string("demodev2"), "标签_用户名提示", "通过"},
        {"编辑框_昵称", "", "标签_昵称提示", "昵称不能为空"},
        {"编辑框_昵称", "六个汉字昵称", "标签_昵称提示", "昵称长度不能大于10位"},
        {"编辑框_昵称", std::string(standin::kDemoDeveloperName), "标签_昵称提示",
         "这个昵称太抢手了,换一个吧~"},
        {"编辑框_昵称", "五个汉字呀", "标签_昵称提示", "通过"},
        {"编辑框_密码", "12345", "标签_密码提示", "密码长度不要小于6位不要大于16位"},
        {"编辑框_确认密码", "", "标签_确认密码提示", "确认密码不能为空"},
        {"编辑框_确认密码", "other1", "标签_确认密码提示", "密码不一致，请重新输入"},
        {"编辑框_邮箱", "", "标签_邮箱提示", "邮箱不能为空"},
        {"编辑框_邮箱", "a@b", "标签_邮箱提示", "邮箱格式不正确,请重新输入"},
        {"编辑框_邮箱", "DEMO_DEV@veskar.test", "标签_邮箱提示", "该邮箱已被注册"},
        {"编辑框_验证码", "", "标签_验证码提示", "请输入验证码"},
        {"编辑框_验证码", "????", "标签_验证码提示", "验证码输入不正确"},
    };
    // Streams the box and text, so a failing case can be told apart from the others.
    for (const Case& c : cases) EXPECT_EQ(Enter(c.box, c.text, c.hint), c.shown) << c.box << " " << c.text;
    // The captcha hint keeps the colour left by its last, failing case, and the nickname hint the
    // colour left by its passing case. So the two colours tell failure from success.
    EXPECT_EQ(d.Ctl(window_, "标签_验证码提示").textColour(), kit::Rgb(0xFF, 0x59, 0x59));
    EXPECT_EQ(d.Ctl(window_, "标签_昵称提示").textColour(), kit::Rgb(0x57, 0xC4, 0x3C));
    // Upper-cases the current captcha; a pass then shows that letter case is ignored.
    std::string upper = CaptchaOn(d, window_);
    // Casts to unsigned char before toupper, which the standard requires for bytes outside the
    // basic range.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Enter("编辑框_验证码", upper, "标签_验证码提示"), "通过")
        << "the case of letters does not count";
    // Entering the user-name box replaces its passing hint with the letters-and-digits reminder,
    // whatever it showed before.
    d.Focus(window_, "编辑框_用户名");
    EXPECT_EQ(d.Text(window_, "标签_用户名提示"), "用户名只能由字母、数字组成") << "the reminder on entry";
}

// Clicking the captcha picture draws a new code. The old entry is checked against it only when the
// digests differ, because a new draw can repeat the old code.
TEST_F(Registration, ANewCaptchaOnAClickAndTheOldEntryNoLongerPasses) {
    const std::string first = CaptchaOn(d, window_);
    ASSERT_EQ(first.size(), 4u);
    d.Click(window_, "图片框_验证码");
    const std::string second = CaptchaOn(d, window_);
    ASSERT_EQ(second.size(), 4u);
    if (console::CaptchaDigest(first) != console::CaptchaDigest(second)) {
        EXPECT_EQ(Enter("编辑框_验证码", first, "标签_验证码提示"), "验证码输入不正确");
    }
    EXPECT_EQ(Enter("编辑框_验证码", second, "标签_验证码提示"), "通过");
}

// Collects the canvas text commands of eight captchas, then clicks for a new one each time. Every
// drawn character must stay within the font size, angle and colour ranges. Across all characters,
// both weights, both slants and more than one angle must occur.
TEST_F(Registration, EachCaptchaCharacterIsDrawnInItsOwnRandomSizeWeightSlantTiltAndShadeOfRed) {
    std::vector<kit::CanvasCommand> texts;
    for (int captcha = 0; captcha < 8; ++captcha) {
        for (const kit::CanvasCommand& command : d.Ctl(window_, "画板1").canvas())
            if (command.op == kit::CanvasCommand::Op::Text) texts.push_back(command);
        d.Click(window_, "图片框_验证码");
    }
    // Eight captchas times four characters gives 32 text commands.
    ASSERT_EQ(texts.size(), 32u);
    std::set<bool> weights, slants;
    std::set<int> angles;
    for (const kit::CanvasCommand& text : texts) {
        EXPECT_GE(text.font.size, 15);
        EXPECT_LE(text.font.size, 20);
        EXPECT_GE(text.font.angle, 80);
        EXPECT_LE(text.font.angle, 100);
        EXPECT_GE(text.colour, 2u);
        EXPECT_LE(text.colour, 255u) << "red only";
        weights.insert(text.font.bold);
        slants.insert(text.font.italic);
        angles.insert(text.font.angle);
    }
    EXPECT_EQ(weights.size(), 2u) << "bold and plain characters both occur";
    EXPECT_EQ(slants.size(), 2u) << "italic and upright characters both occur";
    EXPECT_GT(angles.size(), 1u);
}

// Submits without the agreement, then with it but with empty boxes, then with every box valid.
// Success closes the window, shows the login window, and the new account can then log in to the
// developer console.
TEST_F(Registration, SubmitNeedsTheAgreementAndEveryCheckPassedThenTheNewAccountCanLogIn) {
    d.Click(window_, "按钮_提交注册");
    EXPECT_EQ(d.LastToast(), "请先同意服务条款");
    d.Click(window_, "选择框_阅读");
    d.Click(window_, "按钮_提交注册");
    EXPECT_EQ(d.LastToast(), "提交注册信息不达标,请检查.");
    FillValid();
    // Clears recorded requests so the lookup below sees only the submit's request.
    d.ClearRequests();
    d.Click(window_, "按钮_提交注册");
    EXPECT_EQ(d.LastToast(), "用户注册成功");
    const auto sent = d.RequestsFor("numbz0f5xlq3faz6");
    ASSERT_EQ(sent.size(), 1u);
    // The first field is the user name rather than a session token, since nobody is logged in.
    EXPECT_EQ(sent[0].fields.front().key, "uname") << "no token before a login";
    EXPECT_EQ(sent[0].Value("name"), "新开发者");
    EXPECT_EQ(sent[0].Value("amil"), "New.Dev@Mail.example.net");
    EXPECT_FALSE(d.IsOpen(window_));
    EXPECT_TRUE(d.Win(login_).visible());

    d.Type(login_, "编辑框_用户名", "newdev01");
    d.Type(login_, "编辑框_密码", "secret12");
    d.Click(login_, "超级按钮_开发者登录");
    // Runs the login's queued work before looking for the console window.
    d.Drain();
    EXPECT_NE(d.WindowOfForm(console::ConsoleFormName(Role::Developer)), 0)
        << "the registered account logs in";
}

// Each queued reply code maps to its own toast. The window stays open after every failure, so the
// same filled form is submitted again; an empty reply gets the general failure message.
TEST_F(Registration, EachSubmitReplyHasItsMessageAndKeepsTheWindow) {
    d.Click(window_, "选择框_阅读");
    FillValid();
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "用户名必须以字母开头"}, {"-102", "用户已存在"},  {"-103", "昵称已存在"},
        {"-104", "用户邮箱重复"},         {"", "注册失败,请重试"},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, "numbz0f5xlq3faz6", reply);
        d.Click(window_, "按钮_提交注册");
        EXPECT_EQ(d.LastToast(), message);
        EXPECT_TRUE(d.IsOpen(window_));
    }
    // The two agreement labels open the service page and the privacy page under the configured web
    // site, in click order.
    d.Click(window_, "标签_协议1");
    d.Click(window_, "标签_协议2");
    EXPECT_EQ(d.OpenedAddresses(), (std::vector<std::string>{d.state().settings.webSite + "service.html",
                                                             d.state().settings.webSite + "Privacy.html"}));
}

// --- password recovery ---

TEST(PasswordRecovery, TwoStepsSetANewPasswordWithTheMailedCode) {
    // Step one checks the user name, the e-mail and the captcha, and then the server's account
    // lookup. Step two checks the new password and the mailed code, and success returns to the
    // login window, where the new password logs in.
    ConsoleDriver d;
    const kit::Handle login = d.StartUp();
    d.Click(login, "标签EX4");
    const kit::Handle window = d.WindowOfForm(console::kPasswordRecoveryWindow);
    ASSERT_NE(window, 0);
    EXPECT_FALSE(d.Win(login).visible());
    // At first only step-one boxes are on screen; the new-password box appears once step one
    // passes.
    EXPECT_TRUE(d.Win(window).ShownOnScreen("编辑框_邮箱"));
    EXPECT_FALSE(d.Win(window).ShownOnScreen("编辑框_新密码"));

    struct Step1 {
        const char* user;
        const char* email;
        bool captchaRight;
        const char* message;
    };
    // Local rules come first: user name, e-mail presence and format, then the captcha. Only the
    // last two cases give the right captcha, so only they reach the server's e-mail and account
    // checks.
    const Step1 checks[] = {
        {"", "", false, "用户名不能为空."},
        {"abcde", "", false, "用户名不要小于6位不要大于15位."},
        {"1234567", "", false, "用户名不能全是数字."},
        {"1abcdef", "", false, "用户名必须以字母开头."},
        {"demo_dev", "", false, "注册邮箱不能为空."},
        {"demo_dev", "a@nodot", false, "邮箱格式不正确,请重新输入."},
        {"demo_dev", "demo_dev@veskar.test", false, "验证码输入不正确."},
        {"demo_dev", "other@veskar.test", true, "当前用户邮箱与注册时的邮箱不符."},
        {"nobody1", "demo_dev@veskar.test", true, "当前用户不存在."},
    };
    for (const Step1& c : checks) {
        d.Type(window, "编辑框_用户名", c.user);
        d.Type(window, "编辑框_邮箱", c.email);
        d.Type(window, "编辑框_验证码", c.captchaRight ? CaptchaOn(d, window) : "");
        d.Click(window, "按钮_提交下一步");
        EXPECT_EQ(d.LastToast(), c.message) << c.user << " " << c.email;
    }
    d.Type(window, "编辑框_用户名", "demo_dev");
    // An upper-case form of the registered address passes, so this comparison ignores case.
    d.Type(window, "编辑框_邮箱", "DEMO_DEV@veskar.test");
    d.Type(window, "编辑框_验证码", CaptchaOn(d, window));
    d.Click(window, "按钮_提交下一步");
    EXPECT_EQ(d.LastToast(), "邮箱验证成功,系统已向该邮箱发送验证码,注意查看..");
    EXPECT_TRUE(d.Win(window).ShownOnScreen("编辑框_新密码"));
    // Step two has its own user-name box, which starts empty.
    EXPECT_EQ(d.Text(window, "编辑框_用户名1"), "") << "typed again in step 2";
    const auto mailed = d.RequestsFor("hotycol92s5a2f9z");
    EXPECT_EQ(mailed.back().fields.front().key, "uname");
    // Reads the code the server stored for the account, the one the mail would carry.
    const std::string code = d.standin().service().store().With(
        [](standin::StoreData& data) { return data.account.recoveryCodes["demo_dev"]; });

    d.Type(window, "编辑框_用户名1", "demo_dev");
    d.Type(window, "编辑框_新密码", "12345");
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "密码长度不要小于6位不要大于16位.");
    d.Type(window, "编辑框_新密码", "fresh123");
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "邮箱验证码不能为空.");
    // A wrong code is refused. The next submit keeps the same code but gets a queued reply, so it
    // is reported as expired instead.
    d.Type(window, "编辑框_邮箱验证码", "000000x");
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "当前邮箱验证码不正确.");
    // Queues the reply for the next change-password submit, which the console shows as an expired
    // code.
    d.QueueReply(Role::Developer, "8v55f6fzlhtpck0y", "-102");
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "当前邮箱验证码已过期.");
    d.Type(window, "编辑框_邮箱验证码", code);
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "新密码修改成功.");
    EXPECT_FALSE(d.IsOpen(window));
    EXPECT_TRUE(d.Win(login).visible());

    d.Type(login, "编辑框_用户名", "demo_dev");
    d.Type(login, "编辑框_密码", "fresh123");
    d.Click(login, "超级按钮_开发者登录");
    d.Drain();
    EXPECT_NE(d.WindowOfForm(console::ConsoleFormName(Role::Developer)), 0);
}

// Step two sends the name typed into its own box, not the name step one checked, and its local
// checks run on that box.
TEST(PasswordRecovery, StepTwoSendsTheUserNameItChecked) {
    ConsoleDriver d;
    d.Click(d.StartUp(), "标签EX4");
    const kit::Handle window = d.WindowOfForm(console::kPasswordRecoveryWindow);
    d.Type(window, "编辑框_用户名", "demo_dev");
    d.Type(window, "编辑框_邮箱", "demo_dev@veskar.test");
    d.Type(window, "编辑框_验证码", CaptchaOn(d, window));
    d.Click(window, "按钮_提交下一步");
    ASSERT_TRUE(d.Win(window).ShownOnScreen("编辑框_新密码"));
    const std::string code = d.standin().service().store().With(
        [](standin::StoreData& data) { return data.account.recoveryCodes["demo_dev"]; });

    d.Type(window, "编辑框_用户名1", "nobody99");  // passes the step's checks, names no account
    d.Type(window, "编辑框_新密码", "fresh123");
    d.Type(window, "编辑框_邮箱验证码", code);
    d.Click(window, "按钮_修改新密码");
    // The request carries the step-two name even though step one verified a different account.
    EXPECT_EQ(d.RequestsFor("8v55f6fzlhtpck0y").back().Value("uname"), "nobody99");
    EXPECT_EQ(d.LastToast(), "当前用户不存在.");
    EXPECT_TRUE(d.IsOpen(window));

    // An all-digit name in the step-two box fails the local rule before any request is sent.
    d.Type(window, "编辑框_用户名1", "123456789");
    d.Click(window, "按钮_修改新密码");
    EXPECT_EQ(d.LastToast(), "用户名不能全是数字.") << "what is checked is the step's own box";
}

}  // namespace
}  // namespace console_tests
