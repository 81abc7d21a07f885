// The single-code data dialog (machine code, remark, data) and the details dialog, opened from the
// single-code page of either console against the stand-in.
#include "single_code_fixture.h"
#include "standin/store.h"

namespace cards_tests {
namespace {

// Control names in the data dialog: the three edit boxes for machine code, remark and data, and
// the button that saves them.
constexpr const char* kMachine = "编辑框_机器码";
constexpr const char* kRemark = "编辑框_用户备注";
constexpr const char* kData = "编辑框_用户数据";
constexpr const char* kSave = "按钮_编辑";

// Each test runs once per console role. The helpers click cells of the page that OpenCodes opened,
// so every test calls OpenCodes before using them.
class SingleCodeDataTest : public SingleCodePageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // Clicking the row's cell opens its dialog. The window is then looked up by a form name that
    // CodeForm makes role-specific. A zero handle means the dialog is not open, which the
    // load-failure test relies on.
    kit::Handle OpenFromRow(int row, int column, const std::string& form) {
        d.ClickCell(page_, kCodeList, row, column);
        return d.WindowOfForm(CodeForm(form, role_));
    }
    // Column 11 is the data cell and column 12 is the details cell. For example, OpenData(1)
    // clicks row 1, column 11.
    kit::Handle OpenData(int row) { return OpenFromRow(row, 11, "SingleCodeDataDialog"); }
    kit::Handle OpenDetails(int row) { return OpenFromRow(row, 12, "SingleCodeDetailsDialog"); }
    // Returns every save request sent for the current role's save page. Later checks take back()
    // as the latest one.
    std::vector<standin::RecordedRequest> Saves() { return d.RequestsFor(CodePages(role_).saveData); }
};

TEST_P(SingleCodeDataTest, ValuesSurviveASaveAndTheNextLoad) {
    OpenCodes(GetParam());
    // Column 3 holds the code. Both the load request and the save request must name exactly this
    // code.
    const std::string code = CodeCell(1, 3);
    const kit::Handle dialog = OpenData(1);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "单码数据");
    // Opening the dialog sends exactly one load, with three fields in this order. The number
    // "1001" is the software the page opened with.
    const auto loads = d.RequestsFor(CodePages(role_).loadData);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(FieldNames(loads[0]), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_EQ(loads[0].Value("number"), "1001");
    EXPECT_EQ(loads[0].Value("name"), code);
    EXPECT_TRUE(loads[0].Field("name")->encoded);

    // These values mix non-ASCII text with &, %, +, = and CR LF, all of which matter in a form
    // body. If a field went out unencoded, it would split or change in the recorded request.
    const std::string machine = "ABCDEF0123456789中文";
    const std::string remark = "备注 & 100% + 好";
    const std::string data = "a=1&b=2%3\r\n第二行";
    d.Type(dialog, kMachine, machine);
    d.Type(dialog, kRemark, remark);
    d.Type(dialog, kData, data);
    // Clearing first leaves only the save's own message in ToastTexts.
    d.ClearToasts();
    d.Click(dialog, kSave);
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(FieldNames(saves[0]),
              (std::vector<std::string>{"token", "number", "name", "code", "remark", "data"}));
    EXPECT_EQ(saves[0].Value("code"), machine);
    EXPECT_EQ(saves[0].Value("remark"), remark);
    EXPECT_EQ(saves[0].Value("data"), data);
    // The code name and all three user-supplied fields must be marked encoded. The token and
    // number fields are not checked.
    for (const char* key : {"name", "code", "remark", "data"})
        EXPECT_TRUE(saves[0].Field(key)->encoded) << key;
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"修改单码数据成功"});
    EXPECT_FALSE(d.IsOpen(dialog));

    // Reopening sends a fresh load, so matching texts show that the saved values came back from
    // the service and not from the old dialog.
    const kit::Handle again = OpenData(1);
    ASSERT_NE(again, 0);
    EXPECT_EQ(d.Text(again, kMachine), machine);
    EXPECT_EQ(d.Text(again, kRemark), remark);
    EXPECT_EQ(d.Text(again, kData), data);

    // All three empty are sent empty; the service decides (an empty machine code unbinds).
    d.Type(again, kMachine, "");
    d.Type(again, kRemark, "");
    d.Type(again, kData, "");
    d.Click(again, kSave);
    EXPECT_EQ(Saves().back().Value("code"), "");
    EXPECT_EQ(d.LastToast(), "修改单码数据成功");
}

TEST_P(SingleCodeDataTest, EachFailedSaveHasItsMessageAndKeepsTheInput) {
    OpenCodes(GetParam());
    const kit::Handle dialog = OpenData(1);
    ASSERT_NE(dialog, 0);
    d.Type(dialog, kRemark, "mine");
    // Reply -107 is the only one whose message depends on the console.
    const bool agent = GetParam() == Role::Agent;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "修改单码数据失败,提交数据不合法或登录已过期."},
        {"-102", "修改单码数据失败,该账户已在异地登录."},
        {"-103", "修改单码数据失败,程序不存在或请重试."},
        {"-104", "修改单码数据失败,单码数据长度不能大于200."},
        {"-105", "修改单码数据失败,单码机器码长度不能大于32小于16."},
        {"-106", "修改单码数据失败,单码备注长度不能大于100."},
        {"-107", agent ? "修改用户数据失败,当前没有修改用户数据权限." : "修改单码数据失败,请重试."},
        {"", "修改单码数据失败,请重试."},
    };
    // The same dialog stays open for every case. Each reply is queued just before its click, and
    // toasts are cleared so each message is checked on its own.
    for (const auto& [reply, message] : cases) {
        d.QueueReply(role_, CodePages(role_).saveData, reply);
        d.ClearToasts();
        d.Click(dialog, kSave);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{message}) << reply;
        EXPECT_TRUE(d.IsOpen(dialog));
        // The remark typed before the loop must survive every failed save.
        EXPECT_EQ(d.Text(dialog, kRemark), "mine");
    }
    // The tip group box of the page is expected at y = 251 after the failure toasts.
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 251);
    // The stand-in's limits give the same texts.
    d.Type(dialog, kMachine, "SHORT");
    d.Click(dialog, kSave);
    EXPECT_EQ(d.LastToast(), "修改单码数据失败,单码机器码长度不能大于32小于16.");
}

TEST_P(SingleCodeDataTest, ALoadThatGivesNoRecordClosesTheDialogSoNothingEmptyIsSaved) {
    OpenCodes(GetParam());
    const bool agent = GetParam() == Role::Agent;
    // Covers an error code, an empty reply, text that is not JSON, a JSON array instead of an
    // object, and -104.
    for (const char* reply : {"-101", "", "not json", "[\"a\"]", "-104"}) {
        SCOPED_TRACE(reply);
        d.QueueReply(role_, CodePages(role_).loadData, reply);
        d.ClearToasts();
        const kit::Handle dialog = OpenData(1);
        EXPECT_EQ(dialog, 0) << "the dialog closed itself";
        // Only the agent console reads -104 as a refused permission. The developer console shows
        // the generic read failure for it.
        const bool refused = agent && std::string(reply) == "-104";
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{refused ? "当前没有查看用户数据权限"
                                                                   : "单码数据读取失败,请重试."});
    }
    // No dialog in the loop stayed open long enough to save.
    EXPECT_TRUE(Saves().empty());
    // With agentMayReadData false, the store refuses the agent's load without a queued reply. The
    // developer console is not checked here.
    d.standin().service().store().With(
        [](standin::StoreData& data) { data.singleCodes.agentMayReadData = false; });
    if (agent) {
        EXPECT_EQ(OpenData(1), 0);
        EXPECT_EQ(d.LastToast(), "当前没有查看用户数据权限");
    }
}

TEST_P(SingleCodeDataTest, DetailsShowTheTimesWithMarksForWhatHasNotHappened) {
    OpenCodes(GetParam());
    const std::string code = CodeCell(1, 3);
    // The queued record has percent-encoded values. Activation, expiry, last login and IP are
    // empty strings.
    d.QueueReply(role_, CodePages(role_).details,
                 R"({"创建时间":"2024-01-02%2008%3A00%3A00","激活时间":"","过期时间":"","最近登录":"",)"
                 R"("登录IP":"","登录位置":"%B9%E3%D6%DD"})");
    const kit::Handle dialog = OpenDetails(1);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "单码详情");
    const auto asked = d.RequestsFor(CodePages(role_).details);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FieldNames(asked[0]), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_EQ(asked[0].Value("name"), code);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户名"), code);
    // %20 and %3A decode to a space and a colon.
    EXPECT_EQ(d.Text(dialog, "编辑框_创建时间"), "2024-01-02 08:00:00");
    // Empty activation, expiry and last-login times show the "-- / --" mark. An empty IP stays
    // empty.
    EXPECT_EQ(d.Text(dialog, "编辑框_激活时间"), "-- / --");
    EXPECT_EQ(d.Text(dialog, "编辑框_到期时间"), "-- / --");
    EXPECT_EQ(d.Text(dialog, "编辑框_最近登录"), "-- / --");
    EXPECT_EQ(d.Text(dialog, "编辑框_登录IP"), "");
    // The location arrives percent-encoded and must be shown decoded.
    EXPECT_EQ(d.Text(dialog, "编辑框_登录位置"), "广州");
    d.Click(dialog, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(dialog));

    // The stand-in's details of a code in use.
    const kit::Handle used = OpenDetails(1);
    ASSERT_NE(used, 0);
    EXPECT_FALSE(d.Text(used, "编辑框_创建时间").empty());

    // A bare code parses and shows only the code and the marks; no reply closes the dialog.
    d.QueueReply(role_, CodePages(role_).details, "-101");
    const kit::Handle bare = OpenDetails(1);
    ASSERT_NE(bare, 0);
    EXPECT_EQ(d.Text(bare, "编辑框_用户名"), code);
    EXPECT_EQ(d.Text(bare, "编辑框_到期时间"), "-- / --");
    // For the bare code, the creation time stays empty while the expiry gets the mark.
    EXPECT_EQ(d.Text(bare, "编辑框_创建时间"), "");
    d.Click(bare, "标签_关闭");
    d.Click(used, "标签_关闭");
    // An empty reply, unlike "-101", closes the dialog, so no handle is found.
    d.QueueReply(role_, CodePages(role_).details, "");
    EXPECT_EQ(OpenDetails(1), 0);
}

// Two instances, Developer and Agent, named by RoleName.
INSTANTIATE_TEST_SUITE_P(BothConsoles, SingleCodeDataTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace cards_tests
