// The single-code generation dialog opened from the single-code page of either console: its
// checks (the 5-character codes take no prefix), the request with the developer's options, the
// replies, and a generation that shows the codes in the key view and the list at page 1.
#include "core/text_ops.h"
#include "single_code_fixture.h"
#include "standin/store.h"

namespace cards_tests {
namespace {

// Tests the single-code generation dialog in both consoles through SingleCodeCreateTest.
// OpenDialog opens the role's single-code page, clicks the add button and keeps the dialog in
// dialog_. Generate then picks a length, fills prefix, count and remark in that order, and clicks
// add. A failure reply queued beforehand keeps the dialog open, so one dialog can take several
// attempts. The tests check the local checks and their order, the fields of the request, the
// message for each reply, the codes shown after a success and the developer's tip panel.
constexpr const char* kPrefix = "编辑框_新增单码_自定义头";
constexpr const char* kCount = "编辑框_新增单码_数量";
constexpr const char* kRemark = "编辑框_新增单码_备注";
constexpr const char* kAdd = "按钮_添加";

class SingleCodeCreateTest : public SingleCodePageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // The dialog is found by a role-specific form name; dialog_ keeps it for Generate.
    kit::Handle OpenDialog() {
        OpenCodes(GetParam());
        d.Click(page_, "超级按钮_单码列表_新增单码");
        dialog_ = d.WindowOfForm(CodeForm("SingleCodeCreateDialog", GetParam()));
        EXPECT_NE(dialog_, 0);
        return dialog_;
    }
    std::vector<standin::RecordedRequest> Generations() { return d.RequestsFor(CodePages(role_).create); }
    void Generate(const std::string& length, const std::string& prefix, const std::string& count,
                  const std::string& remark = "") {
        d.Click(dialog_, "选择框_新增单码_" + length);
        d.Type(dialog_, kPrefix, prefix);
        d.Type(dialog_, kCount, count);
        d.Type(dialog_, kRemark, remark);
        d.Click(dialog_, kAdd);
    }
    kit::Handle dialog_ = 0;
};

TEST_P(SingleCodeCreateTest, ChecksRunInOrderAndA5CharacterCodeTakesNoPrefix) {
    const kit::Handle dialog = OpenDialog();
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "新增单码");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_新增单码_32位").checked());
    EXPECT_EQ(d.Ctl(dialog, "组合框_新增单码_卡密类型").selected(), 1);
    const std::string prefix = "自定义头超过限制或不为字母";
    const std::string count = "一次性生成卡密不能大于100张或小于1张";
    std::string chinese50;
    for (int i = 0; i < 50; ++i) chinese50 += "码";
    struct Case {
        std::string length, prefix, count, remark, toast;
    };
    // Prefix rules depend on the length: "abcde" is refused with 16 but taken with 32, and "1abc"
    // is refused with 32. A count of 0, 101 or an empty count is refused, while 100 and "12abc"
    // are sent as typed. Fifty remark characters pass and fifty-one are refused. The 16-character
    // case with count "0" shows the prefix check runs before the count check.
    const std::vector<Case> cases = {
        {"16位", "abcde", "1", "", prefix}, {"32位", "abcde", "1", "", ""},
        {"32位", "1abc", "1", "", prefix},  {"5位", "1abc", "1", "", ""},
        {"16位", "abcde", "0", "", prefix}, {"32位", "", "0", "", count},
        {"32位", "", "101", "", count},     {"32位", "", "", "", count},
        {"32位", "", "100", "", ""},        {"32位", "", "12abc", "", ""},
        {"32位", "", "1", chinese50, ""},   {"32位", "", "1", chinese50 + "码", "单码备注不能大于100字符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length + " \"" + c.prefix + "\" \"" + c.count + "\"");
        // Cases that pass the checks get a queued -102, so the dialog stays open for the next
        // case.
        if (c.toast.empty()) d.QueueReply(role_, CodePages(role_).create, "-102");
        const std::size_t sent = Generations().size();
        d.ClearToasts();
        Generate(c.length, c.prefix, c.count, c.remark);
        if (c.toast.empty()) {
            ASSERT_EQ(Generations().size(), sent + 1);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"生成单码失败,用户已在异地登录."});
            EXPECT_EQ(Generations().back().Value("amount"), c.count);
        } else {
            EXPECT_EQ(Generations().size(), sent);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast});
        }
        // With 5 characters even the refused "1abc" is accepted: the prefix box is emptied and
        // head is sent empty.
        if (c.length == "5位") {
            EXPECT_EQ(d.Text(dialog, kPrefix), "") << "the prefix box is emptied";
            EXPECT_EQ(Generations().back().Value("head"), "");
        }
    }
    // Clicking the already checked option does not uncheck it.
    d.Click(dialog, "选择框_新增单码_5位");  // the checked length stays checked
    EXPECT_TRUE(d.Ctl(dialog, "选择框_新增单码_5位").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_新增单码_32位").checked());
}

TEST_P(SingleCodeCreateTest, SendsTheDevelopersOptionsAndFreeTextEncoded) {
    const kit::Handle dialog = OpenDialog();
    const bool developer = GetParam() == Role::Developer;
    EXPECT_EQ(d.HasControl(dialog, "选择框_新增单码_付费生成"), developer);
    EXPECT_EQ(d.HasControl(dialog, "选择框_新增单码_生成激活"), developer);
    if (developer) {
        EXPECT_EQ(d.Text(dialog, "选择框_新增单码_生成激活"), "激活 注:生成后即有过期时间");
        d.Click(dialog, "选择框_新增单码_生成激活");
    }
    d.Select(dialog, "组合框_新增单码_卡密类型", 4);
    d.QueueReply(role_, CodePages(role_).create, "-101");
    Generate("16位", "Ab", "2", "备注 & 说明");
    ASSERT_EQ(Generations().size(), 1u);
    const standin::RecordedRequest r = Generations()[0];
    if (developer) {
        EXPECT_EQ(FieldNames(r), (std::vector<std::string>{"token", "number", "card", "length", "head",
                                                           "amount", "pay", "on", "remark"}));
        // pay is "0" because the paid option was left unchecked, and on is "1" because activation
        // was clicked.
        EXPECT_EQ(r.Value("pay"), "0");
        EXPECT_EQ(r.Value("on"), "1");
    } else {
        EXPECT_EQ(FieldNames(r), (std::vector<std::string>{"token", "number", "card", "length", "head",
                                                           "amount", "remark"}));
    }
    EXPECT_EQ(r.Value("card"), "4");
    // The 16-character choice is sent as length "2".
    EXPECT_EQ(r.Value("length"), "2");
    EXPECT_EQ(r.Value("head"), "Ab");
    EXPECT_EQ(r.Value("remark"), "备注 & 说明");
    // head, amount and remark are sent encoded.
    for (const char* key : {"head", "amount", "remark"}) EXPECT_TRUE(r.Field(key)->encoded) << key;
}

TEST_P(SingleCodeCreateTest, EachFailureReplyHasItsMessage) {
    const kit::Handle dialog = OpenDialog();
    const bool agent = GetParam() == Role::Agent;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "生成单码失败,用户提交数据非法或登录超时."},
        {"-102", "生成单码失败,用户已在异地登录."},
        {"-103", "生成单码失败,该用户不存在."},
        {"-104", agent ? "生成单码失败,用户程序不存在或存在异常." : "生成单码失败,用户程序不存在."},
        {"-105", "生成单码失败,已达到最大生成数量."},
        {"-106", "生成单码失败,当前钱包余额不足."},
        {"-107", agent ? "生成单码失败,没有购买此卡权限." : "生成单码失败,请重试"},
        {"", "生成单码失败,请重试"},
    };
    for (const auto& [reply, message] : cases) {
        d.QueueReply(role_, CodePages(role_).create, reply);
        d.ClearToasts();
        d.Click(dialog, kAdd);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{message}) << reply;
        EXPECT_TRUE(d.IsOpen(dialog));
    }
    EXPECT_EQ(d.Toasts().back().window, dialog);
    // Failure toasts are shown on the dialog, and its tip panel sits at y 272.
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 272);
}

TEST_P(SingleCodeCreateTest, NewCodesShowInTheKeyViewAndTheListShowsPage1) {
    OpenDialog();
    if (GetParam() == Role::Developer) {
        // Moving the developer to page 2 first makes the reset to page 1 visible; the click also
        // turns activation on.
        d.Click(page_, "按钮_单码列表_下一页");
        d.Click(dialog_, "选择框_新增单码_生成激活");
    }
    d.Select(dialog_, "组合框_新增单码_卡密类型", 3);  // 天卡
    Generate("5位", "", "4", "活动");
    EXPECT_FALSE(d.IsOpen(dialog_));
    const kit::Handle view = d.WindowOfForm(kKeyView);
    ASSERT_NE(view, 0);
    const std::vector<std::string> codes = core::SplitByDelimiter(d.Text(view, "编辑框_卡密"), "\r\n");
    ASSERT_EQ(codes.size(), 4u);
    for (const std::string& code : codes) EXPECT_EQ(code.size(), 5u);
    EXPECT_EQ(LastCodeListRequest().Value("page"), "1");
    // The first code in the key view is the first row of the list at page 1.
    EXPECT_EQ(CodeCell(1, 3), codes[0]);
    EXPECT_EQ(CodeCell(1, 5), "天卡");
    // Activated generation gives the codes an expiry at once; otherwise it starts at the first login.
    EXPECT_EQ(CodeCell(1, 7) == "-- / --", GetParam() == Role::Agent) << CodeCell(1, 7);
}

TEST_P(SingleCodeCreateTest, TheDevelopersHelpTipsShowOnThePanel) {
    const kit::Handle dialog = OpenDialog();
    if (GetParam() == Role::Agent) {
        EXPECT_FALSE(d.HasControl(dialog, "图片框EX_付费生成1"));
        return;
    }
    struct Case {
        std::string picture, tip;
    };
    for (const Case& c : std::vector<Case>{
             {"图片框EX_付费生成", "超过最大生成数后可勾选此选项来额外生成卡密."},
             {"图片框EX_付费生成1",
              "生成后即有到期时间,而不需要第一次登录后才激活,默认不勾选是第一次登录后再激活."}}) {
        d.Hover(dialog, c.picture);
        const kit::Control& panel = d.Ctl(dialog, "分组框_提示");
        EXPECT_TRUE(panel.visible());
        // The panel shows at the same place, x 39 and y 275, for both pictures.
        EXPECT_EQ(panel.rect().x, 39);
        EXPECT_EQ(panel.rect().y, 275);
        EXPECT_EQ(d.Text(dialog, "标签_提示"), c.tip);
        d.Leave(dialog, c.picture);
        EXPECT_FALSE(panel.visible());
    }
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, SingleCodeCreateTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace cards_tests
