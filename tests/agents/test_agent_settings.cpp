// One agent's card rules and permissions, opened from the agent list: the nine card-type rows read
// from a JSON object, the rule editor with its tips, normalised boxes and replies, and the
// permission switches with their replies.
#include "agent_page_fixture.h"
#include "ui/hand_over.h"

namespace agents_tests {
namespace {

constexpr const char* kAgentList = "超级列表框_代理列表";
constexpr const char* kRuleList = "超级列表框_代理卡密配置";
constexpr const char* kPermissionList = "超级列表框_代理权限配置";
constexpr const char* kPrice = "编辑框_购卡价格";
constexpr const char* kChangeTime = "编辑框_换卡时间";
constexpr const char* kChangeCount = "编辑框_换卡次数";

// number_ and agent_ hold the keys of the agent-list row a window was opened from, so tests can
// compare them with what each load sends.
class AgentSettingsTest : public AgentPageTest {
  protected:
    // Opens the agent list and, for its first row, the window of `column`.
    kit::Handle OpenForFirstAgent(Role role, int column, const char* form) {
        // Opens the agent list, keeps the first row's software number (column 2) and agent number
        // (column 3), clicks `column` of that row and finds the window under the role's twin of
        // `form`. Column 14 opens the card rules and column 15 the permissions.
        const kit::Handle list = OpenAs(role, "代理", "代理列表");
        number_ = d.Ctl(list, kAgentList).Cell(1, 2);
        agent_ = d.Ctl(list, kAgentList).Cell(1, 3);
        d.ClickCell(list, kAgentList, 1, column);
        const kit::Handle window = d.WindowOfForm(Twin(form, role));
        EXPECT_NE(window, 0) << form;
        // The ternary calls Win only when a window handle was found.
        EXPECT_EQ(window ? d.Win(window).parent() : 0, list);
        return window;
    }
    kit::Handle OpenRules(Role role) { return OpenForFirstAgent(role, 14, agents::kAgentCardRuleListWindow); }
    kit::Handle OpenPermissions(Role role) {
        return OpenForFirstAgent(role, 15, agents::kAgentPermissionWindow);
    }
    kit::Handle EditRule(kit::Handle rules, int row) {
        // Column 7 is the 编辑 cell; the dialog is looked up under the fixture's role_, not under a
        // parameter.
        d.ClickCell(rules, kRuleList, row, 7);
        return d.WindowOfForm(Twin(agents::kAgentCardRuleEditDialog, role_));
    }

    std::string number_, agent_;
};

// --- card rules ---

class RulesBothConsoles : public AgentSettingsTest, public ::testing::WithParamInterface<Role> {};

TEST_P(RulesBothConsoles, ShowNineRowsAndSaveAnEditedRuleThatTheListThenShows) {
    const Role role = GetParam();
    const kit::Handle rules = OpenRules(role);
    ASSERT_NE(rules, 0);
    // The load goes to the console's own service with the first agent's software and agent
    // numbers.
    const auto load = Last(Pages(role).cardRules);
    EXPECT_EQ(load.role, role);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number", "agent"}));
    EXPECT_EQ(load.Value("number"), number_);
    EXPECT_EQ(load.Value("agent"), agent_);
    // The nine rows come in a fixed card-type order, numbered 1 to 9; that number is also the card
    // type the editor sends.
    EXPECT_EQ(Column(rules, kRuleList, 1),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Column(rules, kRuleList, 3), (std::vector<std::string>{"月卡", "周卡", "天卡", "半年卡", "季卡",
                                                                     "年卡", "小时卡", "半月卡", "终身卡"}));
    EXPECT_EQ(d.Ctl(rules, kRuleList).Cell(1, 2), "演示网络验证");
    EXPECT_EQ(d.Ctl(rules, kRuleList).Cell(1, 7), "编辑");

    // Row 4 is card type 4. Its editor receives the row's values through the hand-over text and
    // shows them in its boxes.
    const kit::Handle edit = EditRule(rules, 4);
    ASSERT_NE(edit, 0);
    EXPECT_EQ(d.Win(edit).parent(), rules);
    EXPECT_EQ(d.state().handOver, ui::HandOverText({{"程序编号", number_},
                                                    {"代理编号", agent_},
                                                    {"卡密类型", "4"},
                                                    {"购卡价格", d.Ctl(rules, kRuleList).Cell(4, 4)},
                                                    {"换卡时间", d.Ctl(rules, kRuleList).Cell(4, 5)},
                                                    {"换卡次数", d.Ctl(rules, kRuleList).Cell(4, 6)}}));
    EXPECT_EQ(d.Text(edit, kPrice), d.Ctl(rules, kRuleList).Cell(4, 4));

    // The price 128.5 goes out as 128.50, with two decimals; the time and count go out as typed.
    d.Type(edit, kPrice, "128.5");
    d.Type(edit, kChangeTime, "72");
    d.Type(edit, kChangeCount, "5");
    d.Click(edit, "按钮_编辑");
    const auto save = Last(Pages(role).saveCardRule);
    EXPECT_EQ(save.role, role);
    EXPECT_EQ(FieldNames(save),
              (std::vector<std::string>{"token", "number", "agent", "card", "price", "time", "amo"}));
    EXPECT_EQ(save.Value("card"), "4");
    EXPECT_EQ(save.Value("price"), "128.50");
    EXPECT_EQ(save.Value("time"), "72");
    EXPECT_EQ(save.Value("amo"), "5");
    EXPECT_EQ(d.LastToast(), "规则编辑成功");
    // A saved rule closes the editor and reloads the list, whose fourth row then shows the saved
    // values.
    EXPECT_FALSE(d.IsOpen(edit));
    EXPECT_EQ(d.Rows(rules, kRuleList)[3],
              (std::vector<std::string>{"4", "演示网络验证", "半年卡", "128.50", "72", "5", "编辑"}));
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesBothConsoles, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(AgentSettingsTest, RulesComeInCardTypeOrderWhateverTheReplyHolds) {
    // The reply is an object keyed by card-type name, out of order, with an extra field in 月卡 and
    // an unknown key. The rows still follow the fixed order, and extra or unknown entries are
    // ignored. 提卡价格 fills the price column, and a type the reply lacks keeps its number, type and
    // edit cell with empty values.
    d.QueueReply(
        Role::Developer, Pages(Role::Developer).cardRules,
        R"({"终身卡":{"名称":"软件","提卡价格":"0.00","换卡时间":"0","换卡次数":"0"},)"
        R"("月卡":{"名称":"软件","提卡价格":"30","换卡时间":"48","换卡次数":"3","其他":"x"},"未知卡":{}})");
    const kit::Handle rules = OpenRules(Role::Developer);
    const auto rows = d.Rows(rules, kRuleList);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "软件", "月卡", "30", "48", "3", "编辑"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "", "周卡", "", "", "", "编辑"}));
    EXPECT_EQ(rows[8], (std::vector<std::string>{"9", "软件", "终身卡", "0.00", "0", "0", "编辑"}));

    // A reply that is no JSON leaves the rows; a bare code is JSON and empties the values.
    const auto reload = [&](const char* reply) {
        d.QueueReply(Role::Developer, Pages(Role::Developer).cardRules, reply);
        const kit::Handle edit = EditRule(rules, 9);
        d.QueueReply(Role::Developer, Pages(Role::Developer).saveCardRule, "1");
        d.Click(edit, "按钮_编辑");
    };
    // An empty reply, an HTML reply and a null reply each leave all nine rows as they were.
    for (const char* reply : {"", "<html>502</html>", "null"}) {
        reload(reply);
        EXPECT_EQ(d.Rows(rules, kRuleList), rows) << reply;
    }
    // -101 parses as JSON but holds no rules: the nine rows stay, with only their number, type and
    // edit cell filled.
    reload("-101");
    EXPECT_EQ(d.Rows(rules, kRuleList)[0], (std::vector<std::string>{"1", "", "月卡", "", "", "", "编辑"}));
    EXPECT_EQ(d.Ctl(rules, kRuleList).rowCount(), 9);

    d.ClearRequests();
    // Columns 1 to 6 open no editor and send nothing; only column 7 edits.
    for (int column = 1; column <= 6; ++column) d.ClickCell(rules, kRuleList, 1, column);
    EXPECT_EQ(d.WindowOfForm(Twin(agents::kAgentCardRuleEditDialog, Role::Developer)), 0);
    EXPECT_TRUE(d.Requests().empty());
}

TEST_F(AgentSettingsTest, RuleBoxesAreNormalisedWhenLeftAndWhenSent) {
    const kit::Handle rules = OpenRules(Role::Developer);
    const kit::Handle edit = EditRule(rules, 1);
    ASSERT_NE(edit, 0);
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    };
    // Leaving a box normalises it. The price becomes a number with two decimals, rounded (12.345
    // gives 12.35); full-width digits and points are read, an exponent is accepted, and text that
    // is no number reads as 0. Time and count keep the leading integer (12.5 and 12小时 both give
    // 12), read a full-width minus and clamp to the 32-bit range, so 99999999999 gives 2147483647.
    const Case cases[] = {
        {kPrice, "5", "5.00"},
        {kPrice, "abc", "0.00"},
        {kPrice, "-3", "-3.00"},
        {kPrice, " 12.345", "12.35"},
        {kPrice, "１２．５", "12.50"},
        {kPrice, "1e2", "100.00"},
        {kChangeTime, "12.5", "12"},
        {kChangeTime, "", "0"},
        {kChangeTime, "12小时", "12"},
        {kChangeTime, "－７", "-7"},
        {kChangeCount, "99999999999", "2147483647"},
        {kChangeCount, "-99999999999", "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        d.Type(edit, c.box, c.typed);
        EXPECT_EQ(d.Text(edit, c.box), c.typed) << "typing leaves the text";
        // Focus moves to the change-time box when the price is tested and to the price box
        // otherwise, so the box under test is always the one left.
        d.Focus(edit, c.box == std::string(kPrice) ? kChangeTime : kPrice);
        EXPECT_EQ(d.Text(edit, c.box), c.shown);
    }

    // Text set without leaving the box is normalised as it is sent, and goes encoded.
    d.Win(edit)[kPrice].SetText("1&x=2");
    d.Win(edit)[kChangeTime].SetText("3&amo=9");
    d.Win(edit)[kChangeCount].SetText("７");
    d.QueueReply(Role::Developer, Pages(Role::Developer).saveCardRule, "-104");
    d.Click(edit, "按钮_编辑");
    const auto save = Last(Pages(Role::Developer).saveCardRule);
    // Seven fields and no amo=9 in the raw body show that the ampersands put into the boxes add no
    // field.
    EXPECT_EQ(save.fields.size(), 7u);
    EXPECT_EQ(save.Value("price"), "1.00");
    EXPECT_EQ(save.Value("time"), "3");
    EXPECT_EQ(save.Value("amo"), "7");
    EXPECT_TRUE(save.Field("price")->encoded);
    EXPECT_EQ(save.rawBody.find("amo=9"), std::string::npos);
    EXPECT_EQ(d.Text(edit, kChangeTime), "3&amo=9") << "a box never left keeps its text";
    EXPECT_EQ(d.LastToast(), "规则编辑失败,该程序规则不存在,请重试.");
    EXPECT_TRUE(d.IsOpen(edit));
}

TEST_F(AgentSettingsTest, TheRuleEditorShowsItsTipsAndEveryReply) {
    const kit::Handle rules = OpenRules(Role::Agent);
    const kit::Handle edit = EditRule(rules, 2);
    ASSERT_NE(edit, 0);
    // Each picture's tip appears in the toast group, which the tips share with the reply messages.
    const std::vector<std::pair<std::string, std::string>> tips = {
        {"图片框EX_购卡价格", "代理购买卡密的价格,0为不允许购买此卡."},
        {"图片框EX_换卡时间", "代理购买卡密后的换卡时间,超出后代理将不能换卡,0为不允许代理换卡  单位为 小时"},
        {"图片框EX_换卡次数", "代理购买卡密后的换卡次数,超出后将不能换卡,0为不允许代理换卡"}};
    for (const auto& [picture, tip] : tips) {
        SCOPED_TRACE(picture);
        // Hovering shows the group fully opaque (fade 255) at 39, 97 with that picture's tip;
        // leaving hides it with fade 0. Tips are not recorded as toasts.
        d.Hover(edit, picture);
        const kit::Control& group = d.Ctl(edit, kToastGroup);
        EXPECT_TRUE(group.visible());
        EXPECT_EQ(group.fade(), 255);
        EXPECT_EQ(group.left(), 39);
        EXPECT_EQ(group.top(), 97);
        EXPECT_EQ(d.Text(edit, "标签_提示"), tip);
        d.Leave(edit, picture);
        EXPECT_FALSE(d.Ctl(edit, kToastGroup).visible());
        EXPECT_EQ(d.Ctl(edit, kToastGroup).fade(), 0);
    }
    EXPECT_TRUE(d.Toasts().empty());

    // Failed saves must not reload the rules; this count is compared after the loop.
    const std::size_t loads = RequestsFor(Pages(Role::Agent).cardRules).size();
    // Each code has its own text, an empty reply and 0 both fall back to the retry message, and
    // the editor stays open after each reply.
    for (const auto& [reply, message] :
         std::vector<std::pair<std::string, std::string>>{{"-101", "规则编辑失败,当前提交数据不合法."},
                                                          {"-102", "规则编辑失败,该账户已在异地登录."},
                                                          {"-103", "规则编辑失败,该程序不存在."},
                                                          {"-104", "规则编辑失败,该程序规则不存在,请重试."},
                                                          {"", "规则编辑失败,请重试."},
                                                          {"0", "规则编辑失败,请重试."}}) {
        d.QueueReply(Role::Agent, Pages(Role::Agent).saveCardRule, reply);
        d.Click(edit, "按钮_编辑");
        EXPECT_EQ(d.LastToast(), message);
        EXPECT_TRUE(d.IsOpen(edit));
    }
    // Reply toasts place the shared group at 39, 127, lower than the 97 used for the tips.
    EXPECT_EQ(d.Ctl(edit, kToastGroup).left(), 39);
    EXPECT_EQ(d.Ctl(edit, kToastGroup).top(), 127);
    EXPECT_EQ(RequestsFor(Pages(Role::Agent).cardRules).size(), loads);
    // The editor's close button closes only the editor; the rule list has its own close label.
    d.Click(edit, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(edit));
    d.Click(rules, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(rules));
}

// --- permissions ---

class PermissionsBothConsoles : public AgentSettingsTest, public ::testing::WithParamInterface<Role> {};

TEST_P(PermissionsBothConsoles, ASwitchSendsTheWantedStateAndTheListShowsIt) {
    const Role role = GetParam();
    const kit::Handle window = OpenPermissions(role);
    ASSERT_NE(window, 0);
    const auto load = Last(Pages(role).permissions);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number", "agent"}));
    EXPECT_EQ(load.Value("agent"), agent_);
    const kit::Control& list = d.Ctl(window, kPermissionList);
    ASSERT_GT(list.rowCount(), 2);
    EXPECT_EQ(list.Cell(2, 1), "2");

    // Switch off a permission that is on (an agent may always take one away).
    int on = 0;
    for (int row = 1; row <= list.rowCount() && !on; ++row)
        if (list.Cell(row, 4) == "启用") on = row;
    ASSERT_NE(on, 0);
    EXPECT_EQ(list.Cell(on, 5), "关闭");
    d.ClickCell(window, kPermissionList, on, 5);
    const auto sent = Last(Pages(role).setPermission);
    EXPECT_EQ(sent.role, role);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "agent", "id", "state"}));
    // id is the row number, which matches the numbering column, and state 0 switches the
    // permission off; the toast group then sits at 322, 273.
    EXPECT_EQ(sent.Value("id"), std::to_string(on));
    EXPECT_EQ(sent.Value("state"), "0");
    EXPECT_EQ(d.LastToast(), "代理权限编辑成功");
    EXPECT_EQ(d.Ctl(window, kToastGroup).left(), 322);
    EXPECT_EQ(d.Ctl(window, kToastGroup).top(), 273);
    EXPECT_EQ(d.Ctl(window, kPermissionList).Cell(on, 4), "关闭");
    EXPECT_EQ(d.Ctl(window, kPermissionList).Cell(on, 5), "启用");
}

INSTANTIATE_TEST_SUITE_P(Permissions, PermissionsBothConsoles,
                         ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(AgentSettingsTest, PermissionRowsShowTheirStateAndOnlyWholeRepliesAreUsed) {
    // Each row has three fields: name, description and state. The third row carries a fourth field
    // and is still kept, and state 7 is unknown.
    d.QueueReply(Role::Developer, Pages(Role::Developer).permissions,
                 Rows({Row({"甲", "说明一", "1"}), Row({"乙", "说明二", "0"}),
                       Row({"丙", "说明三", "1", "x"}), Row({"丁", "说明四", "7"})}) +
                     "</h>");
    const kit::Handle window = OpenPermissions(Role::Developer);
    const auto rows = d.Rows(window, kPermissionList);
    ASSERT_EQ(rows.size(), 4u) << "the closing separator adds no row";
    // State 1 shows 启用 with 关闭 as its action, state 0 shows the reverse, and the unknown 7 leaves
    // both cells empty.
    EXPECT_EQ(Column(window, kPermissionList, 4), (std::vector<std::string>{"启用", "关闭", "启用", ""}));
    EXPECT_EQ(Column(window, kPermissionList, 5), (std::vector<std::string>{"关闭", "启用", "关闭", ""}));

    d.QueueReply(Role::Developer, Pages(Role::Developer).setPermission, "1");
    d.ClickCell(window, kPermissionList, 2, 5);
    // Clicking the action cell of an off row sends its row number as id and state 1.
    EXPECT_EQ(Last(Pages(Role::Developer).setPermission).Value("id"), "2");
    EXPECT_EQ(Last(Pages(Role::Developer).setPermission).Value("state"), "1");

    // Loads that are no whole rows leave the list as it was.
    for (const char* reply : {"-102", "", "甲</f>说明一</f>1</h>乙</f>说明二", "</h>"}) {
        d.QueueReply(Role::Developer, Pages(Role::Developer).permissions, reply);
        d.QueueReply(Role::Developer, Pages(Role::Developer).setPermission, "1");
        d.ClickCell(window, kPermissionList, 1, 5);
        EXPECT_EQ(d.Rows(window, kPermissionList).size(), 6u) << reply;
    }

    // The empty action cell of an unknown state and the other columns send nothing.
    d.QueueReply(Role::Developer, Pages(Role::Developer).permissions,
                 Rows({Row({"甲", "说明一", "1"}), Row({"丁", "说明四", "7"})}));
    d.QueueReply(Role::Developer, Pages(Role::Developer).setPermission, "1");
    d.ClickCell(window, kPermissionList, 1, 5);
    d.ClearRequests();
    d.ClickCell(window, kPermissionList, 2, 5);
    for (int column = 1; column <= 4; ++column) d.ClickCell(window, kPermissionList, 1, column);
    EXPECT_TRUE(d.Requests().empty());
}

// Both consoles share the texts for -101 to -103 and for an empty reply. Only the agent console
// has its own text for -104; the developer console shows the retry text for it.
TEST_F(AgentSettingsTest, PermissionRepliesDifferOnlyInTheAgentsOwnCode) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        const kit::Handle window = OpenPermissions(role);
        const std::size_t loads = RequestsFor(Pages(role).permissions).size();
        const std::string fourth = role == Role::Agent
                                       ? "代理权限编辑失败,当前没有获取该权限亦不能赋予代理该权限."
                                       : "代理权限编辑失败,请重试.";
        for (const auto& [reply, message] : std::vector<std::pair<std::string, std::string>>{
                 {"-101", "代理权限编辑失败,提交数据不合法或登录已过期."},
                 {"-102", "代理权限编辑失败,当前账户已在异地登录."},
                 {"-103", "代理权限编辑失败,当前代理商存在异常或请重试."},
                 {"-104", fourth},
                 {"", "代理权限编辑失败,请重试."}}) {
            d.QueueReply(role, Pages(role).setPermission, reply);
            const std::string before = d.Ctl(window, kPermissionList).Cell(1, 4);
            d.ClickCell(window, kPermissionList, 1, 5);
            EXPECT_EQ(d.LastToast(), message) << reply;
            EXPECT_EQ(d.Ctl(window, kPermissionList).Cell(1, 4), before);
        }
        EXPECT_EQ(RequestsFor(Pages(role).permissions).size(), loads);
        d.Click(window, "标签_关闭");
        EXPECT_FALSE(d.IsOpen(window));
    }
}

TEST_F(AgentSettingsTest, ATopAgentCannotGrantAPermissionItDoesNotHold) {
    // The demo agent may not make single codes (permission 2) on software 1001.
    const kit::Handle window = OpenPermissions(Role::Agent);
    ASSERT_EQ(d.Ctl(window, kPermissionList).Cell(2, 2), "生成单码");
    // If row 2 is on, a first click switches it off, so the next click always asks to turn it on.
    // The service refuses that, since the agent lacks the permission itself.
    if (d.Ctl(window, kPermissionList).Cell(2, 5) == "关闭") d.ClickCell(window, kPermissionList, 2, 5);
    d.ClickCell(window, kPermissionList, 2, 5);
    EXPECT_EQ(d.LastToast(), "代理权限编辑失败,当前没有获取该权限亦不能赋予代理该权限.");
    EXPECT_EQ(d.Ctl(window, kPermissionList).Cell(2, 4), "关闭");
}

TEST_F(AgentSettingsTest, AHandOverThatIsNoJsonClosesTheWindowsBeforeAnyRequest) {
    d.LogIn(Role::Developer);
    for (const char* form : {agents::kAgentCardRuleListWindow, agents::kAgentCardRuleEditDialog,
                             agents::kAgentPermissionWindow}) {
        // An empty text, null and an unterminated object are all refused: each window is closed by
        // the time Open returns, and no request has gone out.
        for (const char* text : {"", "null", "{broken"}) {
            d.state().handOver = text;
            d.ClearRequests();
            const kit::Handle window = d.Open(Twin(form, Role::Developer), console_);
            EXPECT_FALSE(d.IsOpen(window)) << form << " " << text;
            EXPECT_TRUE(d.Requests().empty());
        }
    }
}

}  // namespace
}  // namespace agents_tests
