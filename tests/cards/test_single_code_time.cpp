// Adding time to single codes: the one-code dialog opened by the "充值" cell of either console and
// the developer's batch dialog opened by "批量加时", against the stand-in.
#include "single_code_fixture.h"
#include "standin/store.h"

namespace cards_tests {
namespace {

// Control keys shared by the one-code time dialog and the batch time dialog.
constexpr const char* kAmount = "编辑框_操作数值";
constexpr const char* kSave = "按钮_编辑";

// Runs every TEST_P below once for each console role.
class SingleCodeTimeTest : public SingleCodePageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // Opening is done by clicking column 10 of the given list row. The dialog form name depends on
    // the role. If no dialog opens, the failure is recorded and 0 is returned.
    kit::Handle OpenTimeDialog(int row) {
        d.ClickCell(page_, kCodeList, row, 10);
        const kit::Handle dialog = d.WindowOfForm(CodeForm("SingleCodeTimeDialog", role_));
        EXPECT_NE(dialog, 0);
        return dialog;
    }
    // The requests recorded so far for the role's add-time page.
    std::vector<standin::RecordedRequest> TimeRequests() { return d.RequestsFor(CodePages(role_).addTime); }
    // The first row of an activated code that has not expired.
    int FirstRunningRow() {
        // Column 7 holds the expiry. A row counts as running when it shows a date rather than "--
        // / --" and its cell has no colour. Rows are 1-based, and 0 means none was found.
        for (int row = 1; row <= CodeRows(); ++row) {
            if (CodeCell(row, 7) != "-- / --" && d.Ctl(page_, kCodeList).CellColour(row, 7) == kit::kNoColour)
                return row;
        }
        return 0;
    }
};

// Picking item 2 of the program combo makes the request go to software 1002. Clicking the unit
// that is already checked keeps it checked, and checking another unit unchecks it. The 天 unit is
// sent as mode 3. The queued -101 reply keeps the dialog open and shows its message.
TEST_P(SingleCodeTimeTest, OpensWithMinutesAndZeroAndSendsTheChosenUnitAndAmount) {
    OpenCodes(GetParam());
    d.Select(page_, CodeCombo(role_, "程序名称"), 2);
    const std::string code = CodeCell(1, 3);
    const kit::Handle dialog = OpenTimeDialog(1);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "单码充值");
    EXPECT_EQ(d.Text(dialog, "编辑框_单码"), code);
    EXPECT_TRUE(d.Ctl(dialog, "选择框_分").checked());
    EXPECT_EQ(d.Text(dialog, kAmount), "0");

    d.Click(dialog, "选择框_分");  // the checked unit stays checked
    EXPECT_TRUE(d.Ctl(dialog, "选择框_分").checked());
    d.Click(dialog, "选择框_年");
    EXPECT_FALSE(d.Ctl(dialog, "选择框_分").checked());
    d.Click(dialog, "选择框_天");
    d.Type(dialog, kAmount, "30");
    d.QueueReply(role_, CodePages(role_).addTime, "-101");
    d.Click(dialog, kSave);
    const auto sent = TimeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // Only these five fields are sent, in this order, and the code is URL-encoded.
    EXPECT_EQ(FieldNames(sent[0]), (std::vector<std::string>{"token", "number", "name", "mode", "data"}));
    EXPECT_EQ(sent[0].Value("number"), "1002");
    EXPECT_EQ(sent[0].Value("name"), code);
    EXPECT_TRUE(sent[0].Field("name")->encoded);
    EXPECT_EQ(sent[0].Value("mode"), "3");
    EXPECT_EQ(sent[0].Value("data"), "30");
    EXPECT_EQ(d.LastToast(), "单码时间添加失败,数据提交不合法或登录已过期.");
    EXPECT_TRUE(d.IsOpen(dialog));
}

// The amount is read like a service integer. Leading spaces and a plus sign are skipped, digits
// are read up to the first non-digit (so "12abc" and "1.5" give 12 and 1), full-width digits
// count, leading zeros drop, and anything out of range clamps to the 32-bit limits.
TEST_P(SingleCodeTimeTest, TheAmountIsReadAsTheServicesIntegerAndSentAsDigits) {
    OpenCodes(GetParam());
    const kit::Handle dialog = OpenTimeDialog(1);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12abc", "12"},
        {"", "0"},
        {"abc", "0"},
        {"-3", "-3"},
        {"  +25", "25"},
        {"１２", "12"},  // full-width digits read as digits
        {"99999999999", "2147483647"},
        {"-99999999999", "-2147483648"},
        {"1.5", "1"},
        {"007", "7"},
    };
    for (const auto& [typed, sent] : cases) {
        d.Type(dialog, kAmount, typed);
        // Each case queues a failing reply so the dialog stays open for the next case.
        d.QueueReply(role_, CodePages(role_).addTime, "-103");
        d.Click(dialog, kSave);
        EXPECT_EQ(TimeRequests().back().Value("data"), sent) << "\"" << typed << "\"";
        EXPECT_EQ(d.LastToast(), "单码时间添加失败,程序不存在,请重试.");
    }
}

// -104 has a role-specific message only on the agent side. An empty reply gets the generic
// message. No failure reloads the list.
TEST_P(SingleCodeTimeTest, EachFailureReplyHasItsMessage) {
    OpenCodes(GetParam());
    const kit::Handle dialog = OpenTimeDialog(1);
    const bool agent = GetParam() == Role::Agent;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "单码时间添加失败,数据提交不合法或登录已过期."},
        {"-102", "单码时间添加失败,该账户已在异地登录."},
        {"-103", "单码时间添加失败,程序不存在,请重试."},
        {"-104", agent ? "单码时间添加失败,该单码没有激活." : "单码时间添加失败,请重试."},
        {"", "单码时间添加失败,请重试."},
    };
    const std::size_t loads = CodeListRequests().size();
    for (const auto& [reply, message] : cases) {
        d.QueueReply(role_, CodePages(role_).addTime, reply);
        d.ClearToasts();
        d.Click(dialog, kSave);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{message}) << reply;
        EXPECT_TRUE(d.IsOpen(dialog));
    }
    EXPECT_EQ(CodeListRequests().size(), loads);
    // The tip box sits at (39, 102) here, while the batch dialog puts it lower, at y 137.
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().x, 39);
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 102);
}

// The developer first moves to page 2 so the test can show that the reload keeps the page that was
// shown; the agent stays on page 1.
TEST_P(SingleCodeTimeTest, AddedTimeShowsInTheListAtTheShownPage) {
    OpenCodes(GetParam());
    if (GetParam() == Role::Developer) d.Click(page_, "按钮_单码列表_下一页");
    const int row = FirstRunningRow();
    ASSERT_NE(row, 0);
    const std::string code = CodeCell(row, 3);
    const std::string before = CodeCell(row, 7);
    const kit::Handle dialog = OpenTimeDialog(row);
    d.Click(dialog, "选择框_年");
    d.Type(dialog, kAmount, "1");
    d.ClearToasts();
    d.Click(dialog, kSave);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"单码时间添加成功."});
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(LastCodeListRequest().Value("page"), GetParam() == Role::Developer ? "2" : "1");
    ASSERT_EQ(CodeCell(row, 3), code);
    const std::string after = CodeCell(row, 7);
    // One year changes only the leading four digits, for example "2024-05-01 08:00:00" to
    // "2025-05-01 08:00:00".
    EXPECT_EQ(std::stoi(after.substr(0, 4)), std::stoi(before.substr(0, 4)) + 1) << before << " -> " << after;
    EXPECT_EQ(after.substr(4), before.substr(4));
}

// handOver is the text the next opened dialog reads when it opens. If that text does not parse,
// the dialog closes at once, and the time dialog sends nothing.
TEST_P(SingleCodeTimeTest, AHandOverThatDoesNotParseClosesTheDialog) {
    OpenCodes(GetParam());
    for (const char* text : {"", "not json", "{broken"}) {
        d.state().handOver = text;
        EXPECT_FALSE(d.IsOpen(d.Open(CodeForm("SingleCodeTimeDialog", role_), page_))) << text;
    }
    for (const char* form : {"SingleCodeDataDialog", "SingleCodeDetailsDialog"}) {
        d.state().handOver = "not json";
        EXPECT_FALSE(d.IsOpen(d.Open(CodeForm(form, role_), page_))) << form;
    }
    EXPECT_TRUE(TimeRequests().empty());
}

// Each instance is named after its role, so failures show which console they came from.
INSTANTIATE_TEST_SUITE_P(BothConsoles, SingleCodeTimeTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// --- the developer's batch ---

constexpr const char* kBatchForm = "SingleCodeBatchTimeDialog";
// Picker of the software the batch applies to; it holds three items and starts on item 1.
constexpr const char* kBatchPicker = "组合框_单码充值_程序范围";

// The defaults are 全部 scope, 分 unit and amount 0. Choosing 已过期 unchecks 全部 and is sent as range 2.
// 月 is sent as mode 5, and picker item 2 is sent as number 1002.
TEST_F(SingleCodePageTest, TheBatchSendsScopeUnitAndAmountForThePickedSoftware) {
    const kit::Handle page = OpenCodes(Role::Developer);
    d.Click(page, "超级按钮_单码列表_批量加时");
    const kit::Handle dialog = d.WindowOfForm(kBatchForm);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "单码批量充值");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_全部").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_分").checked());
    EXPECT_EQ(d.Text(dialog, kAmount), "0");
    EXPECT_EQ(d.Ctl(dialog, kBatchPicker).selected(), 1);
    EXPECT_EQ(d.Ctl(dialog, kBatchPicker).items().size(), 3u);

    d.Click(dialog, "选择框_已过期");
    EXPECT_FALSE(d.Ctl(dialog, "选择框_全部").checked());
    d.Click(dialog, "选择框_月");
    d.Type(dialog, kAmount, "2");
    d.Select(dialog, kBatchPicker, 2);
    d.QueueReply(Role::Developer, "79b8cjkm2kfrp6lv", "-102");
    d.Click(dialog, kSave);
    const auto sent = d.RequestsFor("79b8cjkm2kfrp6lv");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FieldNames(sent[0]), (std::vector<std::string>{"token", "number", "range", "mode", "data"}));
    EXPECT_EQ(sent[0].Value("number"), "1002");
    EXPECT_EQ(sent[0].Value("range"), "2");
    EXPECT_EQ(sent[0].Value("mode"), "5");
    EXPECT_EQ(sent[0].Value("data"), "2");
    EXPECT_EQ(d.LastToast(), "单码时间添加失败,该账户已在异地登录.");
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 137);

    // Unlike the agent's one-code dialog, the batch shows the generic retry message for -104.
    for (const auto& [reply, message] : std::vector<std::pair<std::string, std::string>>{
             {"-101", "单码时间添加失败,数据提交不合法或登录已过期."},
             {"-103", "单码时间添加失败,程序不存在,请重试."},
             {"-104", "单码时间添加失败,请重试."},
             {"", "单码时间添加失败,请重试."}}) {
        d.QueueReply(Role::Developer, "79b8cjkm2kfrp6lv", reply);
        d.Click(dialog, kSave);
        EXPECT_EQ(d.LastToast(), message) << reply;
        EXPECT_TRUE(d.IsOpen(dialog));
    }
}

// Adding 10 days to the expired scope, while page 2 is shown, closes the dialog and reloads page
// 2. Filtering the list by 已过期 (combo item 2) then finds no rows.
TEST_F(SingleCodePageTest, TheBatchRenewsTheExpiredCodesAndTheListReloadsItsShownPage) {
    const kit::Handle page = OpenCodes(Role::Developer);
    d.Click(page, "按钮_单码列表_下一页");
    d.Click(page, "超级按钮_单码列表_批量加时");
    const kit::Handle dialog = d.WindowOfForm(kBatchForm);
    d.Click(dialog, "选择框_已过期");
    d.Click(dialog, "选择框_天");
    d.Type(dialog, kAmount, "10");
    d.ClearToasts();
    d.Click(dialog, kSave);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"单码时间添加成功."});
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(LastCodeListRequest().Value("page"), "2");
    d.Select(page, CodeCombo(Role::Developer, "卡密状态"), 2);  // 已过期
    EXPECT_EQ(CodeRows(), 0) << "every expired code runs again";
}

}  // namespace
}  // namespace cards_tests
