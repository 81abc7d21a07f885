// The feedback pages of both consoles and the message view: the list, its picker, paging and the
// view's filled template.
#include "console/form_names.h"
#include "software/feedback_message.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"
#include "ui/hand_over.h"

namespace software_extra_tests {
namespace {

// The message list, ten rows per page.
constexpr const char* kList = "超级列表框_留言反馈";
constexpr const char* kPicker = "组合框_留言反馈_程序名称";
constexpr const char* kLabel = "标签_留言反馈_记录页数";
constexpr const char* kMessage = "编辑框_留言内容";

// The page that lists software names for each role.
std::string SoftwareNamesPage(Role role) {
    return role == Role::Developer ? "fz1pkdyz7q62apt9" : "dv50xr691lleed3o";
}

// Runs every test once with each console. ListPage picks that role's list page.
class FeedbackTest : public ExtraPageTest, public ::testing::WithParamInterface<Role> {
  protected:
    kit::Handle Open() { return OpenPage(GetParam(), "留言反馈"); }
    std::string_view ListPage() { return pages::FeedbackList(GetParam()); }
};

TEST_P(FeedbackTest, ListsTheMessagesOfThePickedSoftwarePageByPage) {
    const Role role = GetParam();
    const kit::Handle page = Open();
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "留言反馈" : "代理留言反馈");
    // Both roles open twin forms that differ in name and title.
    EXPECT_EQ(d.Win(page).form().name(), console::TwinFormName("FeedbackListWindow", role));
    const auto sent = Last(ListPage());
    // The first software in the picker, 1001, is listed first.
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "page"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 2 页记录");
    const auto rows = d.Rows(page, kList);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", "user100", "2024-09-10 10:05:00",
                                                 "软件很好用,希望增加批量导出功能.", "查看全部"}));
    // The message with no content still gets its row.
    EXPECT_EQ(rows[4][4], "");  // a message without content is listed too

    const std::size_t loads = Count(ListPage());
    // On the first page, previous sends nothing. On the last page, next sends nothing.
    d.Click(page, "按钮_留言反馈_上一页");
    EXPECT_EQ(Count(ListPage()), loads);
    d.Click(page, "按钮_留言反馈_下一页");
    EXPECT_EQ(Last(ListPage()).Value("page"), "2");
    EXPECT_EQ(d.Rows(page, kList).size(), 2u);
    d.Click(page, "按钮_留言反馈_下一页");
    EXPECT_EQ(Count(ListPage()), loads + 1);
    // Refresh reloads the page shown, here 2.
    d.Click(page, "超级按钮_留言反馈_刷新列表");
    EXPECT_EQ(Last(ListPage()).Value("page"), "2");
    // Picking another software goes back to page 1 with that software's number.
    d.Select(page, kPicker, 2);
    EXPECT_EQ(Last(ListPage()).Value("page"), "1");
    EXPECT_EQ(Last(ListPage()).Value("number"), "1002");
    EXPECT_EQ(d.Rows(page, kList).size(), 1u);

    // A failure code keeps the rows and shows no toast.
    d.QueueReply(role, ListPage(), "-101");
    d.Click(page, "超级按钮_留言反馈_刷新列表");
    EXPECT_EQ(d.Rows(page, kList).size(), 1u);
    EXPECT_TRUE(d.ToastTexts().empty());
}

TEST_P(FeedbackTest, ANameRowWithoutANumberIsKeptByTheDeveloperAndLeftOutByTheAgent) {
    const Role role = GetParam();
    LogIn(role);
    // Items are split on "</h>" and name and number on "</f>". The second item has no number.
    d.QueueReply(role, SoftwareNamesPage(role), "演示网络验证</f>1001</h>无编号");
    const kit::Handle page = Open();
    const auto& items = d.Ctl(page, kPicker).items();
    ASSERT_EQ(items.size(), role == Role::Developer ? 2u : 1u);
    if (role == Role::Developer) {
        // The developer keeps that item without a value.
        EXPECT_FALSE(items[1].value.has_value());
    }
}

TEST_P(FeedbackTest, TheViewShowsTheWholeMessageInItsTemplate) {
    const kit::Handle page = Open();
    // Column 6 of row 2 opens the view under the page. The padding of 54 and 42 spaces comes from
    // the template.
    d.ClickCell(page, kList, 2, 6);
    const kit::Handle view = d.WindowOfForm(software::kFeedbackViewDialog);
    ASSERT_NE(view, 0);
    EXPECT_EQ(d.Win(view).parent(), page);
    EXPECT_EQ(d.Text(view, kMessage),
              "留言内容:\r\n\r\n    登录的时候提示机器码错误,怎么处理?   \r\n\r\n\r\n\r\n\r\n\r\n\r\n" +
                  std::string(54, ' ') + "user101\r\n\r\n" + std::string(42, ' ') + "2024-09-11 11:05:00");
    d.Click(view, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(view));
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, FeedbackTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST(FeedbackMessageTest, PlaceholdersInsideTheMessageAreShownAsTyped) {
    // Each placeholder is replaced once from the template, and the inserted text is not scanned
    // again, so brackets in the message stay as typed.
    EXPECT_EQ(
        software::FillFeedbackMessage("[留言内容]|[用户名]|[日期]", "写了[用户名]和[日期]", "张三", "今天"),
        "写了[用户名]和[日期]|张三|今天");
    EXPECT_EQ(software::FillFeedbackMessage("[留言内容][留言内容]", "[留言内容]", "", ""),
              "[留言内容][留言内容]");
    // A placeholder without its closing bracket is left as it stands.
    EXPECT_EQ(software::FillFeedbackMessage("[用户名", "x", "y", "z"), "[用户名");
}

TEST_F(ExtraPageTest, TheFeedbackViewClosesOnAHandOverThatIsNoObject) {
    LogIn(Role::Developer);
    d.state().handOver = "not json";
    // A hand-over that does not parse as JSON closes the view at once.
    EXPECT_FALSE(d.IsOpen(d.Open(software::kFeedbackViewDialog)));
    d.state().handOver = ui::HandOverText({{"用户名", "u"}, {"留言时间", "t"}, {"留言内容", "含[日期]"}});
    const kit::Handle view = d.Open(software::kFeedbackViewDialog);
    ASSERT_TRUE(d.IsOpen(view));
    // The content lands between four leading and three trailing spaces, with its "[日期]" left
    // unfilled.
    EXPECT_NE(d.Text(view, kMessage).find("    含[日期]   "), std::string::npos);
}

}  // namespace
}  // namespace software_extra_tests
