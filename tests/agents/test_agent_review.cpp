// The review of agent applications: the list read from the developer service by both consoles, the
// state filter, action cells only for waiting applications, the decision sent to the console's own
// service with its replies, and an approved applicant in the agent list.
#include "agent_page_fixture.h"

namespace agents_tests {
namespace {

constexpr const char* kList = "超级列表框_审核列表";
constexpr const char* kLabel = "标签_审核列表_记录页数";
constexpr const char* kFilter = "组合框_代理审核_审核状态";

// Cell and RowWith read the fixture's page_ rather than a handle they are given, so they look at
// whichever page the fixture holds there.
class AgentReviewTest : public AgentPageTest {
  protected:
    kit::Handle Open(Role role) { return OpenAs(role, "代理", "代理审核"); }
    std::string Cell(int row, int column) { return d.Ctl(page_, kList).Cell(row, column); }
    // Scans rows 1 to rowCount, since the list is 1-based, and returns the first row whose cell in
    // `column` equals `text`, or 0 when none does; callers assert against 0 before they use the
    // row.
    int RowWith(int column, const std::string& text) {
        const kit::Control& list = d.Ctl(page_, kList);
        for (int row = 1; row <= list.rowCount(); ++row)
            if (list.Cell(row, column) == text) return row;
        return 0;
    }
    // Three pages of one waiting application each.
    void QueueWaitingPages(Role role) {
        // Each reply is one eight-field row (software 1001, application 900, 901 or 902, state 0)
        // with the trailer </y>3. It is queued at the developer service's list page whatever the
        // role, because that is where both consoles read the list. One reply answers one list
        // load, so opening the page and clicking next twice reaches page 3 of 3.
        for (int i = 0; i < 3; ++i)
            d.QueueReply(
                Role::Developer, Pages(role).reviewList,
                Row({"1001", std::to_string(900 + i), "软件", "申请人", "0", "t1", "", "理由"}) + "</y>3");
    }
};

class ReviewBothConsoles : public AgentReviewTest, public ::testing::WithParamInterface<Role> {};

TEST_P(ReviewBothConsoles, ReadsTheListFromTheDeveloperServiceAndDecidesAtItsOwn) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "代理审核" : "代理审核列表");
    // The list load carries Role::Developer under both consoles; only the decision below goes to
    // the console's own role.
    const auto list = Last(Pages(role).reviewList);
    EXPECT_EQ(list.role, Role::Developer);
    EXPECT_EQ(list.Value("token"), d.state().login.token);
    EXPECT_EQ(FieldNames(list), (std::vector<std::string>{"token", "state", "page"}));
    // state is the filter's 1-based position, so 1 is its first item on opening; the filter test
    // shows position 3 sending 3.
    EXPECT_EQ(list.Value("state"), "1");
    EXPECT_EQ(list.Value("page"), "1");
    // The eleven columns are the row number, the eight reply fields, and the approve and reject
    // cells in columns 10 and 11.
    ASSERT_EQ(d.Ctl(page, kList).columns().size(), 11u);
    EXPECT_EQ(d.Ctl(page, kFilter).items().size(), 4u);

    const int waiting = RowWith(6, "等待审核");
    ASSERT_NE(waiting, 0);
    // Column 2 is the software number and column 3 the application number; they come back as the
    // decision's number and apply fields.
    const std::string number = Cell(waiting, 2), apply = Cell(waiting, 3);
    // Clicking column 11 (reject) only shows the confirmation panel; the continue button sends the
    // decision, with state 2 for a rejection and 1 for an approval.
    d.ClickCell(page, kList, waiting, 11);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Click(page, kContinue);
    const auto decision = Last(Pages(role).reviewDecision);
    EXPECT_EQ(decision.role, role);
    EXPECT_EQ(FieldNames(decision), (std::vector<std::string>{"token", "number", "apply", "state"}));
    EXPECT_EQ(decision.Value("number"), number);
    EXPECT_EQ(decision.Value("apply"), apply);
    EXPECT_EQ(decision.Value("state"), "2");
    EXPECT_EQ(d.LastToast(), "已拒绝该代理申请.");
    // The row is found again by application number instead of reusing `waiting`, because a
    // decision that succeeds reloads the list.
    EXPECT_EQ(Cell(RowWith(3, apply), 6), "拒绝申请");
}

TEST_P(ReviewBothConsoles, AnApprovedApplicantJoinsTheAgentList) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    const int waiting = RowWith(6, "等待审核");
    ASSERT_NE(waiting, 0);
    // Column 5 holds the applicant's nickname and column 4 the software name; both are used below
    // to pick the new agent in the agent list's combo boxes.
    const std::string nickname = Cell(waiting, 5), software = Cell(waiting, 4);
    d.ClickCell(page, kList, waiting, 10);
    d.Click(page, kContinue);
    EXPECT_EQ(Last(Pages(role).reviewDecision).Value("state"), "1");
    EXPECT_EQ(d.LastToast(), "代理已通过审核.");
    const int approved = RowWith(5, nickname);
    EXPECT_EQ(Cell(approved, 6), "申请通过");
    EXPECT_NE(Cell(approved, 8), "") << "the review time is set";
    // Once the application is answered, its approve cell is disabled, as on any row that is not
    // waiting.
    EXPECT_FALSE(d.Ctl(page, kList).CellEnabled(approved, 10));

    // The agent list names the new agent and shows it under the software it applied for.
    const kit::Handle agents = OpenAs(role, "代理", "代理列表");
    // Selects every item whose text matches, using the 1-based index the control expects (hence i
    // + 1), then reports whether the selected item now has that text. With no match it returns
    // false, so the ASSERT stops the test instead of letting it read an unfiltered list.
    const auto select = [&](const std::string& combo, const std::string& text) {
        const auto& items = d.Ctl(agents, combo).items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].text == text) d.Select(agents, combo, static_cast<int>(i) + 1);
        return d.Ctl(agents, combo).selectedItem() && d.Ctl(agents, combo).selectedItem()->text == text;
    };
    ASSERT_TRUE(select("组合框_代理列表_代理名称", nickname));
    ASSERT_TRUE(select("组合框_代理列表_程序名称", software));
    // With both filters set, the list holds exactly one row, the new agent, and its state column
    // reads 正常.
    EXPECT_EQ(Column(agents, "超级列表框_代理列表", 5), std::vector<std::string>{nickname});
    EXPECT_EQ(Column(agents, "超级列表框_代理列表", 6), std::vector<std::string>{"正常"});
}

INSTANTIATE_TEST_SUITE_P(Review, ReviewBothConsoles, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(AgentReviewTest, StatesBecomeTextsAndOnlyWaitingApplicationsTakeDecisions) {
    // Five rows: three of eight fields with states 0, 1 and 2, one of nine fields with the unknown
    // state 5, and one of only seven fields, which the page drops.
    d.QueueReply(Role::Developer, Pages(Role::Developer).reviewList,
                 Rows({Row({"1001", "1", "软件", "甲", "0", "t1", "", "理由一"}),
                       Row({"1001", "2", "软件", "乙", "1", "t2", "r2", "理由二"}),
                       Row({"1001", "3", "软件", "丙", "2", "t3", "r3", ""}),
                       Row({"1001", "4", "软件", "丁", "5", "t4", "r4", "x", "extra"}),
                       Row({"1001", "5", "软件", "戊", "0", "t5", "r5"})}) +  // seven fields: left out
                     "</y>1");
    const kit::Handle page = Open(Role::Developer);
    const auto rows = d.Rows(page, kList);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "1001", "1", "软件", "甲", "等待审核", "t1", "",
                                                 "理由一", "通过审核", "拒绝申请"}));
    // States 0, 1 and 2 map to the waiting, approved and rejected texts; state 5 maps to an empty
    // cell.
    EXPECT_EQ(Column(page, kList, 6), (std::vector<std::string>{"等待审核", "申请通过", "拒绝申请", ""}));
    const kit::Control& list = d.Ctl(page, kList);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(list.CellEnabled(row, 10), row == 1) << row;
        EXPECT_EQ(list.CellEnabled(row, 11), row == 1) << row;
    }
    d.ClearRequests();
    for (int row = 2; row <= 4; ++row) {
        d.ClickCell(page, kList, row, 10);
        d.ClickCell(page, kList, row, 11);
    }
    // Columns 1 to 9 of the waiting row hold data and open no panel; only columns 10 and 11 act.
    for (int column = 1; column <= 9; ++column) d.ClickCell(page, kList, 1, column);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.Requests().empty());
}

TEST_F(AgentReviewTest, TheFilterSendsItsPositionAndLoadsPageOne) {
    const kit::Handle page = Open(Role::Developer);
    d.Click(page, "按钮_审核列表_下一页");
    ASSERT_EQ(d.Text(page, kLabel), "当前显示第 2 页记录,共 2 页记录");
    d.Select(page, kFilter, 3);
    const auto request = Last(Pages(Role::Developer).reviewList);
    EXPECT_EQ(request.Value("state"), "3");
    EXPECT_EQ(request.Value("page"), "1");
    for (const std::string& state : Column(page, kList, 6)) EXPECT_EQ(state, "申请通过");
}

TEST_F(AgentReviewTest, ADecisionOnPageThreeEndsOnPageOneAndAFailureStays) {
    QueueWaitingPages(Role::Developer);
    const kit::Handle page = Open(Role::Developer);
    d.Click(page, "按钮_审核列表_下一页");
    d.Click(page, "按钮_审核列表_下一页");
    ASSERT_EQ(d.Text(page, kLabel), "当前显示第 3 页记录,共 3 页记录");
    // Counts the list loads so far, because a failed decision must not add one.
    const std::size_t loads = RequestsFor(Pages(Role::Developer).reviewList).size();

    d.QueueReply(Role::Developer, Pages(Role::Developer).reviewDecision, "-101");
    d.ClickCell(page, kList, 1, 10);
    d.Click(page, kContinue);
    EXPECT_EQ(RequestsFor(Pages(Role::Developer).reviewList).size(), loads);

    // A success reply reloads the list, and that reload asks for page 1 rather than the page on
    // show.
    d.QueueReply(Role::Developer, Pages(Role::Developer).reviewDecision, "1");
    d.ClickCell(page, kList, 1, 10);
    d.Click(page, kContinue);
    EXPECT_EQ(d.LastToast(), "代理已通过审核.");
    EXPECT_EQ(Last(Pages(Role::Developer).reviewList).Value("page"), "1");
}

TEST_F(AgentReviewTest, EachDecisionReplyShowsItsOwnMessage) {
    struct Case {
        int column;
        const char* reply;
        const char* message;
    };
    // The queued pages give row 1 a waiting application. Every case below fails, and a failure
    // neither reloads the list nor changes the row, so row 1 stays waiting and clickable for each
    // case in turn.
    QueueWaitingPages(Role::Agent);
    const kit::Handle page = Open(Role::Agent);
    // Approve and reject read the same codes differently: -103 is a repeat on approval but an
    // abnormal application on rejection. The first code each has no text for (-105 and -104), an
    // empty reply and any other text all give the generic message.
    const Case cases[] = {
        {10, "-101", "操作失败,提交数据不合法或登录过期."},
        {10, "-102", "操作失败,该账户已在异地登录."},
        {10, "-103", "操作失败,该账户已经是代理,属于重复提交."},
        {10, "-104", "操作失败,该申请存在异常,请重试."},
        {10, "-105", "操作失败,,请重试."},
        {10, "", "操作失败,,请重试."},
        {11, "-101", "操作失败,提交数据不合法或登录过期."},
        {11, "-102", "操作失败,该账户已在异地登录."},
        {11, "-103", "操作失败,该申请存在异常,请重试."},
        {11, "-104", "操作失败,,请重试."},
        {11, "error", "操作失败,,请重试."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.reply);
        d.QueueReply(Role::Agent, Pages(Role::Agent).reviewDecision, c.reply);
        d.ClickCell(page, kList, 1, c.column);
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), c.message);
        // The sent state follows the clicked cell, not the reply: 1 for column 10 and 2 for column
        // 11.
        EXPECT_EQ(Last(Pages(Role::Agent).reviewDecision).Value("state"), c.column == 10 ? "1" : "2");
    }
}

TEST_F(AgentReviewTest, CancelHidesThePanelAndDecidesNothing) {
    const kit::Handle page = Open(Role::Developer);
    const int waiting = RowWith(6, "等待审核");
    ASSERT_NE(waiting, 0);
    d.ClickCell(page, kList, waiting, 10);
    d.Click(page, kCancel);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(RequestsFor(Pages(Role::Developer).reviewDecision).empty());
    EXPECT_EQ(Cell(waiting, 6), "等待审核");
}

TEST_F(AgentReviewTest, TheServiceRefusesARepeatedApplicantAndAnAnsweredApplication) {
    const kit::Handle page = Open(Role::Developer);
    // 星辰网络 already sells software 1001: approving a second application of it is a repeat.
    d.QueueReply(Role::Developer, Pages(Role::Developer).reviewList,
                 Rows({Row({"1001", "777", "演示网络验证", "星辰网络", "0", "t", "", ""}),
                       Row({"1001", "503", "演示网络验证", "星辰网络", "0", "t", "", ""})}) +
                     "</y>1");
    // The page was opened with the service's rows, so the refresh button is what loads the two
    // queued ones.
    d.Click(page, "超级按钮_审核列表_刷新列表");
    d.ClickCell(page, kList, 2, 10);
    d.Click(page, kContinue);
    EXPECT_EQ(d.LastToast(), "操作失败,该申请存在异常,请重试.") << "503 was answered already";
    d.ClickCell(page, kList, 1, 11);
    d.Click(page, kContinue);
    EXPECT_EQ(d.LastToast(), "操作失败,该申请存在异常,请重试.") << "there is no application 777";
}

}  // namespace
}  // namespace agents_tests
