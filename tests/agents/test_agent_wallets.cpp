// Agents' wallets: the credit dialog in its three forms (what it shows and sends, its replies, the
// list it reloads, an opener closed meanwhile) and the wallet log in its three forms.
#include "agent_page_fixture.h"
#include "standin/demo_data.h"
#include "standin/store.h"
#include "ui/dialog_furniture.h"
#include "ui/hand_over.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"

namespace agents_tests {
namespace {

constexpr const char* kAgentList = "超级列表框_代理列表";
constexpr const char* kAgentLabel = "标签_代理列表_记录页数";
constexpr const char* kAmount = "编辑框_充值金额";
constexpr const char* kRemark = "编辑框_充值备注";
constexpr const char* kWallet = "编辑框_代理钱包";
constexpr const char* kLogList = "超级列表框_代理充值列表";

// A page of the agent console standing in for its software list (built elsewhere): a list on the
// frame under the software list's form name, read from a page of this test.
constexpr const char* kSoftwarePage = "testsoftlist0001";

// The own forms use the plain form names, and the developer and sub-agent forms use the role's
// twin.
class AgentWalletTest : public AgentPageTest {
  protected:
    kit::Handle OpenAgentList(Role role) { return OpenAs(role, "代理列表"); }
    // Finds an agent by its number in column 3 rather than by position, because a credit reloads
    // the list.
    int RowOfAgent(kit::Handle list, const std::string& number) { return RowIn(list, kAgentList, 3, number); }
    // The own credit dialog as the agent's software list opens it, with the console as parent.
    kit::Handle OpenOwnCredit(const std::string& number, const std::string& wallet) {
        // The hand-over carries the software name, number and wallet that the own credit dialog
        // shows; the dialog opens under console_, as the software list opens it.
        d.state().handOver =
            ui::HandOverText({{"程序名称", "演示网络验证"}, {"程序编号", number}, {"钱包余额", wallet}});
        return d.Open(agents::kAgentWalletCreditDialog, console_);
    }
    kit::Handle OpenSoftwareListStandIn() {
        // The added page answers every load with two rows of name and number and the trailer
        // </y>3, which makes three pages.
        d.standin().service().AddPage(Role::Agent, kSoftwarePage, [](standin::PageContext&) {
            return std::string("演示网络验证</f>1001</h>演示卡密工具</f>1002</y>3");
        });
        ui::ListPageSpec spec;
        spec.role = Role::Agent;
        spec.pageName = kSoftwarePage;
        // The only field is the page number, sent raw.
        spec.fields = {ui::Raw("page", ui::PageNumber())};
        spec.list = "超级列表框_代理软件列表";
        spec.columns = {{"软件名称", 100, ui::FieldText(1)}};
        kit::Form form(agents::kAgentSoftwareListWindow, "代理软件列表", 1160, 675);
        form.Add(kit::ReportList(spec.list, {0, 0, 100, 100}));
        ui::PageFurniture furniture;
        furniture.word = "代理软件列表";
        ui::AddPageFurniture(form, spec, furniture);
        ui::AttachListPage(form, spec, d.state());
        // Added under kAgentSoftwareListWindow, this form is the page the own credit dialog
        // reloads after a success.
        d.forms().Add(std::move(form));
        return d.Open(agents::kAgentSoftwareListWindow, console_);
    }
};

TEST_F(AgentWalletTest, ADeveloperCreditShowsInTheListAtItsPageAndInTheWalletLog) {
    const kit::Handle list = OpenAgentList(Role::Developer);
    // Moving to page 2 first shows that the reload after a credit keeps the page.
    d.Click(list, "按钮_代理列表_下一页");
    const int row = 1;
    const std::string number = d.Ctl(list, kAgentList).Cell(row, 2),
                      agent = d.Ctl(list, kAgentList).Cell(row, 3);
    const std::string nickname = d.Ctl(list, kAgentList).Cell(row, 5),
                      wallet = d.Ctl(list, kAgentList).Cell(row, 9);
    // Column 12 opens the credit dialog and column 13 the wallet log.
    d.ClickCell(list, kAgentList, row, 12);
    const kit::Handle credit = d.WindowOfForm(Twin(agents::kAgentWalletCreditDialog, Role::Developer));
    ASSERT_NE(credit, 0);
    EXPECT_EQ(d.Text(credit, "编辑框_代理昵称"), nickname);
    EXPECT_EQ(d.Text(credit, kWallet), wallet);
    EXPECT_EQ(d.Text(credit, kAmount), "0.00");
    EXPECT_EQ(d.Text(credit, kRemark), "");
    EXPECT_EQ(d.Text(credit, ui::kDialogHeading), "代理充值");

    // What is typed into the display boxes is never sent.
    d.Type(credit, kWallet, "999999");
    d.Type(credit, kAmount, "100");
    // Leaving the amount box normalises 100 to 100.00.
    d.Focus(credit, kRemark);
    EXPECT_EQ(d.Text(credit, kAmount), "100.00");
    d.Type(credit, kRemark, "首充&奖励");
    d.Click(credit, "按钮_充值");
    const auto sent = Last(Pages(Role::Developer).walletCredit);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "agent", "money", "data"}));
    EXPECT_EQ(sent.Value("number"), number);
    EXPECT_EQ(sent.Value("agent"), agent);
    // The amount goes percent-encoded byte by byte: 100.00 becomes %31%30%30%2E%30%30, set off by
    // ampersands on both sides.
    EXPECT_NE(sent.rawBody.find("&money=%31%30%30%2E%30%30&"), std::string::npos) << sent.rawBody;
    EXPECT_EQ(sent.Value("data"), "首充&奖励");
    // The remark is encoded too, so its & stays inside the data field.
    EXPECT_TRUE(sent.Field("data")->encoded);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"代理充值成功"});
    EXPECT_FALSE(d.IsOpen(credit));
    EXPECT_EQ(Last(Pages(Role::Developer).agentList).Value("page"), "2");
    // The reload keeps page 2 of 2, and the agent's wallet grows by exactly the credit.
    EXPECT_EQ(d.Text(list, kAgentLabel), "当前显示第 2 页记录,共 2 页记录");
    const std::string after = d.Ctl(list, kAgentList).Cell(RowOfAgent(list, agent), 9);
    EXPECT_DOUBLE_EQ(std::stod(after), std::stod(wallet) + 100);

    d.ClickCell(list, kAgentList, RowOfAgent(list, agent), 13);
    const kit::Handle log = d.WindowOfForm(Twin(agents::kAgentWalletLogWindow, Role::Developer));
    ASSERT_NE(log, 0);
    const auto request = Last(Pages(Role::Developer).walletLog);
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "number", "agent", "page"}));
    EXPECT_EQ(request.Value("agent"), agent);
    const auto rows = d.Rows(log, kLogList);
    ASSERT_FALSE(rows.empty());
    // A log row holds its number, the software name, the nickname, the wallet before the credit,
    // the amount, a time taken from the row itself, and the remark.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", nickname, wallet, "100.00", rows[0][5],
                                                 "首充&奖励"}));
    EXPECT_EQ(d.Text(log, "标签_代理充值日志_记录页数"), "当前显示第 1 页记录,共 1 页记录");
}

TEST_F(AgentWalletTest, ASubAgentCreditComesOutOfTheAgentsOwnWallet) {
    const kit::Handle list = OpenAgentList(Role::Agent);
    const std::string agent = d.Ctl(list, kAgentList).Cell(1, 3);
    const std::string wallet = d.Ctl(list, kAgentList).Cell(1, 9);
    d.ClickCell(list, kAgentList, 1, 12);
    const kit::Handle credit = d.WindowOfForm(Twin(agents::kAgentWalletCreditDialog, Role::Agent));
    ASSERT_NE(credit, 0);
    // 99999 is more than the logged-in agent's wallet holds, so the service answers with the
    // balance message. The dialog stays open, with the amount already normalised.
    d.Type(credit, kAmount, "99999");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(Last(Pages(Role::Agent).walletCredit).role, Role::Agent);
    EXPECT_EQ(d.LastToast(), "代理充值失败,当前代理钱包余额不足.");
    EXPECT_TRUE(d.IsOpen(credit));
    EXPECT_EQ(d.Text(credit, kAmount), "99999.00");

    d.Type(credit, kAmount, "12.5");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "代理充值成功");
    EXPECT_FALSE(d.IsOpen(credit));
    EXPECT_DOUBLE_EQ(std::stod(d.Ctl(list, kAgentList).Cell(RowOfAgent(list, agent), 9)),
                     std::stod(wallet) + 12.5);
}

TEST_F(AgentWalletTest, EachFormHasItsOwnMessagesAndAFailureKeepsTheDialogAsItWas) {
    struct Form {
        const char* name;
        Role role;
        std::string_view page;
        std::string fourth, fifth;
    };
    const std::string retry = "代理充值失败,请重试.";
    // Codes -101 to -103, an empty reply, and 1 followed by a line break read the same in all
    // three forms; -104 and -105 differ. The own form opens under its plain name and sends to
    // kOwnWalletCreditPage.
    const Form forms[] = {
        {"developer", Role::Developer, Pages(Role::Developer).walletCredit, retry, retry},
        {"sub-agent", Role::Agent, Pages(Role::Agent).walletCredit, "代理充值失败,当前代理钱包余额不足.",
         retry},
        {"own", Role::Agent, agents::kOwnWalletCreditPage,
         "代理充值失败,当前没有在线充值的权限或联系作者开通.", "代理充值失败,当前账户钱包余额不足,请先充值."},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        // Each form logs in afresh under its role, and console_ is replaced for the open below.
        console_ = d.LogIn(form.role);
        d.state().handOver =
            ui::HandOverText({{"程序编号", "1001"}, {"代理编号", "1"}, {"程序名称", "软件"}});
        const std::string name = std::string(form.name) == "own"
                                     ? std::string(agents::kAgentWalletCreditDialog)
                                     : Twin(agents::kAgentWalletCreditDialog, form.role);
        const kit::Handle credit = d.Open(name, console_);
        ASSERT_TRUE(d.IsOpen(credit));
        // -5.00 is typed but the box is never left; the amount stays -5.00 after every failure and
        // is sent as it stands.
        d.Type(credit, kAmount, "-5.00");
        for (const auto& [reply, message] : std::vector<std::pair<std::string, std::string>>{
                 {"-101", "代理充值失败,用户提交数据不合法."},
                 {"-102", "代理充值失败,该账户已在异地登录,请及时修改密码."},
                 {"-103", "代理充值失败,该代理存在异常或请重试."},
                 {"-104", form.fourth},
                 {"-105", form.fifth},
                 {"", retry},
                 {"1\r\n", retry}}) {
            d.QueueReply(form.role, form.page, reply);
            d.Click(credit, "按钮_充值");
            EXPECT_EQ(d.LastToast(), message) << reply;
            EXPECT_TRUE(d.IsOpen(credit));
            EXPECT_EQ(d.Text(credit, kAmount), "-5.00");
        }
        EXPECT_EQ(Last(form.page).Value("money"), "-5.00") << "no local check";
        // In the credit dialog the toast group sits at 59, 194.
        EXPECT_EQ(d.Ctl(credit, kToastGroup).left(), 59);
        EXPECT_EQ(d.Ctl(credit, kToastGroup).top(), 194);
        d.Click(credit, "标签_关闭");
        EXPECT_FALSE(d.IsOpen(credit));
    }
}

TEST_F(AgentWalletTest, TheOwnCreditPaysFromTheAccountAndReloadsTheSoftwareListOnlyWhileItIsOpen) {
    console_ = d.LogIn(Role::Agent);
    const kit::Handle software = OpenSoftwareListStandIn();
    ASSERT_TRUE(d.IsOpen(software));
    // The software list is the current page, and the own credit reloads it only in that case, as
    // the next test shows.
    ASSERT_EQ(d.state().currentPage, software);
    d.Click(software, "按钮_代理软件列表_下一页");
    ASSERT_EQ(d.Text(software, "标签_代理软件列表_记录页数"), "当前显示第 2 页记录,共 3 页记录");

    kit::Handle credit = OpenOwnCredit("1001", "358.50");
    ASSERT_TRUE(d.IsOpen(credit));
    // The own dialog hangs from the console, not from the software list.
    EXPECT_EQ(d.Win(credit).parent(), console_);
    EXPECT_EQ(d.Text(credit, "编辑框_程序名称"), "演示网络验证");
    EXPECT_EQ(d.Text(credit, kWallet), "358.50");
    // The own form has a heading that differs from the other two forms and has no remark box.
    EXPECT_EQ(d.Text(credit, ui::kDialogHeading), "代理在线充值");
    EXPECT_FALSE(d.HasControl(credit, kRemark));
    EXPECT_EQ(d.Text(credit, kAmount), "0.00");

    // More than the account holds, then a sum it does hold.
    d.Type(credit, kAmount, "5000");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "代理充值失败,当前账户钱包余额不足,请先充值.");
    d.ClearRequests();
    d.Type(credit, kAmount, "300");
    d.Click(credit, "按钮_充值");
    const auto sent = Last(agents::kOwnWalletCreditPage);
    // Only the token, software number and amount are sent: the own credit names no agent.
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "money"}));
    EXPECT_EQ(d.LastToast(), "代理充值成功");
    EXPECT_FALSE(d.IsOpen(credit));
    // There is exactly one reload of the software list, still at page 2.
    const auto reloads = RequestsFor(kSoftwarePage);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].Value("page"), "2");

    // The page has been closed meanwhile: nothing is reloaded, nothing goes wrong.
    credit = OpenOwnCredit("1001", "658.50");
    d.Win(software).Destroy();
    d.ClearRequests();
    d.Type(credit, kAmount, "1");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "代理充值成功");
    EXPECT_FALSE(d.IsOpen(credit));
    EXPECT_TRUE(RequestsFor(kSoftwarePage).empty());
    // Both sums came out of the account's own balance (326.00 in the demo).
    d.standin().service().store().With([](standin::StoreData& data) {
        const standin::Account* account =
            data.ForRole(Role::Agent).FindAccount(std::string(standin::kDemoAgentUser));
        ASSERT_NE(account, nullptr);
        // 326.00 less 300 and less 1 leaves 25.00 in the account.
        EXPECT_DOUBLE_EQ(account->balance, 25.0);
    });

    // The own wallet log lists both credits, newest first, without an agent number.
    d.state().handOver = ui::HandOverText({{"程序编号", "1001"}});
    const kit::Handle log = d.Open(agents::kAgentWalletLogWindow, console_);
    ASSERT_TRUE(d.IsOpen(log));
    const auto request = Last(agents::kOwnWalletLogPage);
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "number", "page"}));
    // Row 1 is the 1.00 credit, with 658.50 as the balance before it; row 2 is the 300.00 credit.
    EXPECT_EQ(Column(log, kLogList, 5)[0], "1.00");
    EXPECT_EQ(Column(log, kLogList, 5)[1], "300.00");
    EXPECT_EQ(Column(log, kLogList, 4)[0], "658.50");
    EXPECT_EQ(d.Text(log, "标签_代理钱包充值日志_记录页数"), "当前显示第 1 页记录,共 1 页记录");
}

// The operator moved from the software list to another page while the own credit was open: the
// page on show now did not open it and is left as it is.
TEST_F(AgentWalletTest, TheOwnCreditReloadsNoOtherPageTheOperatorMovedTo) {
    console_ = d.LogIn(Role::Agent);
    const kit::Handle software = OpenSoftwareListStandIn();
    const kit::Handle credit = OpenOwnCredit("1001", "358.50");
    // Opening the user list replaces the software list as the page on show, while the credit
    // dialog stays open.
    const kit::Handle users = OpenAs(Role::Agent, "用户列表");
    ASSERT_FALSE(d.IsOpen(software));
    ASSERT_TRUE(d.IsOpen(credit));
    d.ClearRequests();

    d.Type(credit, kAmount, "1");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "代理充值成功");
    EXPECT_FALSE(d.IsOpen(credit));
    // The credit itself is the only request, so the user list is not reloaded.
    EXPECT_EQ(d.PagesRequested(), std::vector<std::string>{std::string(agents::kOwnWalletCreditPage)});
    EXPECT_TRUE(d.IsOpen(users));
}

TEST_F(AgentWalletTest, TheWalletLogPagesItsOwnListAndKeepsItOnMinusOne) {
    const kit::Handle list = OpenAgentList(Role::Agent);
    // -1 leaves the log empty at page 0 of 0, and with no pages the paging buttons send nothing.
    d.QueueReply(Role::Agent, Pages(Role::Agent).walletLog, "-1");
    d.ClickCell(list, kAgentList, 1, 13);
    const kit::Handle log = d.WindowOfForm(Twin(agents::kAgentWalletLogWindow, Role::Agent));
    ASSERT_NE(log, 0);
    const char* label = "标签_代理充值日志_记录页数";
    EXPECT_EQ(d.Ctl(log, kLogList).rowCount(), 0);
    EXPECT_EQ(d.Text(log, label), "当前显示第 0 页记录,共 0 页记录");
    d.ClearRequests();
    d.Click(log, "按钮_代理充值日志_上一页");
    d.Click(log, "按钮_代理充值日志_下一页");
    EXPECT_TRUE(d.Requests().empty());

    // Rows as sent, six fields each; paging by the label.
    d.Win(log).Destroy();
    // The second row has five fields and is dropped; the kept row gets its number in front of the
    // six fields as sent.
    d.QueueReply(Role::Agent, Pages(Role::Agent).walletLog,
                 Rows({Row({"软件", "甲", "100", "50", "t1", "备注"}), Row({"软件", "乙", "1", "2", "t2"})}) +
                     "</y>2");
    d.ClickCell(list, kAgentList, 1, 13);
    const kit::Handle second = d.WindowOfForm(Twin(agents::kAgentWalletLogWindow, Role::Agent));
    EXPECT_EQ(d.Rows(second, kLogList),
              (std::vector<std::vector<std::string>>{{"1", "软件", "甲", "100", "50", "t1", "备注"}}));
    // With </y>0 on the next page, page 2 is requested, the list empties, and the label shows page
    // 2 of 0, taking the total from the reply.
    d.QueueReply(Role::Agent, Pages(Role::Agent).walletLog, "</y>0");
    d.Click(second, "按钮_代理充值日志_下一页");
    EXPECT_EQ(Last(Pages(Role::Agent).walletLog).Value("page"), "2");
    EXPECT_EQ(d.Ctl(second, kLogList).rowCount(), 0);
    EXPECT_EQ(d.Text(second, label), "当前显示第 2 页记录,共 0 页记录");
    // A -1 answer to the previous-page click changes neither the page nor the total on the label.
    d.QueueReply(Role::Agent, Pages(Role::Agent).walletLog, "-1");
    d.Click(second, "按钮_代理充值日志_上一页");
    EXPECT_EQ(d.Text(second, label), "当前显示第 2 页记录,共 0 页记录");
    d.Click(second, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(second));
}

TEST_F(AgentWalletTest, AHandOverThatIsNoJsonClosesEveryWalletFormAtOnce) {
    console_ = d.LogIn(Role::Agent);
    for (const std::string& form :
         {Twin(agents::kAgentWalletCreditDialog, Role::Developer),
          Twin(agents::kAgentWalletCreditDialog, Role::Agent), std::string(agents::kAgentWalletCreditDialog),
          Twin(agents::kAgentWalletLogWindow, Role::Developer),
          Twin(agents::kAgentWalletLogWindow, Role::Agent), std::string(agents::kAgentWalletLogWindow)}) {
        // An empty hand-over closes each of the six wallet forms, the own ones included, before
        // anything is sent; the developer forms are tried too, although an agent is logged in.
        d.state().handOver = "";
        d.ClearRequests();
        EXPECT_FALSE(d.IsOpen(d.Open(form, console_))) << form;
        EXPECT_TRUE(d.Requests().empty()) << form;
    }
}

TEST_F(AgentWalletTest, TheAgentsSoftwareListShowsTheBalanceItsOwnCreditMoved) {
    console_ = d.LogIn(Role::Agent);
    const kit::Handle software = OpenAs(Role::Agent, "软件列表");
    ASSERT_EQ(d.Win(software).form().name(), agents::kAgentSoftwareListWindow);
    // The row of software 1001 is found by its number in column 3. Column 5 is its wallet balance,
    // column 8 opens the own credit and column 9 the own log.
    const int row = RowIn(software, "超级列表框_代理软件列表", 3, "1001");
    ASSERT_NE(row, 0);
    ASSERT_EQ(d.Ctl(software, "超级列表框_代理软件列表").Cell(row, 5), "358.50");

    d.ClickCell(software, "超级列表框_代理软件列表", row, 8);
    const kit::Handle credit = d.WindowOfForm(agents::kAgentWalletCreditDialog);
    ASSERT_NE(credit, 0);
    EXPECT_EQ(d.Text(credit, kWallet), "358.50");
    d.Type(credit, kAmount, "10");
    d.Click(credit, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "代理充值成功");
    EXPECT_FALSE(d.IsOpen(credit));
    // 358.50 plus the 10 credited gives 368.50, so the list was reloaded after the own credit.
    EXPECT_EQ(d.Ctl(software, "超级列表框_代理软件列表").Cell(row, 5), "368.50");

    d.ClickCell(software, "超级列表框_代理软件列表", row, 9);
    const kit::Handle log = d.WindowOfForm(agents::kAgentWalletLogWindow);
    ASSERT_NE(log, 0);
    // The newest log row is the 10.00 credit, with 358.50 as the balance before it.
    EXPECT_EQ(Column(log, kLogList, 5)[0], "10.00");
    EXPECT_EQ(Column(log, kLogList, 4)[0], "358.50");
}

}  // namespace
}  // namespace agents_tests
