// The agent's software list: its rows, copying, the hand-overs to the agent's own wallet windows
// (a credit there reloads the list) and the application dialog.
#include "core/json_object.h"
#include "software/agent_software_list.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

// The list control that every test here reads cells from.
constexpr const char* kList = "超级列表框_代理软件列表";
constexpr const char* kLabel = "标签_代理软件列表_记录页数";

// Reaches the agent console's software list through the navigation, logging in as the agent first
// when no console is open.
class AgentSoftwareTest : public ExtraPageTest {
  protected:
    kit::Handle Open() { return OpenPage(Role::Agent, "软件列表"); }
};

TEST_F(AgentSoftwareTest, ListsTheSoftwareTheAgentSellsWithItsWallet) {
    const kit::Handle page = Open();
    EXPECT_EQ(d.Win(page).title(), "代理软件列表");
    // The list request carries only the token and the page, in that order, and no software number.
    EXPECT_EQ(FieldNames(Last(pages::kAgentSoftwareList)), (std::vector<std::string>{"token", "page"}));
    // Each default row holds the index, name, number, developer, wallet balance, state and time,
    // then the two action cells that open the wallet windows.
    EXPECT_EQ(d.Rows(page, kList),
              (std::vector<std::vector<std::string>>{{"1", "演示网络验证", "1001", "演示开发者", "358.50",
                                                      "正常", "2024-03-01 10:00:00", "充值", "充值日志"},
                                                     {"2", "演示卡密工具", "1002", "演示开发者", "20.00",
                                                      "正常", "2024-04-15 14:30:00", "充值", "充值日志"}}));
    // Two rows fit on one page, so the label counts one page of one.
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 1 页记录");

    // This reply holds three rows. Row 甲 has state "1", which reads 禁用, and row 乙 has state "5",
    // which reads empty. Row 短 has only two fields and is not listed, which leaves two rows.
    d.QueueReply(Role::Agent, pages::kAgentSoftwareList,
                 Row({"甲", "1", "上级", "1.00", "1", "t"}) + "</h>" +
                     Row({"乙", "2", "上级", "2.00", "5", "t"}) + "</h>" + Row({"短", "3"}) + "</y>3");
    d.Click(page, "超级按钮_代理软件列表_刷新列表");
    EXPECT_EQ(ColumnCells(page, kList, 6), (std::vector<std::string>{"禁用", ""}));
    // A failure code leaves the rows of the last good load in place, as column 2 then shows.
    d.QueueReply(Role::Agent, pages::kAgentSoftwareList, "-102");
    d.Click(page, "超级按钮_代理软件列表_刷新列表");
    EXPECT_EQ(ColumnCells(page, kList, 2), (std::vector<std::string>{"甲", "乙"}));
}

// The copy gesture acts only on column 2, the name, and column 3, the number, and each of those
// has its own toast.
TEST_F(AgentSoftwareTest, CopiesTheSoftwareNameAndNumberOnly) {
    const kit::Handle page = Open();
    d.CopyCell(page, kList, 2, 2);
    EXPECT_EQ(d.Clipboard(), "演示卡密工具");
    EXPECT_EQ(d.LastToast(), "已复制软件名称");
    d.CopyCell(page, kList, 2, 3);
    EXPECT_EQ(d.Clipboard(), "1002");
    EXPECT_EQ(d.LastToast(), "已复制软件编号");
    // Toasts on this page stand at x 424.
    EXPECT_EQ(ToastPlace(page).x, 424);
    d.ClearToasts();
    // The wallet column and the two action columns copy nothing and show no toast, so the
    // clipboard keeps the number copied before.
    for (int column : {5, 8, 9}) d.CopyCell(page, kList, 2, column);
    EXPECT_EQ(d.Clipboard(), "1002");
    EXPECT_TRUE(d.ToastTexts().empty());
}

TEST_F(AgentSoftwareTest, TheWalletCellsHandTheRowToTheAgentsOwnWalletWindowsOnTheConsole) {
    const kit::Handle page = Open();
    // Column 8 of row 1 opens the credit dialog under the console rather than under the page.
    d.ClickCell(page, kList, 1, 8);
    const kit::Handle credit = d.WindowOfForm(software::kOwnWalletCreditDialog);
    ASSERT_NE(credit, 0);
    EXPECT_EQ(d.Win(credit).parent(), console_);
    core::JsonObject record;
    // The hand-over is JSON keyed by the program number. The dialog's name and wallet fields come
    // from the row that was clicked.
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.GetText("程序编号"), "1001");
    EXPECT_EQ(d.Text(credit, "编辑框_程序名称"), "演示网络验证");
    EXPECT_EQ(d.Text(credit, "编辑框_代理钱包"), "358.50");

    // A credit reloads the list at the page it shows, with the new balance.
    const std::size_t loads = Count(pages::kAgentSoftwareList);
    d.Type(credit, "编辑框_充值金额", "100");
    d.Click(credit, "按钮_充值");
    EXPECT_FALSE(d.IsOpen(credit));
    // A credit sends exactly one reload, at page 1 because that is the page the list showed.
    EXPECT_EQ(Count(pages::kAgentSoftwareList), loads + 1);
    EXPECT_EQ(Last(pages::kAgentSoftwareList).Value("page"), "1");
    // After the reload, row 1 shows 358.50 + 100 = 458.50.
    EXPECT_EQ(Cell(page, kList, 1, 5), "458.50");

    // Column 9 of row 2 opens the log window, also under the console, and the hand-over then holds
    // only that row's number.
    d.ClickCell(page, kList, 2, 9);
    const kit::Handle log = d.WindowOfForm(software::kOwnWalletLogWindow);
    ASSERT_NE(log, 0);
    EXPECT_EQ(d.Win(log).parent(), console_);
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.ToText(), R"({"程序编号":"1002"})");
}

TEST_F(AgentSoftwareTest, AnApplicationFromTheSoftwareListReloadsNoList) {
    const kit::Handle page = Open();
    // The application dialog opens under the page, not under the console.
    d.Click(page, "超级按钮_代理软件列表_申请软件");
    const kit::Handle dialog = d.WindowOfForm(software::kAgentApplyDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Win(dialog).parent(), page);
    d.Type(dialog, "编辑框_程序编号", "1003");
    const std::size_t loads = Count(pages::kAgentSoftwareList);
    d.Click(dialog, "按钮_提交");
    EXPECT_EQ(d.LastToast(), "提交成功,等待作者审核.");
    EXPECT_FALSE(d.IsOpen(dialog));
    // A successful submit closes the dialog and loads neither the software list nor the
    // application list.
    EXPECT_EQ(Count(pages::kAgentSoftwareList), loads);
    EXPECT_EQ(Count(pages::kAgentApplicationList), 0u);
}

}  // namespace
}  // namespace software_extra_tests
