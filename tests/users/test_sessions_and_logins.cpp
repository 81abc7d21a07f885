// The online-session page with its forced log-outs, and the login log.
#include "users/users_forms.h"
#include "users_fixture.h"

namespace users_tests {
namespace {

// Control names of the session page, shared by the tests below.
constexpr const char* kSessions = "超级列表框_在线列表";
constexpr const char* kSessionPicker = "组合框_在线列表_程序名称";
constexpr const char* kSessionType = "组合框_在线列表_用户类型";
constexpr const char* kSessionKeyword = "编辑框_在线列表_搜索关键字";
constexpr const char* kLogOutAll = "超级按钮_在线列表_全部下线";
constexpr const char* kLogins = "超级列表框_登录日志";

class SessionTest : public UsersTest, public ::testing::WithParamInterface<Role> {
  protected:
    kit::Handle OpenSessions(Role role) { return OpenPage(role, "在线列表"); }
    std::size_t StoredSessions(std::int64_t software) {
        return d.standin().service().store().With(
            [&](standin::StoreData& data) { return data.endUsers.bySoftware[software].sessions.size(); });
    }
};

// The first request sends, in this order, the token, software 1001, state "0" (every user type),
// type "1", empty data and page 1. Column 2 is untitled and column 10 holds the operation.
TEST_P(SessionTest, OpensWithAllUserTypesAndSendsTheFiltersAsTheirCodes) {
    const Role role = GetParam();
    const kit::Handle page = OpenSessions(role);
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "在线列表" : "代理在线列表");
    const auto first = Last(Pages(role).sessions);
    EXPECT_EQ(FieldNames(first),
              (std::vector<std::string>{"token", "number", "state", "type", "data", "page"}));
    EXPECT_EQ(first.Value("number"), "1001");
    EXPECT_EQ(first.Value("state"), "0");
    EXPECT_EQ(first.Value("type"), "1");
    EXPECT_EQ(first.Value("data"), "");
    EXPECT_EQ(first.Value("page"), "1");
    EXPECT_EQ(d.Ctl(page, kSessionType).selectedItem()->text, "全部用户");
    EXPECT_GT(RowCount(page, kSessions), 0);
    std::vector<std::string> titles;
    for (const auto& column : d.Ctl(page, kSessions).columns()) titles.push_back(column.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"序号", "", "程序名称", "用户名", "用户类型", "使用版本",
                                                "登录时间/上次校验时间", "在线时间", "状态码", "操作"}));
    // The operation cell's text starts with a space.
    EXPECT_EQ(Cell(kSessions, 1, 10), " 强制下线");

    // Type position 3 sends state "2" and shows only 单码 users; position 2 sends state "1".
    d.Select(page, kSessionType, 3);
    EXPECT_EQ(Last(Pages(role).sessions).Value("state"), "2");
    for (int row = 1; row <= RowCount(page, kSessions); ++row) EXPECT_EQ(Cell(kSessions, row, 5), "单码");
    d.Select(page, kSessionType, 2);
    EXPECT_EQ(Last(Pages(role).sessions).Value("state"), "1");
    d.Type(page, kSessionKeyword, "ab");
    d.Click(page, "超级按钮_在线列表_搜索");
    const auto searched = Last(Pages(role).sessions);
    EXPECT_EQ(searched.Value("data"), "ab");
    // The raw body percent-encodes every byte of the keyword, so even "ab" goes out as %61%62, and
    // a search starts again at page 1.
    EXPECT_NE(searched.rawBody.find("&type=1&data=%61%62&page=1"), std::string::npos);
}

// Clicking row 2's operation cell shows the confirm panel at left 424. Confirming sends the
// log-out and then reloads the session list. The name and the code are read from row 2 first, so
// the sent code and the rows left after the reload can be checked against them.
TEST_P(SessionTest, ForcingOneSessionOffSendsTheClickedRowsKeysAndReloadsTheShownPage) {
    const Role role = GetParam();
    const kit::Handle page = OpenSessions(role);
    const std::size_t before = StoredSessions(1001);
    const std::string name = Cell(kSessions, 2, 4);
    const std::string code = Cell(kSessions, 2, 9);
    d.ClickCell(page, kSessions, 2, 10);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    EXPECT_EQ(d.Ctl(page, kPanel).left(), 424);
    EXPECT_EQ(d.Text(page, "标签_确认提示"), "您正在进行当前操作\r\n\r\n是否继续？");
    d.Click(page, "超级按钮_在线列表_刷新列表");  // the keys stay those of the clicked row
    d.ClearRequests();
    d.Click(page, kContinue);

    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{std::string(Pages(role).logOut), std::string(Pages(role).sessions)}));
    const auto sent = Last(Pages(role).logOut);
    // The log-out carries token, number and code, the code being the state code from column 9 of
    // the clicked row.
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "code"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("code"), code);
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"该用户已被强制下线."}));
    // The store holds one session fewer for 1001, and no reloaded row shows the removed code.
    EXPECT_EQ(StoredSessions(1001), before - 1);
    for (int row = 1; row <= RowCount(page, kSessions); ++row)
        EXPECT_NE(Cell(kSessions, row, 9), code) << name;
}

// The software is read when the operator confirms, not when the panel appears. Item 2 is picked
// after the panel is shown, so the log-out of everyone sends 1002 and leaves 1001's sessions
// untouched.
TEST_P(SessionTest, EveryoneOffUsesTheSoftwareChosenWhenTheOperatorConfirms) {
    const Role role = GetParam();
    const kit::Handle page = OpenSessions(role);
    d.Click(page, kLogOutAll);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Select(page, kSessionPicker, 2);
    d.ClearRequests();
    const std::size_t first = StoredSessions(1001);
    d.Click(page, kContinue);
    EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(Pages(role).logOutAll),
                                                            std::string(Pages(role).sessions)}));
    EXPECT_EQ(FieldNames(Last(Pages(role).logOutAll)), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(Last(Pages(role).logOutAll).Value("number"), "1002");
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"全部用户已被强制下线."}));
    // After the log-out of everyone and the reload, the list has no rows.
    EXPECT_EQ(RowCount(page, kSessions), 0);
    EXPECT_EQ(StoredSessions(1001), first);
}

// role_ and console_ are set before Answer so the queued names reply reaches this console's
// software picker.
TEST_P(SessionTest, EveryoneOffWithoutASoftwareAsksFirstThenSaysSoAndSendsNothing) {
    const Role role = role_ = GetParam();
    console_ = d.LogIn(role);
    Answer(SoftwareNamesPage(role), "没有编号的程序");  // an item without a software number
    const kit::Handle page = OpenSessions(role);
    // The list is loaded with number "0", because the only picker item has no number.
    EXPECT_EQ(Last(Pages(role).sessions).Value("number"), "0");
    d.Click(page, kLogOutAll);
    d.ClearRequests();
    d.Click(page, kContinue);
    // Confirming the log-out of everyone then sends no request at all and toasts a message asking
    // for a program.
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_EQ(d.LastToast(), "操作失败,请先选择程序.");
}

// For each reply, the single log-out and the log-out of everyone each show their own message. Only
// "-105" differs by role, and an empty reply falls to the generic retry message.
TEST_P(SessionTest, EachReplyOfBothLogOutsShowsItsOwnMessage) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    const kit::Handle page = OpenSessions(role);
    const struct {
        const char* reply;
        const char* one;
        const char* all;
    } cases[] = {
        {"-101", "提交数据不合法.", "操作失败,提交数据不合法."},
        {"-102", "账户已在异地登录.", "操作失败,账户已在异地登录."},
        {"-103", "程序异常或请重试.", "操作失败,程序异常或请重试."},
        {"-104", "操作失败,普通用户无法使用此功能.", "操作失败,普通用户无法使用此功能."},
        {"-105", agent ? "操作失败,当前没有用户下线权限." : "强制下线操作失败,请重试.",
         agent ? "操作失败,当前没有用户下线权限." : "强制下线操作失败,请重试."},
        {"", "强制下线操作失败,请重试.", "强制下线操作失败,请重试."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(Pages(role).logOut, c.reply);
        d.ClickCell(page, kSessions, 1, 10);
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), c.one);
        Answer(Pages(role).logOutAll, c.reply);
        d.Click(page, kLogOutAll);
        d.ClearRequests();
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), c.all);
        // A failed log-out of everyone requests only its own page; no reload follows.
        EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(Pages(role).logOutAll)}));
    }
}

// Cancel hides the panel and drops the clicked row.
TEST_P(SessionTest, CancelForgetsTheRowButNotTheOperation) {
    const Role role = GetParam();
    const kit::Handle page = OpenSessions(role);
    d.ClickCell(page, kSessions, 1, 10);
    d.Click(page, kCancel);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    // Shown again by "全部下线", the panel now runs the log-out of everyone.
    d.Click(page, kLogOutAll);
    d.ClearRequests();
    d.Click(page, kContinue);
    EXPECT_EQ(d.PagesRequested().front(), Pages(role).logOutAll);
}

TEST_P(SessionTest, CopiesFiveColumnsAndShowsTheKindOfEachUser) {
    const Role role = GetParam();
    const kit::Handle page = OpenSessions(role);
    // Rows are joined by "</h>", and the reply ends with "</y>1". The type-3 row shows an empty
    // kind, and the eight-field row is not shown, which leaves two rows.
    Answer(Pages(role).sessions,
           Row({"1001", "演示网络验证", "甲用户", "1", "1.0.2", "2026-12-14 08:00:00", "2026-12-14 09:00:00",
                "1小时", "code1"}) +
               "</h>" + Row({"1001", "演示网络验证", "乙", "3", "1.0.3", "l", "c", "2小时", "code2"}) +
               "</h>" + Row({"1001", "演示网络验证", "DM1", "2", "v", "l", "c", "t"}) + "</y>1");
    d.Click(page, "超级按钮_在线列表_刷新列表");
    ASSERT_EQ(RowCount(page, kSessions), 2);
    EXPECT_EQ(Cell(kSessions, 1, 5), "注册码");
    EXPECT_EQ(Cell(kSessions, 2, 5), "");
    // Column 7 joins the login time and the last-check time with CRLF.
    EXPECT_EQ(Cell(kSessions, 1, 7), "2026-12-14 08:00:00\r\n2026-12-14 09:00:00");
    const struct {
        int column;
        const char* clipboard;
        const char* toast;
    } copies[] = {{4, "甲用户", "已复制用户名"},
                  {6, "1.0.2", "已复制使用版本"},
                  {7, "2026-12-14 08:00:00\r\n2026-12-14 09:00:00", "已复制登录校验时间"},
                  {8, "1小时", "已复制在线时长"},
                  {9, "code1", "已复制状态码"}};
    // Columns 4 and 6 to 9 copy their cell text, each with its own toast.
    for (const auto& copy : copies) {
        d.CopyCell(page, kSessions, 1, copy.column);
        EXPECT_EQ(d.Clipboard(), copy.clipboard);
        EXPECT_EQ(d.LastToast(), copy.toast);
    }
    d.ClearToasts();
    // Copying columns 1, 3, 5 and 10 does nothing and shows no toast.
    for (int column : {1, 3, 5, 10}) d.CopyCell(page, kSessions, 1, column);
    EXPECT_TRUE(d.Toasts().empty());
}

// Each parameterised suite is instantiated for both consoles and named by RoleName.
INSTANTIATE_TEST_SUITE_P(BothConsoles, SessionTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// --- the login log ---

class LoginLogTest : public UsersTest, public ::testing::WithParamInterface<Role> {};

TEST_P(LoginLogTest, OpensUnderItsTitleAndFiltersByUserTypeAndName) {
    const Role role = GetParam();
    const kit::Handle page = OpenPage(role, "登录日志");
    // The window title differs by console.
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "错误代码" : "代理登录日志");
    EXPECT_EQ(d.PagesRequested().back(), Pages(role).loginLog);
    const auto first = Last(Pages(role).loginLog);
    EXPECT_EQ(FieldNames(first),
              (std::vector<std::string>{"token", "number", "state", "type", "data", "page"}));
    EXPECT_EQ(first.Value("number"), "1001");
    EXPECT_EQ(first.Value("state"), "0");
    EXPECT_EQ(first.Value("type"), "1");
    EXPECT_EQ(first.Value("page"), "1");
    EXPECT_GT(RowCount(page, kLogins), 0);
    std::vector<int> widths;
    for (const auto& column : d.Ctl(page, kLogins).columns()) widths.push_back(column.width);
    // Column 2 has width 0, so it is hidden.
    EXPECT_EQ(widths, (std::vector<int>{50, 0, 180, 150, 80, 80, 150, 210, 230}));

    // Type positions 2, 3 and 1 send state "1", "2" and "0": the position minus one.
    for (int position : {2, 3, 1}) {
        d.Select(page, "组合框_登录日志_用户类型", position);
        EXPECT_EQ(Last(Pages(role).loginLog).Value("state"), std::to_string(position - 1));
    }
    d.Type(page, "编辑框_登录日志_搜索关键字", "ab");
    EXPECT_EQ(Last(Pages(role).loginLog).Value("data"), "");  // typing loads nothing
    // After moving to the next page, a search still sends page 1 along with the encoded keyword.
    d.Click(page, "按钮_登录日志_下一页");
    d.Click(page, "超级按钮_登录日志_搜索");
    EXPECT_NE(Last(Pages(role).loginLog).rawBody.find("&type=1&data=%61%62&page=1"), std::string::npos);
}

// Four rows are answered. The one with seven fields is not shown, which leaves three. Kind "0"
// shows empty, and a ninth field is ignored: row 3 still shows MC in column 9.
TEST_P(LoginLogTest, ShowsTheKindOfEachUserAndCopiesFourColumns) {
    const Role role = GetParam();
    const kit::Handle page = OpenPage(role, "登录日志");
    Answer(Pages(role).loginLog,
           Row({"1001", "演示网络验证", "甲", "1", "1.0", "2026-12-01 10:00:00", "1.2.3.4", ""}) + "</h>" +
               Row({"1001", "演示网络验证", "乙", "2", "1.1", "t", "ip", "MC"}) + "</h>" +
               Row({"1001", "演示网络验证", "丙", "0", "1.1", "t", "ip", "MC", "extra"}) + "</h>" +
               Row({"1001", "演示网络验证", "丁", "", "1.1", "t", "ip"}) + "</y>1");
    d.Click(page, "超级按钮_登录日志_刷新列表");
    ASSERT_EQ(RowCount(page, kLogins), 3);
    EXPECT_EQ(Cell(kLogins, 1, 5), "注册码");
    EXPECT_EQ(Cell(kLogins, 2, 5), "单码");
    EXPECT_EQ(Cell(kLogins, 3, 5), "");
    EXPECT_EQ(Cell(kLogins, 3, 9), "MC");

    const struct {
        int column;
        const char* clipboard;
        const char* toast;
    } copies[] = {{4, "甲", "已复制用户名"},
                  {7, "2026-12-01 10:00:00", "已复制用户登录时间"},
                  {8, "1.2.3.4", "已复制用户登录ip"},
                  {9, "", "已复制用户登录机器码"}};
    // Column 9 is empty in row 1, yet copying it still writes the empty text and toasts.
    for (const auto& copy : copies) {
        d.CopyCell(page, kLogins, 1, copy.column);
        EXPECT_EQ(d.Clipboard(), copy.clipboard);
        EXPECT_EQ(d.LastToast(), copy.toast);
    }
    d.ClearToasts();
    // Columns 3, 5 and 6 copy nothing and show no toast.
    for (int column : {3, 5, 6}) d.CopyCell(page, kLogins, 1, column);
    EXPECT_TRUE(d.Toasts().empty());
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, LoginLogTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace users_tests
