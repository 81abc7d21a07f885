// The agent list: what it asks for when it opens and on every filter, how reply rows become cells,
// the state and level toggles and the removal behind the panel, their replies, and the rows handed
// to the per-agent windows.
#include "agent_page_fixture.h"
#include "ui/hand_over.h"

namespace agents_tests {
namespace {

// Names of the agent-list page's controls. In the list, column 1 is a running row number, column 3
// the agent number, column 6 the state, column 10 the top-agent level, and columns 12 to 16 are
// action cells.
constexpr const char* kList = "超级列表框_代理列表";
constexpr const char* kLabel = "标签_代理列表_记录页数";
constexpr const char* kPicker = "组合框_代理列表_程序名称";
constexpr const char* kNames = "组合框_代理列表_代理名称";
constexpr const char* kState = "组合框_代理列表_代理状态";
constexpr const char* kChief = "组合框_代理列表_总代理";
constexpr const char* kRefresh = "超级按钮_代理列表_刷新列表";

// Every helper here reads the list on page_, so Open must run before any of them.
class AgentListTest : public AgentPageTest {
  protected:
    kit::Handle Open(Role role) { return OpenAs(role, "代理", "代理列表"); }
    std::string Cell(int row, int column) { return d.Ctl(page_, kList).Cell(row, column); }
    int RowCount() { return d.Ctl(page_, kList).rowCount(); }
    // Counts the list requests recorded for the current role. Tests compare the count before and
    // after an operation to see whether it reloaded the list.
    std::size_t ListLoads() { return RequestsFor(Pages(role_).agentList).size(); }
    // The row of the agent with this number; 0 when the page does not show it.
    int RowOfAgent(const std::string& number) {
        for (int row = 1; row <= RowCount(); ++row)
            if (Cell(row, 3) == number) return row;
        return 0;
    }
    // The first row whose cell in `column` reads `text`; 0 when none does.
    int RowWith(int column, const std::string& text) {
        for (int row = 1; row <= RowCount(); ++row)
            if (Cell(row, column) == text) return row;
        return 0;
    }
};

// Each TEST_P runs once per console, for the roles given at the instantiation below.
class AgentListBothConsoles : public AgentListTest, public ::testing::WithParamInterface<Role> {};

TEST_P(AgentListBothConsoles, OpensWithItsFiltersAndAsksForPickerNamesAndPageOneInThatOrder) {
    const Role role = GetParam();
    // Logging in first and then clearing the log leaves only the requests the page itself makes
    // while it opens.
    d.LogIn(role);
    d.ClearRequests();
    const kit::Handle page = Open(role);
    EXPECT_EQ(d.Win(page).title(), "代理列表");
    EXPECT_EQ(d.Win(page).parent(), console_);

    std::vector<std::string> asked;
    for (const auto& request : d.Requests()) {
        EXPECT_EQ(request.role, role) << request.page;
        asked.push_back(request.page);
    }
    // The software names come first, because the list request carries the picker's number.
    EXPECT_EQ(asked, (std::vector<std::string>{SoftwareNamesPage(role), std::string(Pages(role).agentNames),
                                               std::string(Pages(role).agentList)}));
    EXPECT_EQ(FieldNames(Last(Pages(role).agentNames)), (std::vector<std::string>{"token"}));

    const auto list = Last(Pages(role).agentList);
    EXPECT_EQ(FieldNames(list),
              (std::vector<std::string>{"token", "number", "name", "state", "agent", "page"}));
    // The picker starts on its first software, and the name filter on its first item.
    EXPECT_EQ(list.Value("number"), "1001");
    EXPECT_EQ(list.Value("name"), d.Ctl(page, kNames).items().at(0).text);
    // encoded means every byte of the value arrived as an upper-case %XX group.
    EXPECT_TRUE(list.Field("name")->encoded);
    // The combo filters send their 1-based item position, so a fresh page sends "1" for both.
    EXPECT_EQ(list.Value("state"), "1");
    EXPECT_EQ(list.Value("agent"), "1");
    EXPECT_EQ(list.Value("page"), "1");

    EXPECT_EQ(d.Ctl(page, kState).items().size(), 3u);
    EXPECT_EQ(d.Ctl(page, kState).items()[2].text, "禁用");
    EXPECT_EQ(d.Ctl(page, kChief).items()[1].text, "是");
    EXPECT_EQ(d.Ctl(page, kChief).selected(), 1);
    const auto& columns = d.Ctl(page, kList).columns();
    // columns() counts from 0, so [1] and [2] are list columns 2 and 3. They hold the software and
    // agent numbers and are hidden at width 0.
    ASSERT_EQ(columns.size(), 16u);
    EXPECT_EQ(columns[1].width, 0);
    EXPECT_EQ(columns[2].width, 0);
    EXPECT_EQ(columns[5].title, "代理状态");
    EXPECT_EQ(columns[10].title, "开始合作日期");
    EXPECT_EQ(columns[15].title, "操作");
    // The developer's agents fill two pages and the agent's sub-agents fill one.
    EXPECT_EQ(d.Text(page, kLabel), role == Role::Developer ? "当前显示第 1 页记录,共 2 页记录"
                                                            : "当前显示第 1 页记录,共 1 页记录");
    EXPECT_EQ(Cell(1, 12), "充值");
    EXPECT_EQ(Cell(1, 16), "删除");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
}

TEST_P(AgentListBothConsoles, EachFilterLoadsPageOneWithEveryFilterAsItStands) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    // Item 3 of the state filter is "禁用", so "3" is sent and every row left shows that state.
    d.Select(page, kState, 3);
    auto request = Last(Pages(role).agentList);
    EXPECT_EQ(request.Value("state"), "3");
    EXPECT_EQ(request.Value("page"), "1");
    ASSERT_GT(RowCount(), 0);
    for (const std::string& state : Column(page, kList, 6)) EXPECT_EQ(state, "禁用");

    // The state goes back to item 1 first, so only the top-agent filter (item 3, "否") narrows the
    // rows checked next.
    d.Select(page, kState, 1);
    d.Select(page, kChief, 3);
    request = Last(Pages(role).agentList);
    EXPECT_EQ(request.Value("agent"), "3");
    for (const std::string& top : Column(page, kList, 10)) EXPECT_EQ(top, "否");

    // Select counts items from 1 and items() counts from 0, so item 2 is items().at(1).
    d.Select(page, kNames, 2);
    request = Last(Pages(role).agentList);
    const std::string name = d.Ctl(page, kNames).items().at(1).text;
    EXPECT_EQ(request.Value("name"), name);
    EXPECT_TRUE(request.Field("name")->encoded);
    EXPECT_EQ(request.Value("agent"), "3");
    for (const std::string& nickname : Column(page, kList, 5)) EXPECT_EQ(nickname, name);

    // Changing the software sends page 1 again but leaves the name filter as it is.
    d.Select(page, kPicker, 2);
    request = Last(Pages(role).agentList);
    EXPECT_EQ(request.Value("number"), "1002");
    EXPECT_EQ(request.Value("page"), "1");
    EXPECT_EQ(request.Value("name"), name) << "the name list does not follow the picker";
}

TEST_P(AgentListBothConsoles, ActionCellsHandTheRowToTheWindowsOfTheirConsole) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    const std::vector<std::string> row = d.Rows(page, kList).at(0);
    // Rows() counts cells from 0: [1] is column 2 (software number), [2] the agent number, [4] the
    // nickname and [8] the wallet.
    const std::string number = row[1], agent = row[2], nickname = row[4], wallet = row[8];

    // The top-up cell hands over four members. It opens this console's wallet credit dialog as a
    // child of the list page, with the nickname already filled in.
    d.ClickCell(page, kList, 1, 12);
    EXPECT_EQ(d.state().handOver,
              ui::HandOverText(
                  {{"程序编号", number}, {"代理编号", agent}, {"代理昵称", nickname}, {"代理钱包", wallet}}));
    const kit::Handle credit = d.WindowOfForm(Twin(agents::kAgentWalletCreditDialog, role));
    ASSERT_NE(credit, 0);
    EXPECT_EQ(d.Win(credit).parent(), page);
    EXPECT_EQ(d.Text(credit, "编辑框_代理昵称"), nickname);

    // The wallet-log, card-rule and permission cells hand over only the software and agent
    // numbers.
    const std::string twoMembers = ui::HandOverText({{"程序编号", number}, {"代理编号", agent}});
    for (const auto& [column, form] :
         std::vector<std::pair<int, const char*>>{{13, agents::kAgentWalletLogWindow},
                                                  {14, agents::kAgentCardRuleListWindow},
                                                  {15, agents::kAgentPermissionWindow}}) {
        SCOPED_TRACE(form);
        d.ClickCell(page, kList, 1, column);
        EXPECT_EQ(d.state().handOver, twoMembers);
        const kit::Handle opened = d.WindowOfForm(Twin(form, role));
        ASSERT_NE(opened, 0);
        EXPECT_EQ(d.Win(opened).parent(), page);
    }
    EXPECT_FALSE(d.Ctl(page, kPanel).visible()) << "opening a window asks nothing";
}

// A "否" level cell asks first. Continue then sends "1" to the role's own level service, and the
// row re-read by agent number reads "是".
TEST_P(AgentListBothConsoles, LevelCellsAskAndSendTheWantedLevelToTheirOwnService) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    const int row = RowWith(10, "否");
    ASSERT_NE(row, 0);
    const std::string agent = Cell(row, 3);
    d.ClickCell(page, kList, row, 10);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Click(page, kContinue);
    const auto sent = Last(Pages(role).setLevel);
    EXPECT_EQ(sent.role, role);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "agent", "state"}));
    EXPECT_EQ(sent.Value("agent"), agent);
    EXPECT_EQ(sent.Value("state"), "1");
    EXPECT_EQ(d.LastToast(), "代理级别操作成功.");
    EXPECT_EQ(Cell(RowOfAgent(agent), 10), "是");
}

// Each test's name gets the role's name as its suffix.
INSTANTIATE_TEST_SUITE_P(Agents, AgentListBothConsoles, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(AgentListTest, RowsShowStateCountsWalletAndTopAgentAsTheServiceSentThem) {
    // Rows are joined by "</h>", and "</y>3" gives the page count. Reply fields 4, 5–7, 8–10, 11,
    // 12 and 13 become the state, the two card-count blocks, the wallet, the top-agent word and
    // the date. The 13-field row is dropped and the 15-field row is kept.
    const std::string reply =
        Rows({Row({"1001", "7", "软件甲", "甲", "0", "5", "3", "8", "1", "2", "3", "120.5", "1",
                   "2024-01-01"}),
              Row({"1001", "8", "软件甲", "乙", "1", "0", "0", "0", "0", "0", "0", "0", "0"}),  // 13 fields
              Row({"1002", "9", "软件乙", "丙", "7", "1", "1", "2", "0", "0", "0", "100", "x", "",
                   "extra"})}) +
        "</y>3";
    // The queued reply answers the next list request, which is the one made when the page opens.
    d.QueueReply(Role::Developer, Pages(Role::Developer).agentList, reply);
    const kit::Handle page = Open(Role::Developer);
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(d.Rows(page, kList)[0],
              (std::vector<std::string>{"1", "1001", "7", "软件甲", "甲", "正常",
                                        "未使用:5\r\n已使用:3\r\n总卡量:8\r\n",
                                        "未使用:1\r\n已使用:2\r\n总卡量:3\r\n", "120.5", "是", "2024-01-01",
                                        "充值", "充值日志", "卡密配置", "权限", "删除"}));
    // Row numbers count only the rows shown, so the kept third reply row becomes row 2.
    EXPECT_EQ(Cell(2, 1), "2") << "the short row leaves no gap";
    EXPECT_EQ(Cell(2, 3), "9");
    // A state of "7" and a level of "x" both map to no word, so the cells stay empty.
    EXPECT_EQ(Cell(2, 6), "") << "a state other than 0 and 1 has no name";
    EXPECT_EQ(Cell(2, 10), "");
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 3 页记录");

    // Its empty state and level cells ask nothing.
    d.ClickCell(page, kList, 2, 6);
    d.ClickCell(page, kList, 2, 10);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    // Cells that are neither state, level nor action cells open no panel, and the driver records
    // no fault.
    for (int column : {1, 4, 5, 7, 8, 9, 11}) d.ClickCell(page, kList, 1, column);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.TakeFaults().empty());
}

TEST_F(AgentListTest, StateCellsAskAndSendTheOppositeStateThenShowTheChange) {
    struct Case {
        const char* shown;
        const char* sent;
        const char* after;
    };
    const kit::Handle page = Open(Role::Developer);
    // Each case sends the state opposite to the one shown: "正常" sends "1" and "禁用" sends "0". The
    // cell then shows the new word.
    for (const Case& c : {Case{"正常", "1", "禁用"}, Case{"禁用", "0", "正常"}}) {
        SCOPED_TRACE(c.shown);
        const int row = RowWith(6, c.shown);
        ASSERT_NE(row, 0);
        const std::string number = Cell(row, 2), agent = Cell(row, 3);
        const std::int64_t before = d.clock().NowMs();
        d.ClickCell(page, kList, row, 6);
        // The click advances the driver's clock until the panel rests at left 424.
        EXPECT_EQ(d.clock().NowMs() - before, 260) << "26 steps where the form put the panel";
        EXPECT_TRUE(d.Ctl(page, kPanel).visible());
        EXPECT_EQ(d.Ctl(page, kPanel).left(), 424);
        d.Click(page, kContinue);
        EXPECT_FALSE(d.Ctl(page, kPanel).visible());
        const auto sent = Last(Pages(Role::Developer).setState);
        EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "agent", "state"}));
        EXPECT_EQ(sent.Value("number"), number);
        EXPECT_EQ(sent.Value("agent"), agent);
        EXPECT_EQ(sent.Value("state"), c.sent);
        EXPECT_EQ(d.LastToast(), "代理状态操作成功.");
        EXPECT_EQ(Cell(RowOfAgent(agent), 6), c.after);
    }
}

// After a removal the list reloads the page it was on, not page 1, and that page holds one row
// fewer.
TEST_F(AgentListTest, RemovingAnAgentOnPageTwoEndsOnPageTwoWithoutIt) {
    const kit::Handle page = Open(Role::Developer);
    d.Click(page, "按钮_代理列表_下一页");
    ASSERT_EQ(d.Text(page, kLabel), "当前显示第 2 页记录,共 2 页记录");
    const int before = RowCount();
    const std::string agent = Cell(1, 3);
    d.ClickCell(page, kList, 1, 16);
    d.Click(page, kContinue);
    EXPECT_EQ(FieldNames(Last(Pages(Role::Developer).removeAgent)),
              (std::vector<std::string>{"token", "number", "agent"}));
    EXPECT_EQ(d.LastToast(), "代理删除成功.");
    EXPECT_EQ(Last(Pages(Role::Developer).agentList).Value("page"), "2");
    EXPECT_EQ(RowCount(), before - 1);
    EXPECT_EQ(RowOfAgent(agent), 0);
}

TEST_F(AgentListTest, FailedOperationsShowTheirMessageAndReloadNothing) {
    struct Case {
        int column;
        std::string_view page;
        const char* subject;
    };
    const auto& pages = Pages(Role::Developer);
    const kit::Handle page = Open(Role::Developer);
    const int normal = RowWith(6, "正常");
    ASSERT_NE(normal, 0);
    for (const Case& c : {Case{6, pages.setState, "代理状态操作"}, Case{10, pages.setLevel, "代理级别操作"},
                          Case{16, pages.removeAgent, "代理删除"}}) {
        const std::string subject = c.subject;
        // Codes -101 to -104 each have their own message. An empty reply and "1 " (not an exact
        // success) fall back to the retry message. No case reloads the list.
        for (const auto& [reply, message] : std::vector<std::pair<std::string, std::string>>{
                 {"-101", subject + "失败,提交数据不合法或登录已过期."},
                 {"-102", subject + "失败,当前账户已在异地登录."},
                 {"-103", subject + "失败,当前代理存在异常."},
                 {"-104", subject + "失败,请重试."},
                 {"", subject + "失败,请重试."},
                 {"1 ", subject + "失败,请重试."}}) {
            SCOPED_TRACE(subject + " " + reply);
            const std::size_t loads = ListLoads();
            d.QueueReply(Role::Developer, c.page, reply);
            // The row stays "正常" after each failure, so the same row serves every case.
            d.ClickCell(page, kList, normal, c.column);
            d.Click(page, kContinue);
            EXPECT_EQ(d.LastToast(), message);
            EXPECT_EQ(ListLoads(), loads);
        }
    }
}

TEST_F(AgentListTest, TheLastCellClickedIsTheOperationContinueSends) {
    const kit::Handle page = Open(Role::Developer);
    d.ClickCell(page, kList, 1, 6);
    // A second cell clicked while the panel is shown replaces the pending operation. Continue then
    // sends only the removal.
    d.ClickCell(page, kList, 2, 16);  // while the panel is shown
    const std::string agent = Cell(2, 3);
    d.Click(page, kContinue);
    EXPECT_TRUE(RequestsFor(Pages(Role::Developer).setState).empty());
    EXPECT_EQ(Last(Pages(Role::Developer).removeAgent).Value("agent"), agent);

    // Cancel hides the panel and sends nothing.
    d.ClearRequests();
    d.ClickCell(page, kList, 1, 16);
    d.Click(page, kCancel);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.Requests().empty());
}

TEST_F(AgentListTest, AReplyThatIsNoListKeepsTheRowsAndTheLabel) {
    const kit::Handle page = Open(Role::Developer);
    const auto rows = d.Rows(page, kList);
    // A code, an empty body and an HTML page all fail to parse as a list, so the rows, the label
    // and the toasts stay unchanged.
    for (const char* reply : {"-101", "", "<html>502</html>"}) {
        d.QueueReply(Role::Developer, Pages(Role::Developer).agentList, reply);
        d.Click(page, kRefresh);
        EXPECT_EQ(d.Rows(page, kList), rows) << reply;
        EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 2 页记录");
    }
    EXPECT_TRUE(d.Toasts().empty());
}

}  // namespace
}  // namespace agents_tests
