// The registration and binding rules dialogs: load, change, save and load again; the checks in
// their order; every reply's message; the help tips; the binding rules' exclusive verification
// switches and their JSON body, byte for byte.
#include "core/json_object.h"
#include "software_fixture.h"

namespace software_tests {
namespace {

using software::kBindingRulesPages;
using software::kRegistrationRulesPages;

// Tests the registration and binding rules dialogs, each opened from a row of the software list
// through OpenRules, which opens the list first only when page_ is still unset. Opening a dialog
// posts a load with the token and software number, and the reply fills its boxes and choices. The
// save button runs the input checks before anything is posted. An accepted save shows a toast and
// closes the dialog, and opening it again loads the saved rules. Checked and TipShown read one
// box's state and whether the tip group is visible.
class RulesTest : public SoftwareTest {
  protected:
    kit::Handle OpenRules(int row, int column, const char* form) {
        if (!page_) OpenSoftwareList();
        return OpenFromRow(row, column, form);
    }
    bool Checked(kit::Handle dialog, const std::string& box) { return d.Ctl(dialog, box).checked(); }
    bool TipShown(kit::Handle dialog) { return d.Ctl(dialog, kToastGroup).visible(); }
};

// --- registration rules ---

constexpr const char* kCountBox = "编辑框_注册次数";
// Both boxes must hold plain digits, and the count is checked before the trial time.
constexpr const char* kTrialBox = "编辑框_试用时间";

TEST_F(RulesTest, RegistrationRulesLoadSaveAndComeBackOnTheNextOpen) {
    const kit::Handle dialog = OpenRules(1, kRegistrationColumn, software::kRegistrationRulesDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "注册配置");
    const auto load = LastSent(kRegistrationRulesPages.load);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(load.Value("number"), "1001");
    EXPECT_TRUE(Checked(dialog, "选择框_用户注册开启"));
    EXPECT_TRUE(Checked(dialog, "选择框_注册限制开启"));
    EXPECT_FALSE(Checked(dialog, "选择框_注册限制关闭"));
    EXPECT_TRUE(Checked(dialog, "选择框_限制时间每天"));
    EXPECT_EQ(d.Text(dialog, kCountBox), "3");
    EXPECT_EQ(d.Text(dialog, kTrialBox), "60");

    // 限制时间永久 is clicked twice, and a checked choice stays checked, as regtime=2 and the reopened
    // dialog confirm.
    d.Click(dialog, "选择框_用户注册关闭");
    d.Click(dialog, "选择框_注册限制关闭");
    d.Click(dialog, "选择框_限制时间永久");
    d.Click(dialog, "选择框_限制时间永久");
    d.Type(dialog, kCountBox, "0");
    d.Type(dialog, kTrialBox, "0");
    d.Click(dialog, "按钮_编辑配置");
    const auto save = LastSent(kRegistrationRulesPages.save);
    // enroll=0 and limit=0 come from the two 关闭 choices, regtime=2 comes from 永久, and both zero
    // boxes are sent as typed.
    EXPECT_EQ(save.rawBody, "token=" + d.state().login.token +
                                "&number=1001&enroll=0&limit=0&regtime=2&amount=0&tritime=0");
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"编辑配置成功."});
    EXPECT_FALSE(d.IsOpen(dialog));

    // Opening again posts a fresh load, so the boxes show what the save stored.
    const kit::Handle again = OpenRules(1, kRegistrationColumn, software::kRegistrationRulesDialog);
    EXPECT_TRUE(Checked(again, "选择框_用户注册关闭"));
    EXPECT_TRUE(Checked(again, "选择框_注册限制关闭"));
    EXPECT_TRUE(Checked(again, "选择框_限制时间永久"));
    EXPECT_EQ(d.Text(again, kCountBox), "0");
    EXPECT_EQ(d.Text(again, kTrialBox), "0");
}

TEST_F(RulesTest, RegistrationRulesCheckTheCountFirstAndGiveEveryRepliesMessage) {
    const kit::Handle dialog = OpenRules(1, kRegistrationColumn, software::kRegistrationRulesDialog);
    // The rows are in check order. Any count that is not plain digits is refused before the trial
    // is looked at: empty, a sign and a decimal all fail. The first row has both boxes bad and
    // still names the count. A trial with a leading space is refused as well.
    const struct {
        std::string count, trial, toast;
    } checks[] = {
        {"x", "y", "注册次数请输入数字"},           {"", "5", "注册次数请输入数字"},
        {"+1", "5", "注册次数请输入数字"},          {"1.0", "5", "注册次数请输入数字"},
        {"1", "", "试用时间请输入数字,单位(分钟)"}, {"1", " 5", "试用时间请输入数字,单位(分钟)"},
    };
    for (const auto& c : checks) {
        d.Type(dialog, kCountBox, c.count);
        d.Type(dialog, kTrialBox, c.trial);
        d.Click(dialog, "按钮_编辑配置");
        EXPECT_EQ(d.LastToast(), c.toast) << c.count << " / " << c.trial;
    }
    EXPECT_EQ(ToastPlace(dialog), std::make_pair(39, 147));
    // No refused check posts a save.
    EXPECT_TRUE(Sent(kRegistrationRulesPages.save).empty());

    d.Type(dialog, kCountBox, "2");
    // Without a queued reply, the service refuses a trial of 50000 with the same message as -104.
    d.Type(dialog, kTrialBox, "50000");
    d.Click(dialog, "按钮_编辑配置");
    EXPECT_EQ(d.LastToast(), "保存失败,用户试用时间已达到最大权限.") << "the stand-in's limit";
    for (const ReplyCase& c : std::vector<ReplyCase>{{"-101", "保存失败,提交数据不合法."},
                                                     {"-102", "保存失败,用户已在异地登录."},
                                                     {"-103", "保存失败,用户存在异常,请重试."},
                                                     {"-104", "保存失败,用户试用时间已达到最大权限."},
                                                     {"-105", "编辑配置失败,请重试."},
                                                     {"", "编辑配置失败,请重试."}}) {
        d.QueueReply(Role::Developer, kRegistrationRulesPages.save, c.reply);
        d.Click(dialog, "按钮_编辑配置");
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        ASSERT_TRUE(d.IsOpen(dialog));
        // A failed save keeps the dialog open and leaves the typed trial time in its box.
        EXPECT_EQ(d.Text(dialog, kTrialBox), "50000");
    }
}

TEST_F(RulesTest, RegistrationHelpTipsShowWhileThePointerIsOverTheirPictures) {
    const kit::Handle dialog = OpenRules(1, kRegistrationColumn, software::kRegistrationRulesDialog);
    const std::pair<const char*, const char*> tips[] = {
        {"图片框EX_用户注册", "开启后用户可注册,关闭后无法注册."},
        {"图片框EX_注册限制", "开启后限制用户注册次数,限制条件为时间范围和注册次数."},
        {"图片框EX_注册次数",
         "注册限制开启后有效,根据用户的IP或机器码来判断是否是同一个用户. 每天:单用户每天最多可注册的次数 "
         "永久:单用户永久最多可注册的次数."},
        {"图片框EX_试用时间",
         "用户第一次注册赠送的时间,单位是分钟.比如2018-1-01 12:00:00 试用时间为10分钟 "
         "那注册后到期时间就是2018-1-01 "
         "12:10:00"},
    };
    for (const auto& [picture, tip] : tips) {
        d.Hover(dialog, picture);
        EXPECT_TRUE(TipShown(dialog)) << picture;
        EXPECT_EQ(d.Text(dialog, "标签_提示"), tip);
        // Help tips show at (25, 147) at full fade 255, while check messages appear at (39, 147).
        // Leaving hides the group and sets the label's fade to 0.
        EXPECT_EQ(ToastPlace(dialog), std::make_pair(25, 147));
        EXPECT_EQ(d.Ctl(dialog, kToastGroup).fade(), 255);
        d.Leave(dialog, picture);
        EXPECT_FALSE(TipShown(dialog));
        EXPECT_EQ(d.Ctl(dialog, "标签_提示").fade(), 0);
    }
}

TEST_F(RulesTest, ALoadReplyThatIsNoRuleSetClosesTheDialogAndMissingMembersEmptyTheBoxes) {
    OpenSoftwareList();
    for (const std::string_view page : {kRegistrationRulesPages.load, kBindingRulesPages.load}) {
        const bool registration = page == kRegistrationRulesPages.load;
        const int column = registration ? kRegistrationColumn : kBindingColumn;
        const char* form = registration ? software::kRegistrationRulesDialog : software::kBindingRulesDialog;
        // For both dialogs, each of these replies stops the dialog from opening, so OpenFromRow
        // gives 0. None of them is a JSON object, and the empty body is among them.
        for (const char* reply : {"", "-101", "-102", "not json", "[1]"}) {
            d.QueueReply(Role::Developer, page, reply);
            // Toasts are cleared so that each pass sees only the toast its own reply caused.
            d.ClearToasts();
            EXPECT_EQ(OpenFromRow(1, column, form), 0) << reply;
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{registration ? "注册配置读取失败,请重试."
                                                                            : "绑机配置读取失败,请重试."});
        }
    }
    // A partial object still opens the dialog. enroll 0 checks 关闭, limit 7 matches no choice so
    // the form's default stays, and the missing count and trial members leave their boxes empty.
    d.QueueReply(Role::Developer, kRegistrationRulesPages.load, R"({"enroll":"0","limit":"7"})");
    const kit::Handle dialog = OpenFromRow(1, kRegistrationColumn, software::kRegistrationRulesDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(Checked(dialog, "选择框_用户注册关闭"));
    EXPECT_TRUE(Checked(dialog, "选择框_注册限制关闭")) << "an unknown value leaves the form's choice";
    EXPECT_TRUE(Checked(dialog, "选择框_限制时间每天"));
    EXPECT_EQ(d.Text(dialog, kCountBox), "");
    EXPECT_EQ(d.Text(dialog, kTrialBox), "");
}

// --- binding rules ---

constexpr const char* kMachineOn = "选择框_单码_机器码验证开启";
constexpr const char* kMachineOff = "选择框_单码_机器码验证关闭";
constexpr const char* kAddressOn = "选择框_单码_ip地址验证开启";
constexpr const char* kAddressOff = "选择框_单码_ip地址验证关闭";

// The save body's members in order, each name and value.
std::vector<std::pair<std::string, std::string>> Members(const standin::RecordedRequest& request) {
    // A body that does not parse fails the test here instead of at the caller.
    core::JsonObject body;
    EXPECT_TRUE(body.Parse(request.rawBody));
    std::vector<std::pair<std::string, std::string>> members;
    // MemberNames keeps the body's order, which the callers rely on: index 1 is number, 2 is dtest
    // and 7 is iptest.
    for (const std::string& name : body.MemberNames()) members.emplace_back(name, body.GetText(name));
    return members;
}

TEST_F(RulesTest, BindingRulesLoadAndSaveOneJsonBodyUnderTheSaveNames) {
    const kit::Handle dialog = OpenRules(1, kBindingColumn, software::kBindingRulesDialog);
    ASSERT_NE(dialog, 0);
    const auto load = LastSent(kBindingRulesPages.load);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number"}));
    EXPECT_TRUE(Checked(dialog, kMachineOn));
    EXPECT_TRUE(Checked(dialog, kAddressOff));
    EXPECT_TRUE(Checked(dialog, "选择框_单码_ip地址选项永久"));
    EXPECT_TRUE(Checked(dialog, "选择框_注册码_机器码重绑开启"));
    EXPECT_EQ(d.Text(dialog, "编辑框_单码_机器码重绑扣除"), "60");
    EXPECT_EQ(d.Text(dialog, "编辑框_注册码_机器码重绑次数"), "3");

    d.Type(dialog, "编辑框_单码_机器码免费次数", "3");
    d.Type(dialog, "编辑框_单码_机器码重绑次数", "3");
    d.Click(dialog, "选择框_注册码_机器码选项每天");
    d.Click(dialog, "按钮_编辑配置");
    const auto save = LastSent(kBindingRulesPages.save);
    const std::string token = d.state().login.token;
    // The save body is one JSON object rather than form fields, and every value in it is a string.
    // The three option members are sent as dpotion, ippotion and zpotion. ippotion 2 comes from
    // the loaded ip 永久 choice, and zpotion 1 comes from the 每天 box clicked above.
    EXPECT_EQ(save.rawBody, "{\"token\":\"" + token +
                                "\",\"number\":\"1001\",\"dtest\":\"1\",\"dpotion\":\"1\",\"dfree\":\"3\","
                                "\"dagain\":\"3\",\"ddeduct\":\"60\",\"iptest\":\"0\",\"ippotion\":\"2\","
                                "\"ipfree\":\"0\",\"ipagain\":\"0\",\"ipdeduct\":\"0\",\"ztest\":\"1\","
                                "\"zpotion\":\"1\",\"zallow\":\"1\",\"zfree\":\"1\",\"zagain\":\"3\","
                                "\"zdeduct\":\"120\"}");
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"编辑配置成功."});
    EXPECT_FALSE(d.IsOpen(dialog));

    const kit::Handle again = OpenRules(1, kBindingColumn, software::kBindingRulesDialog);
    EXPECT_EQ(d.Text(again, "编辑框_单码_机器码免费次数"), "3");
    EXPECT_TRUE(Checked(again, "选择框_注册码_机器码选项每天"));
}

TEST_F(RulesTest, BindingRulesFormDefaultsAndBothVerificationsOnAreKeptAsLoaded) {
    OpenSoftwareList();
    d.QueueReply(Role::Developer, kBindingRulesPages.load,
                 R"({"dtest":"1","iptest":"1","doption":"3","dfree":"1","dagain":"2","ddeduct":"0"})");
    const kit::Handle dialog = OpenFromRow(3, kBindingColumn, software::kBindingRulesDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(Checked(dialog, kMachineOn));
    EXPECT_TRUE(Checked(dialog, kAddressOn));
    EXPECT_TRUE(Checked(dialog, "选择框_单码_机器码选项每天")) << "every 每天 box is checked until loaded";
    EXPECT_TRUE(Checked(dialog, "选择框_注册码_机器码验证关闭")) << "every 关闭 box is checked until loaded";
    EXPECT_TRUE(Checked(dialog, "选择框_注册码_机器码重绑关闭"));
    EXPECT_EQ(d.Text(dialog, "编辑框_注册码_机器码免费次数"), "");
    // Every group's boxes must hold digits before the save passes its checks, so the boxes this
    // partial load left empty are filled with 0.
    for (const char* box :
         {"编辑框_单码_ip地址免费次数", "编辑框_单码_ip地址重绑次数", "编辑框_单码_ip地址重绑扣除",
          "编辑框_注册码_机器码免费次数", "编辑框_注册码_机器码重绑次数", "编辑框_注册码_机器码重绑扣除"})
        d.Type(dialog, box, "0");
    d.Click(dialog, "按钮_编辑配置");
    const auto members = Members(LastSent(kBindingRulesPages.save));
    // 1003 is the number of the software in the third row. dtest and iptest go out as 1, just as
    // they were loaded.
    ASSERT_EQ(members.size(), 18u);
    EXPECT_EQ(members[1], std::make_pair(std::string("number"), std::string("1003")));
    EXPECT_EQ(members[2].second, "1") << "dtest";
    EXPECT_EQ(members[7].second, "1") << "iptest";
}

TEST_F(RulesTest, TurningOneSingleCodeVerificationOnTurnsTheOtherOff) {
    const kit::Handle dialog = OpenRules(1, kBindingColumn, software::kBindingRulesDialog);
    // The order is machine on, machine off, address on, address off.
    const auto states = [&] {
        return std::vector<bool>{Checked(dialog, kMachineOn), Checked(dialog, kMachineOff),
                                 Checked(dialog, kAddressOn), Checked(dialog, kAddressOff)};
    };
    ASSERT_EQ(states(), (std::vector<bool>{true, false, false, true}));
    // Turning address verification on turns machine verification off and checks its 关闭 box.
    d.Click(dialog, kAddressOn);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, false}));
    d.Click(dialog, kAddressOn);  // clicking the checked box leaves it checked
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, false}));
    d.Click(dialog, kMachineOn);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
    d.Click(dialog, kMachineOff);  // a plain pair: the other binding stays as it is
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false, true}));
    d.Click(dialog, kMachineOff);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false, true}));
    // The registration code pair is separate: clicking its 关闭 leaves all four single-code boxes as
    // they were.
    d.Click(dialog, "选择框_注册码_机器码验证关闭");
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(Checked(dialog, "选择框_注册码_机器码验证关闭"));
    EXPECT_FALSE(Checked(dialog, "选择框_注册码_机器码验证开启"));
}

TEST_F(RulesTest, BindingRulesAreCheckedGroupByGroupInTheirOrder) {
    const kit::Handle dialog = OpenRules(1, kBindingColumn, software::kBindingRulesDialog);
    const std::string machine = "编辑框_单码_机器码", address = "编辑框_单码_ip地址",
                      code = "编辑框_注册码_机器码";
    const auto fill = [&](const std::string& group, const std::string& free, const std::string& again,
                          const std::string& deduct) {
        d.Type(dialog, group + "免费次数", free);
        d.Type(dialog, group + "重绑次数", again);
        d.Type(dialog, group + "重绑扣除", deduct);
    };
    const auto save = [&] {
        d.ClearToasts();
        d.Click(dialog, "按钮_编辑配置");
        return d.LastToast();
    };
    // First every group is checked for digits, in the order machine, address, code. Only after
    // that is each group's rebind count compared with its free count, in the same order.
    fill(machine, "3", "2", "x");
    fill(address, "", "1", "1");
    fill(code, "5", "1", "1");
    EXPECT_EQ(save(), "单码机器码配置内容只能为数字.");
    // Binding messages and tips both appear at (154, 210).
    EXPECT_EQ(ToastPlace(dialog), std::make_pair(154, 210));
    fill(machine, "3", "2", "1");
    EXPECT_EQ(save(), "单码ip地址配置内容只能为数字.") << "digits of every group before any comparison";
    fill(address, "2", "1", "1");
    d.Type(dialog, code + "重绑扣除", "-1");
    EXPECT_EQ(save(), "注册码机器码配置内容只能为数字.");
    d.Type(dialog, code + "重绑扣除", "1");
    // The machine group has free 3 and rebind 2, and 2 is less than 3, so it is refused.
    EXPECT_EQ(save(), "单码机器码重绑次数不能小于免费重绑次数.");
    fill(machine, "3", "3", "1");
    // The address group has free 2 and rebind 1.
    EXPECT_EQ(save(), "单码IP地址重绑次数不能小于免费重绑次数.");
    fill(address, "2", "10", "1");
    // The code group has free 5 and rebind 1. Once it reaches 5 below, every comparison passes.
    EXPECT_EQ(save(), "注册码机器码重绑次数不能小于免费重绑次数.");
    EXPECT_TRUE(Sent(kBindingRulesPages.save).empty());
    fill(code, "5", "5", "1");
    d.Click(dialog, "选择框_单码_机器码验证关闭");  // a verification that is off is still checked and sent
    EXPECT_EQ(save(), "编辑配置成功.");
}

TEST_F(RulesTest, EveryBindingSaveReplyGivesItsMessageAndTheTipsShowAtTheToastPlace) {
    const kit::Handle dialog = OpenRules(2, kBindingColumn, software::kBindingRulesDialog);
    // -100 has a message of its own. An empty reply gets the same toast as -104, and the dialog
    // stays open after each failure.
    for (const ReplyCase& c : std::vector<ReplyCase>{{"-100", "提交的参数格式错误,请重试."},
                                                     {"-101", "提交的数据不合法."},
                                                     {"-102", "编辑配置失败,该用户已在异地登录."},
                                                     {"-103", "编辑配置失败,该程序不存在."},
                                                     {"-104", "编辑配置失败,请重试."},
                                                     {"", "编辑配置失败,请重试."}}) {
        d.QueueReply(Role::Developer, kBindingRulesPages.save, c.reply);
        d.Click(dialog, "按钮_编辑配置");
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        ASSERT_TRUE(d.IsOpen(dialog));
    }
    const std::pair<const char*, const char*> tips[] = {
        {"图片框EX_免费次数", "设置程序免费重绑的次数 当设置为每天时,则按天计算."},
        {"图片框EX_免费次数1", "设置程序免费重绑的次数 当设置为每天时,则按天计算."},
        {"图片框EX_重绑扣除", "单位为分钟  当免费重绑次数用完后,将扣除用户到期时间."},
        {"图片框EX_重绑扣除1", "单位为分钟  当免费重绑次数用完后,将扣除用户到期时间."},
    };
    for (const auto& [picture, tip] : tips) {
        d.Hover(dialog, picture);
        EXPECT_TRUE(TipShown(dialog)) << picture;
        EXPECT_EQ(d.Text(dialog, "标签_提示"), tip);
        // The help tips use the same place as the check messages.
        EXPECT_EQ(ToastPlace(dialog), std::make_pair(154, 210));
        d.Leave(dialog, picture);
        EXPECT_FALSE(TipShown(dialog));
    }
}

TEST_F(RulesTest, TheStandInRefusesABindingBodyThatIsNoRuleSet) {
    const kit::Handle dialog = OpenRules(1, kBindingColumn, software::kBindingRulesDialog);
    // The queued -101 fails the dialog's own save, but the body it sent is still recorded for the
    // cases below.
    d.QueueReply(Role::Developer, kBindingRulesPages.save, "-101");
    d.Click(dialog, "按钮_编辑配置");
    const std::string sent = LastSent(kBindingRulesPages.save).rawBody;
    const auto answer = [&](const std::string& body) {
        // Posts a body straight to the service's binding save handler, bypassing the dialog, so
        // each case varies one part of the body the dialog sent.
        return d.standin().service().Handle(Role::Developer, kBindingRulesPages.save, body);
    };
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string body = sent;
        // from must occur in sent, since the found position is used directly.
        body.replace(body.find(from), from.size(), to);
        return body;
    };
    // Form fields instead of a JSON object give -100, the same as a missing member or a value that
    // is a number.
    EXPECT_EQ(answer("token=" + d.state().login.token + "&number=1001"), "-100");
    EXPECT_EQ(answer(replaced(",\"zdeduct\":\"120\"", "")), "-100") << "a member missing";
    EXPECT_EQ(answer(replaced("\"zdeduct\":\"120\"", "\"zdeduct\":120")), "-100") << "a number, not a text";
    // A software number that does not exist gives -103, and a wrong token gives -101.
    EXPECT_EQ(answer(replaced("\"number\":\"1001\"", "\"number\":\"1009\"")), "-103");
    EXPECT_EQ(answer(replaced(d.state().login.token, "x")), "-101");
    EXPECT_EQ(answer(replaced("\"dagain\":\"5\"", "\"dagain\":\"1\"")), "-101") << "fewer rebinds than free";
    EXPECT_EQ(answer(sent), "1");
}

}  // namespace
}  // namespace software_tests
