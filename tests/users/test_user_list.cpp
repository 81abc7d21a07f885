// The end-user list page: what it asks for when it opens and on each filter, how reply rows fill
// the thirteen columns (expiry colour, IP and place), copying, the dialogs its cells open with their
// hand-over, and deleting a user behind the panel.
#include "core/json_object.h"
#include "users/users_forms.h"
#include "users_fixture.h"

namespace users_tests {
namespace {

// Each TEST_P here runs twice, once per Role given by the instantiation at the end of the file;
// control names are built from UserWord(role) so one test body serves both pages.
class UserListTest : public UsersTest, public ::testing::WithParamInterface<Role> {};

// Gathers the text of every item of a combo box in list order, so a whole set of choices can be
// compared in one EXPECT_EQ.
std::vector<std::string> ItemTexts(const kit::Control& combo) {
    std::vector<std::string> texts;
    for (const auto& item : combo.items()) texts.push_back(item.text);
    return texts;
}

TEST_P(UserListTest, OpensFromTheConsoleAndAsksForTheFirstSoftwaresNormalUsersOfAllTimes) {
    const Role role = GetParam();
    console_ = d.LogIn(role);
    d.ClearRequests();
    const kit::Handle page = OpenUserList(role);
    const std::string word = UserWord(role);

    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "用户列表" : "代理用户列表");
    EXPECT_EQ(d.Win(page).parent(), console_);
    EXPECT_EQ(d.Win(page).rect().x, d.Win(console_).rect().x + 225);
    EXPECT_EQ(d.Win(page).rect().y, d.Win(console_).rect().y + 73);
    // The order is checked: the software names are asked for before the list, and opening the page
    // sends nothing else.
    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{SoftwareNamesPage(role), std::string(Pages(role).list)}));

    const auto list = Last(Pages(role).list);
    EXPECT_EQ(FieldNames(list),
              (std::vector<std::string>{"token", "number", "state", "etime", "type", "data", "page"}));
    EXPECT_EQ(list.Value("token"), d.state().login.token);
    EXPECT_EQ(list.Value("number"), "1001");
    // The filters go as 1-based positions in their combos, so "1", "1", "1" here mean 正常, 全部 and
    // 用户名, the first item of each.
    EXPECT_EQ(list.Value("state"), "1");
    EXPECT_EQ(list.Value("etime"), "1");
    EXPECT_EQ(list.Value("type"), "1");
    EXPECT_EQ(list.Value("data"), "");
    EXPECT_EQ(list.Value("page"), "1");

    EXPECT_EQ(ItemTexts(d.Ctl(page, "组合框_" + word + "_用户状态")),
              (std::vector<std::string>{"正常", "禁用"}));
    EXPECT_EQ(ItemTexts(d.Ctl(page, "组合框_" + word + "_用户时间")),
              (std::vector<std::string>{"全部", "未过期", "已过期"}));
    EXPECT_EQ(ItemTexts(d.Ctl(page, "组合框_" + word + "_搜索类型")),
              (std::vector<std::string>{"用户名", "IP地址"}));
    EXPECT_EQ(d.Ctl(page, "组合框_" + word + "_程序名称").selectedItem()->text, "演示网络验证");

    const auto& columns = d.Ctl(page, kUserList).columns();
    std::vector<std::string> titles;
    std::vector<int> widths;
    for (const auto& column : columns) {
        titles.push_back(column.title);
        widths.push_back(column.width);
    }
    // Thirteen columns: the second, of width 0, is hidden yet still holds the software number that
    // Cell(kUserList, row, 2) reads in the hand-over test; columns 8 to 12 have no title and hold
    // the action cells, with 13 holding 删除.
    EXPECT_EQ(titles, (std::vector<std::string>{"序号", "", "程序名称", "用户名", "用户状态", "用户时间",
                                                "IP位置", "", "", "", "", "", "操作"}));
    EXPECT_EQ(widths, (std::vector<int>{50, 0, 200, 150, 80, 130, 160, 70, 50, 70, 70, 50, 50}));
    EXPECT_EQ(Cell(kUserList, 1, 8), "充值日志");
    EXPECT_EQ(Cell(kUserList, 1, 13), "删除");
    // The developer sees three pages and the agent one; the delete test relies on the developer
    // having a page 2.
    EXPECT_EQ(d.Text(page, "标签_" + word + "_记录页数"), role == Role::Developer
                                                              ? "当前显示第 1 页记录,共 3 页记录"
                                                              : "当前显示第 1 页记录,共 1 页记录");
    // The import and batch top-up buttons exist only on the developer page, and the delete panel
    // starts hidden.
    EXPECT_EQ(d.HasControl(page, "超级按钮_用户列表_导入用户"), role == Role::Developer);
    EXPECT_EQ(d.HasControl(page, "超级按钮_用户列表_批量加时"), role == Role::Developer);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
}

// Choosing a state or a time reloads the list at once; the search type and keyword only wait for
// the next load, which then carries every current filter.
TEST_P(UserListTest, FiltersSendTheirPositionsTheSearchFieldWaitsForTheNextLoadAndTheKeywordGoesEncoded) {
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    const std::string word = UserWord(role);
    const auto listRequests = [&] { return d.RequestsFor(Pages(role).list).size(); };
    const std::size_t before = listRequests();

    d.Select(page, "组合框_" + word + "_用户状态", 2);
    EXPECT_EQ(Last(Pages(role).list).Value("state"), "2");
    d.Select(page, "组合框_" + word + "_用户时间", 3);
    EXPECT_EQ(Last(Pages(role).list).Value("etime"), "3");
    // Exactly two list requests so far, one per filter change.
    EXPECT_EQ(listRequests(), before + 2);

    d.Select(page, "组合框_" + word + "_搜索类型", 2);
    d.Type(page, kKeyword, "a&b=c 中");
    // Still two: choosing the search type and typing the keyword send nothing.
    EXPECT_EQ(listRequests(), before + 2);
    d.Click(page, "超级按钮_" + word + "_刷新列表");
    const auto last = Last(Pages(role).list);
    EXPECT_EQ(last.Value("type"), "2");
    // The keyword holds '&', '=', a space and a Chinese character; it must arrive whole as one
    // encoded field rather than split into extra fields.
    EXPECT_EQ(last.Value("data"), "a&b=c 中");
    EXPECT_TRUE(last.Field("data")->encoded);
    EXPECT_EQ(last.Value("state"), "2");
    EXPECT_EQ(last.Value("etime"), "3");
}

// Each action cell opens its dialog as a child of the list page and hands over a JSON record of
// the clicked row.
TEST_P(UserListTest, EachActionCellOpensItsDialogOfTheSameConsoleWithTheRowHandedOver) {
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    const int row = 2;
    const std::string number = Cell(kUserList, row, 2);
    const std::string name = Cell(kUserList, row, 4);
    const struct {
        int column;
        const char* dialog;
    } cells[] = {{8, users::kUserRechargeLogDialog},
                 {9, users::kUserTimeDialog},
                 {10, users::kUserDataDialog},
                 {11, users::kUserDetailsDialog},
                 {12, users::kUserEditDialog}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.dialog);
        const kit::Handle dialog = OpenFromCell(row, cell.column, Twin(cell.dialog, role));
        ASSERT_NE(dialog, 0);
        EXPECT_EQ(d.Win(dialog).parent(), page);
        core::JsonObject record;
        ASSERT_TRUE(record.Parse(d.state().handOver));
        EXPECT_EQ(record.GetText("程序编号"), number);
        EXPECT_EQ(record.GetText("用户名"), name);
        const std::vector<std::string> members = record.MemberNames();
        // Every dialog gets 程序编号 and 用户名; only the edit dialog (column 12) also gets 用户状态, giving
        // three members.
        EXPECT_EQ(members.size(), cell.column == 12 ? 3u : 2u);
        if (cell.column == 12) {
            EXPECT_EQ(record.GetText("用户状态"), "正常");
        }
        // Each dialog is destroyed before the next cell is clicked.
        d.desktop().Destroy(dialog);
    }
}

// The panel asks first, and the user deleted is the one on the row whose 删除 was clicked last, not
// the first.
TEST_P(UserListTest, DeleteAsksFirstThenRemovesTheUserOfTheLastClickedRowAndReloadsTheShownPage) {
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    const std::string word = UserWord(role);
    // On page 2 for the developer, so the reload can be seen to keep the shown page rather than
    // going back to page 1.
    if (role == Role::Developer) d.Click(page, "按钮_用户列表_下一页");
    const std::string shownPage = role == Role::Developer ? "2" : "1";
    const std::string first = Cell(kUserList, 1, 4);
    const std::string second = Cell(kUserList, 3, 4);

    d.ClickCell(page, kUserList, 1, 13);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    EXPECT_EQ(d.Ctl(page, kPanel).left(), 424);
    EXPECT_EQ(d.Ctl(page, kPanel).top(), 265);
    // A second 删除 click while the panel is open moves the target to row 3; continuing then deletes
    // that user only.
    d.ClickCell(page, kUserList, 3, 13);
    d.ClearRequests();
    d.ClearToasts();
    d.Click(page, kContinue);

    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{std::string(Pages(role).remove), std::string(Pages(role).list)}));
    const auto sent = Last(Pages(role).remove);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("name"), second);
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"用户删除成功"}));
    // Success reloads the same page, the row is gone, the stored user no longer exists and the
    // panel is hidden again.
    EXPECT_EQ(Last(Pages(role).list).Value("page"), shownPage);
    EXPECT_EQ(RowOf(second), 0);
    EXPECT_NE(RowOf(first), 0);
    EXPECT_EQ(StoredUser(1001, second).name, "");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
}

// Every failure shows its own toast and sends only the remove request, with no reload of the list.
TEST_P(UserListTest, EveryDeleteReplyShowsItsMessageAndOnlySuccessReloads) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    const kit::Handle page = OpenUserList(role);
    const struct {
        const char* reply;
        const char* message;
    } cases[] = {
        {"-101", "用户删除失败,提交数据不合法或登录过期."},
        {"-102", "用户删除失败,该账户已在异地登录."},
        {"-103", "用户删除失败,程序不存在或请重试."},
        {"-104", agent ? "用户删除失败,没有删除用户的权限." : "用户删除失败,请重试."},
        {"", "用户删除失败,请重试."},
        {"1\r\n", "用户删除失败,请重试."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(Pages(role).remove, c.reply);
        d.ClickCell(page, kUserList, 1, 13);
        d.ClearRequests();
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), c.message);
        EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(Pages(role).remove)}));
    }
}

// The test-name suffix comes from RoleName, so each case reports which console it ran on.
INSTANTIATE_TEST_SUITE_P(BothConsoles, UserListTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// The local clock is fixed at 2026-12-14 12:00 so the expiry colouring can be checked right at its
// edge.
TEST_F(UsersTest, ReplyRowsFillTheCellsAndAnExpiryBeforeNowIsColoured) {
    std::tm now{};
    now.tm_year = 2026 - 1900;
    // tm_mon counts from 0, so 11 is December; tm_year counts from 1900.
    now.tm_mon = 11;
    now.tm_mday = 14;
    now.tm_hour = 12;
    d.clock().SetLocalTime(now);
    const kit::Handle page = OpenUserList(Role::Developer);
    // Rows are separated by "</h>" and the page count follows "</y>"; the "short" row has six
    // fields instead of seven.
    Answer(Pages(Role::Developer).list,
           Row({"1001", "演示网络验证", "alice01", "0", "2026-12-14 11:59:59", "1.2.3.4", "北京市"}) +
               "</h>" + Row({"1001", "演示网络验证", "bob0002", "1", "2026-12-14 12:00:00", "5.6.7.8", ""}) +
               "</h>" + Row({"1001", "演示网络验证", "short", "0", "2030-01-01 00:00:00", "9.9.9.9"}) +
               "</h>" + Row({"1001", "演示网络验证", "carol03", "2", "", "", "上海市"}) + "</h>" +
               Row({"1001", "演示网络验证", "dave004", "0", "2027-01-01 00:00:00", "1.1.1.1", "杭州"}) +
               "</y>4");
    d.Click(page, "超级按钮_用户列表_刷新列表");

    // Row numbers in column 1 stay 1 to 4 with no gap where the dropped row was.
    ASSERT_EQ(RowCount(page, kUserList), 4);  // the row of six fields is left out
    const std::vector<std::string> names = {"alice01", "bob0002", "carol03", "dave004"};
    // State "0" shows 正常, "1" shows 禁用 and "2" shows nothing.
    const std::vector<std::string> states = {"正常", "禁用", "", "正常"};
    // 11:59:59 is before now and is coloured, while 12:00:00 equals now and is not, so only a
    // strictly earlier time counts; carol03's empty expiry is coloured too.
    const std::vector<bool> coloured = {true, false, true, false};
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(kUserList, row, 1), std::to_string(row));
        EXPECT_EQ(Cell(kUserList, row, 2), "1001");
        EXPECT_EQ(Cell(kUserList, row, 4), names[row - 1]);
        EXPECT_EQ(Cell(kUserList, row, 5), states[row - 1]);
        EXPECT_EQ(d.Ctl(page, kUserList).CellColour(row, 6) == kExpiredColour, coloured[row - 1]);
    }
    // The IP and the place are joined into one cell, each followed by CR LF.
    EXPECT_EQ(Cell(kUserList, 1, 7), "IP:1.2.3.4\r\n位置:北京市\r\n");
    EXPECT_EQ(d.Text(page, "标签_用户列表_记录页数"), "当前显示第 1 页记录,共 4 页记录");

    // A state of "2" hands over an empty state; the editor then starts at 正常.
    const kit::Handle edit = OpenFromCell(3, 12, Twin(users::kUserEditDialog, Role::Developer));
    ASSERT_NE(edit, 0);
    EXPECT_TRUE(d.Ctl(edit, "选择框_正常").checked());
    EXPECT_FALSE(d.Ctl(edit, "选择框_禁用").checked());
    d.desktop().Destroy(edit);

    // Copying: the user name, the expiry and the whole IP and place cell; other columns copy nothing.
    const struct {
        int column;
        const char* clipboard;
        const char* toast;
    } copies[] = {{4, "alice01", "已复制用户名"},
                  {6, "2026-12-14 11:59:59", "已复制用户时间"},
                  {7, "IP:1.2.3.4\r\n位置:北京市\r\n", "已复制用户ip位置"}};
    // Each copy puts the cell's full text on the clipboard and shows a toast naming the column.
    for (const auto& copy : copies) {
        d.CopyCell(page, kUserList, 1, copy.column);
        EXPECT_EQ(d.Clipboard(), copy.clipboard);
        EXPECT_EQ(d.LastToast(), copy.toast);
    }
    // Those toasts appear in the 分组框_提示 group box at (424, 295).
    EXPECT_EQ(d.Ctl(page, "分组框_提示").left(), 424);
    EXPECT_EQ(d.Ctl(page, "分组框_提示").top(), 295);
    d.ClearToasts();
    // Copying any other column shows no toast and leaves the clipboard as the last copy set it.
    for (int column : {1, 3, 5, 8, 13}) d.CopyCell(page, kUserList, 2, column);
    EXPECT_TRUE(d.Toasts().empty());
    EXPECT_EQ(d.Clipboard(), "IP:1.2.3.4\r\n位置:北京市\r\n");
}

// Both developer-only buttons open their dialogs as children of the list page.
TEST_F(UsersTest, TheDeveloperButtonsOpenTheBatchTopUpAndTheImportWithThePageAsParent) {
    const kit::Handle page = OpenUserList(Role::Developer);
    d.Click(page, "超级按钮_用户列表_批量加时");
    const kit::Handle batch = d.WindowOfForm(users::kUserBatchTimeDialog);
    ASSERT_NE(batch, 0);
    EXPECT_EQ(d.Win(batch).parent(), page);
    d.Click(page, "超级按钮_用户列表_导入用户");
    const kit::Handle import = d.WindowOfForm(users::kUserImportDialog);
    ASSERT_NE(import, 0);
    EXPECT_EQ(d.Win(import).parent(), page);
}

TEST_F(UsersTest, EveryFormOfTheAreaIsWellFormed) {
    // Two developer-only dialogs plus a role twin of each of the eight bases for both roles: 18
    // form names in all.
    std::vector<std::string> names = {users::kUserBatchTimeDialog, users::kUserImportDialog};
    for (Role role : {Role::Developer, Role::Agent}) {
        for (const char* base :
             {users::kUserListWindow, users::kOnlineSessionListWindow, users::kLoginLogWindow,
              users::kUserRechargeLogDialog, users::kUserTimeDialog, users::kUserDataDialog,
              users::kUserDetailsDialog, users::kUserEditDialog})
            names.push_back(Twin(base, role));
    }
    for (const std::string& name : names) {
        const kit::Form* form = d.forms().Find(name);
        ASSERT_NE(form, nullptr) << name;
        // Each form must exist and report an empty list of problems; the name in the message shows
        // which form failed.
        EXPECT_EQ(form->Problems(), std::vector<std::string>{}) << name;
    }
}

}  // namespace
}  // namespace users_tests
