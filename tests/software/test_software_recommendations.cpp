// The recommendation rewards page and its rule dialog: nine rows of the picked software's rules from
// one JSON object, the coloured state cell, a reply that is no JSON object leaving the rows, the
// hand-over to the dialog, whole-number rewards, every reply's message and the reload after a save.
#include "core/json_object.h"
#include "software_fixture.h"

namespace software_tests {
namespace {

using software::kRecommendationPages;

// Drives the recommendation rules page through its controls and checks what it posts and what it
// shows. RuleCell and OpenRule act on the fixture's page_ rather than on a returned handle, so
// they only work after OpenRules has opened the page. A test queues a reply for a page before the
// click that fetches it, and reads back what was posted with LastSent and Sent. The dialog test
// follows one row from the grid into the rule dialog through the hand-over record, then back into
// the grid once a save has made the page fetch the list a second time.
constexpr const char* kRules = "超级列表框_推荐列表";
constexpr const char* kPicker = "组合框_推荐列表_程序名称";
constexpr const char* kRefresh = "超级按钮_推荐列表_刷新列表";
constexpr const char* kReferrer = "编辑框_推荐人赠送";
constexpr const char* kPayer = "编辑框_充值人赠送";
// The state cell of a rule that is off is painted in this colour, while a rule that is on keeps
// kit::kNoColour.
constexpr kit::Colour kOffColour = 0x6D6DFE;  // RGB (254, 109, 109)

class RecommendationTest : public SoftwareTest {
  protected:
    kit::Handle OpenRules() { return OpenPage("推荐列表"); }
    // Cell indices are one-based while the vectors from Rows are zero-based, so RuleCell(5, 7)
    // reads rows[4][6], the state column.
    std::string RuleCell(int row, int column) { return d.Ctl(page_, kRules).Cell(row, column); }
    // Column 8 is the edit cell. A zero handle means no dialog opened, which is why callers assert
    // it is non-zero.
    kit::Handle OpenRule(int row) {
        d.ClickCell(page_, kRules, row, 8);
        return d.WindowOfForm(software::kRecommendationRuleDialog);
    }
};

TEST_F(RecommendationTest, ThePageShowsOneRowPerCardTypeOfThePickedSoftware) {
    const kit::Handle page = OpenRules();
    EXPECT_EQ(d.Win(page).title(), "推荐列表");
    // The load posts only the token and the software number. Software 1001 is the one the picker
    // starts on.
    const auto request = LastSent(kRecommendationPages.rules);
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(request.Value("number"), "1001");
    std::vector<std::string> titles;
    for (const auto& column : d.Ctl(page, kRules).columns()) titles.push_back(column.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"序号", "程序名称", "卡类", "推荐人奖励(分钟)",
                                                "充值人奖励(分钟)", "充值方式", "状态", ""}));
    const auto rows = d.Rows(page, kRules);
    // There are nine rows, one for each card type. The partial reply in the next test still yields
    // nine rows.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", "月卡", "1440", "720", "首充赠送",
                                                 "开启", "编辑"}));
    EXPECT_EQ(rows[1][5], "每次赠送");
    EXPECT_EQ(rows[8][2], "终身卡");
    EXPECT_EQ(d.Ctl(page, kRules).CellColour(1, 7), kit::kNoColour) << "a rule that is on keeps the colour";
    EXPECT_EQ(d.Ctl(page, kRules).CellColour(5, 7), kOffColour);
    EXPECT_EQ(RuleCell(5, 7), "关闭");

    // Picking another software fetches the rules again with that software's number. Picker index 2
    // gives 1002, while index 1, used in a later test, gives 1001.
    d.Select(page, kPicker, 2);
    EXPECT_EQ(LastSent(kRecommendationPages.rules).Value("number"), "1002");
    EXPECT_EQ(RuleCell(1, 2), "演示卡密工具");
}

TEST_F(RecommendationTest, MissingMembersAndUnknownCodesShowEmptyCellsAndANonObjectChangesNothing) {
    const kit::Handle page = OpenRules();
    // This reply holds only two card types. For 月卡, 充值方式 3 and 状态 2 are codes the page does not
    // map, so those cells stay empty. For 周卡, code 2 shows as 每次赠送 and state 0 shows as 关闭. Card
    // types missing from the reply, such as 天卡, get empty cells.
    d.QueueReply(Role::Developer, kRecommendationPages.rules,
                 R"({"月卡":{"名称":"甲","推荐人":"5","充值人":"6","充值方式":"3","状态":"2"},)"
                 R"("周卡":{"充值方式":"2","状态":"0"}})");
    d.Click(page, kRefresh);
    const auto rows = d.Rows(page, kRules);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "甲", "月卡", "5", "6", "", "", "编辑"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "", "周卡", "", "", "每次赠送", "关闭", "编辑"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"3", "", "天卡", "", "", "", "", "编辑"}));
    // Cell (1,7) belongs to 月卡, whose unknown state leaves it uncoloured. Cell (2,7) belongs to
    // 周卡, whose state 0 is off and so gets the off colour.
    EXPECT_EQ(d.Ctl(page, kRules).CellColour(1, 7), kit::kNoColour);
    EXPECT_EQ(d.Ctl(page, kRules).CellColour(2, 7), kOffColour);

    // None of these replies is a JSON object: an error code, an empty body, a bare number, an
    // array and markup. The grid must keep the rows from the previous reply instead of clearing
    // them.
    for (const char* reply : {"-101", "", "1", "[1,2]", "<html></html>"}) {
        d.QueueReply(Role::Developer, kRecommendationPages.rules, reply);
        d.Click(page, kRefresh);
        EXPECT_EQ(d.Rows(page, kRules), rows) << reply;
    }
}

TEST_F(RecommendationTest, TheRuleDialogGetsTheRowAndSavesWholeNumbersThenTheListReloads) {
    const kit::Handle page = OpenRules();
    d.Select(page, kPicker, 1);
    const kit::Handle dialog = OpenRule(2);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Win(dialog).parent(), page);
    core::JsonObject record;
    // The page hands the clicked row to the dialog as JSON text with members in this order. For
    // the second row, 周卡, 卡类 is "2", and 充值方式 keeps its display text instead of a code.
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.MemberNames(),
              (std::vector<std::string>{"程序编号", "卡类", "推荐人", "充值人", "充值方式", "状态"}));
    EXPECT_EQ(record.GetText("卡类"), "2");
    EXPECT_EQ(record.GetText("充值方式"), "每次赠送");
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "推荐编辑");
    EXPECT_EQ(d.Text(dialog, kReferrer), "300");
    EXPECT_EQ(d.Text(dialog, kPayer), "120");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_每次赠送").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_首充赠送").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_开启").checked());

    // Rewards are reduced to whole numbers before sending: "30分钟" goes out as refe=30, and "分钟",
    // which has no digits, goes out as rech=0.
    d.Type(dialog, kReferrer, "30分钟");
    d.Type(dialog, kPayer, "分钟");
    d.Click(dialog, "选择框_首充赠送");
    d.Click(dialog, "选择框_关闭");
    d.Click(dialog, "按钮_编辑");
    const auto save = LastSent(kRecommendationPages.save);
    // mode=1 and state=0 come from the 首充赠送 and 关闭 boxes clicked above, and card=2 matches the
    // hand-over's 卡类.
    EXPECT_EQ(save.rawBody,
              "token=" + d.state().login.token + "&number=1001&card=2&refe=30&rech=0&mode=1&state=0");
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"规则编辑成功"});
    EXPECT_FALSE(d.IsOpen(dialog));
    // A successful save closes the dialog and makes the page fetch the rules again, so this is the
    // second load. Grid row index 1 then shows the saved values.
    EXPECT_EQ(Sent(kRecommendationPages.rules).size(), 2u);
    EXPECT_EQ(d.Rows(page, kRules)[1],
              (std::vector<std::string>{"2", "演示网络验证", "周卡", "30", "0", "首充赠送", "关闭", "编辑"}));
}

TEST_F(RecommendationTest, ARowWithoutModeOrStateOpensWithTheFormsChoicesAndSendsThem) {
    const kit::Handle page = OpenRules();
    // This row has no 充值方式 or 状态, so the dialog opens with the form's own choices, 首充赠送 and 关闭.
    // Those are sent as mode=1 and state=0, and the empty 推荐人 is sent as 0.
    d.QueueReply(Role::Developer, kRecommendationPages.rules, R"({"月卡":{"推荐人":"","充值人":"7"}})");
    d.Click(page, kRefresh);
    const kit::Handle dialog = OpenRule(1);
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(d.Ctl(dialog, "选择框_首充赠送").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_关闭").checked());
    d.Click(dialog, "按钮_编辑");
    const auto save = LastSent(kRecommendationPages.save);
    EXPECT_EQ(save.Value("refe"), "0");
    EXPECT_EQ(save.Value("rech"), "7");
    EXPECT_EQ(save.Value("mode"), "1");
    EXPECT_EQ(save.Value("state"), "0");
}

TEST_F(RecommendationTest, EverySaveReplyGivesItsMessageAndTheTipsShowWithoutFading) {
    OpenRules();
    const kit::Handle dialog = OpenRule(3);
    // Each error code gives its own toast, and an empty reply gets the same toast as -105. All of
    // them appear at the same place, and the dialog stays open for another try.
    for (const ReplyCase& c : std::vector<ReplyCase>{{"-101", "规则编辑失败,当前提交数据不合法."},
                                                     {"-102", "规则编辑失败,该账户已在异地登录."},
                                                     {"-103", "规则编辑失败,该程序不存在."},
                                                     {"-104", "规则编辑失败,该程序规则不存在,请重试."},
                                                     {"-105", "规则编辑失败,请重试."},
                                                     {"", "规则编辑失败,请重试."}}) {
        d.QueueReply(Role::Developer, kRecommendationPages.save, c.reply);
        d.Click(dialog, "按钮_编辑");
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        EXPECT_EQ(ToastPlace(dialog), std::make_pair(39, 127));
        ASSERT_TRUE(d.IsOpen(dialog));
    }
    const std::pair<const char*, const char*> tips[] = {
        {"图片框EX_推荐人", "用户充值后,推荐人奖励的时间  单位为 分钟"},
        {"图片框EX_充值人", "用户充值后,用户自己奖励的时间  单位为 分钟"},
        {"图片框EX_奖励方式",
         "每次赠送 用户每次充值如果有推荐人都进行赠送   首充赠送 用户只有在第一次充值时进行赠送       "},
    };
    for (const auto& [picture, tip] : tips) {
        // The tip appears without any time passing on the clock. Leaving the picture hides the
        // group and leaves its fade at 0.
        const std::int64_t before = d.clock().NowMs();
        d.Hover(dialog, picture);
        EXPECT_EQ(d.clock().NowMs(), before);
        EXPECT_TRUE(d.Ctl(dialog, kToastGroup).visible());
        EXPECT_EQ(d.Text(dialog, "标签_提示"), tip);
        EXPECT_EQ(ToastPlace(dialog), std::make_pair(39, 127));
        d.Leave(dialog, picture);
        EXPECT_FALSE(d.Ctl(dialog, kToastGroup).visible());
        EXPECT_EQ(d.Ctl(dialog, kToastGroup).fade(), 0);
    }
    // A hand-over that is not a JSON record stops the dialog from staying open.
    d.state().handOver = "-101";
    EXPECT_FALSE(d.IsOpen(d.Open(software::kRecommendationRuleDialog, page_)));
}

}  // namespace
}  // namespace software_tests
