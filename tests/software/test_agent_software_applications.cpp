// The agent's applications: the list, the application dialog's number box, its checks, request,
// messages and the reload of the list that opened it.
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

constexpr const char* kList = "超级列表框_申请列表";
constexpr const char* kApply = "超级按钮_申请列表_申请代理";
constexpr const char* kNumber = "编辑框_程序编号";
constexpr const char* kRemark = "编辑框_申请备注";
// The number box holds this hint while it is empty and unfocused, and a submit with the box empty
// sends this very text as the number.
constexpr const char* kHint = "输入程序编号,联系作者或总代获取.";

class ApplicationTest : public ExtraPageTest {
  protected:
    // Every test here begins on the application list, logged in as the agent.
    kit::Handle Open() { return OpenPage(Role::Agent, "申请列表"); }
    kit::Handle OpenApply(kit::Handle page) {
        d.Click(page, kApply);
        return Opened(software::kAgentApplyDialog);
    }
};

TEST_F(ApplicationTest, ListsTheAgentsApplicationsWithTheirStates) {
    const kit::Handle page = Open();
    EXPECT_EQ(d.Win(page).title(), "申请列表");
    // Loading the list sends only the token and the page number.
    EXPECT_EQ(FieldNames(Last(pages::kAgentApplicationList)), (std::vector<std::string>{"token", "page"}));
    const auto rows = d.Rows(page, kList);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", "申请通过", "2024-02-28 09:00:00",
                                                 "2024-03-01 10:00:00", "有稳定的客户群"}));
    // A row whose reason is empty still shows, with an empty last cell.
    EXPECT_EQ(rows[1][5], "");  // an application without a reason is listed too
    EXPECT_EQ(rows[2][2], "拒绝申请");
    const auto& columns = d.Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[5].width, 350);

    // Each queued row's second field is the state as a number; after the refresh, 0 shows as 等待审核
    // and 3 leaves the state cell empty.
    d.QueueReply(Role::Agent, pages::kAgentApplicationList,
                 Row({"甲", "0", "t1", "", "r"}) + "</h>" + Row({"乙", "3", "t2", "", "r"}) + "</y>1");
    d.Click(page, "超级按钮_申请列表_刷新列表");
    EXPECT_EQ(ColumnCells(page, kList, 3), (std::vector<std::string>{"等待审核", ""}));
}

// Focus removes the hint. Leaving the box empty brings the hint back, but a typed number survives
// leaving and re-entering.
TEST_F(ApplicationTest, TheHintGivesWayToTheNumberAndComesBackWhenTheBoxIsLeftEmpty) {
    const kit::Handle dialog = OpenApply(Open());
    EXPECT_EQ(d.Text(dialog, kNumber), kHint);
    d.Focus(dialog, kNumber);
    EXPECT_EQ(d.Text(dialog, kNumber), "");
    d.Focus(dialog, kRemark);
    EXPECT_EQ(d.Text(dialog, kNumber), kHint);
    d.Type(dialog, kNumber, "1003");
    d.Focus(dialog, kRemark);
    d.Focus(dialog, kNumber);
    EXPECT_EQ(d.Text(dialog, kNumber), "1003");
}

TEST_F(ApplicationTest, ABlankNumberIsRefusedAndTheHintIsSentAsItStands) {
    const kit::Handle dialog = OpenApply(Open());
    // A number of spaces only counts as blank, so nothing is sent and the refusal toast appears at
    // a fixed place in the dialog.
    d.Type(dialog, kNumber, "   ");
    d.Click(dialog, "按钮_提交");
    EXPECT_EQ(d.LastToast(), "请输入程序编号.");
    EXPECT_EQ(Count(pages::kAgentApply), 0u);
    EXPECT_EQ(ToastPlace(dialog).x, 59);
    EXPECT_EQ(ToastPlace(dialog).y, 155);

    // A box left empty gets its hint back when the operator clicks "提交", and the hint is sent.
    d.Type(dialog, kNumber, "");
    d.Click(dialog, "按钮_提交");
    EXPECT_EQ(d.Text(dialog, kNumber), kHint);
    const auto sent = Last(pages::kAgentApply);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "data"}));
    EXPECT_EQ(sent.Value("number"), kHint);
    // The number field goes out encoded, like the remark checked further down.
    EXPECT_TRUE(sent.Field("number")->encoded);
    EXPECT_EQ(d.LastToast(), "提交失败,请输入正确的程序编号.");
    EXPECT_TRUE(d.IsOpen(dialog));
}

TEST_F(ApplicationTest, ASuccessfulApplicationReloadsTheListAtPageOneAndCloses) {
    const kit::Handle page = Open();
    // The page is moved first, so the later check shows that a successful application reloads from
    // page 1.
    d.Click(page, "按钮_申请列表_上一页");
    const kit::Handle dialog = OpenApply(page);
    // The spaces around the number are trimmed before sending, as the sent value 1003 shows.
    d.Type(dialog, kNumber, "  1003 ");
    // The ampersand in the remark reaches both the request and the new row unchanged.
    d.Type(dialog, kRemark, "我有推广渠道&资源");
    const std::size_t loads = Count(pages::kAgentApplicationList);
    d.Click(dialog, "按钮_提交");
    const auto sent = Last(pages::kAgentApply);
    EXPECT_EQ(sent.Value("number"), "1003");
    EXPECT_EQ(sent.Value("data"), "我有推广渠道&资源");
    EXPECT_TRUE(sent.Field("data")->encoded);
    EXPECT_EQ(d.LastToast(), "提交成功,等待作者审核.");
    EXPECT_FALSE(d.IsOpen(dialog));
    // Success triggers exactly one reload of the list.
    EXPECT_EQ(Count(pages::kAgentApplicationList), loads + 1);
    EXPECT_EQ(Last(pages::kAgentApplicationList).Value("page"), "1");
    const auto rows = d.Rows(page, kList);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][1], "演示测试版");
    EXPECT_EQ(rows[3][2], "等待审核");
    EXPECT_EQ(rows[3][5], "我有推广渠道&资源");

    // Applying again while that one waits, or for software the agent sells, is a repeat.
    for (const char* number : {"1003", "1001"}) {
        // Each attempt opens a fresh dialog. It is closed by 标签_关闭 after the refusal, so the next
        // OpenApply finds only the new one.
        const kit::Handle again = OpenApply(page);
        d.Type(again, kNumber, number);
        d.Click(again, "按钮_提交");
        EXPECT_EQ(d.LastToast(), "提交失败,请不要重复申请.") << number;
        d.Click(again, "标签_关闭");
    }
}

TEST_F(ApplicationTest, EveryFailedApplicationKeepsTheDialogOpen) {
    const kit::Handle dialog = OpenApply(Open());
    d.Type(dialog, kNumber, "1003");
    d.Type(dialog, kRemark, "理由");
    // Each queued reply code pairs with its own toast, and an empty reply falls back to the
    // generic retry message.
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "提交失败,提交数据不合法或登录已过期."},
        {"-102", "提交失败,该账户已在异地登录."},
        {"-103", "提交失败,请不要重复申请."},
        {"-104", "提交失败,请输入正确的程序编号."},
        {"-105", "提交失败,当前不是作者或总代理,无法招收代理."},
        {"-106", "提交失败,请不要申请自己的软件当代理."},
        {"", "提交失败,请重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Agent, pages::kAgentApply, reply);
        d.Click(dialog, "按钮_提交");
        EXPECT_EQ(d.LastToast(), message) << reply;
        // ASSERT stops the loop once the dialog closes, so later clicks never target a closed
        // window; the remark must also survive every failure.
        ASSERT_TRUE(d.IsOpen(dialog));
        EXPECT_EQ(d.Text(dialog, kRemark), "理由");
    }
    // After all the failures, only the close button ends the dialog.
    d.Click(dialog, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(dialog));
}

}  // namespace
}  // namespace software_extra_tests
