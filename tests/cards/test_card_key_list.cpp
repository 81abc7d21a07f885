// The card-key list page: what it sends when it opens and on every filter, how reply rows become
// cells and colours, replies that change nothing, paging, copying and selecting rows.
#include "card_page_fixture.h"
#include "core/text_codec.h"

namespace cards_tests {
namespace {

class CardKeyListTest : public CardPageTest, public ::testing::WithParamInterface<Role> {};

TEST_P(CardKeyListTest, OpensFromTheConsoleAndAsksForPickerApplicantsAndListInThatOrder) {
    const Role role = GetParam();
    d.LogIn(role);
    d.ClearRequests();
    const kit::Handle page = OpenAs(role);

    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "卡密列表" : "代理卡密列表");
    EXPECT_EQ(d.Win(page).parent(), console_);
    const kit::Rect main = d.Win(console_).rect();
    // The page's position is measured from the console's own rectangle: 225 to the right of it and
    // 73 below it.
    EXPECT_EQ(d.Win(page).rect().x, main.x + 225);
    EXPECT_EQ(d.Win(page).rect().y, main.y + 73);

    std::vector<std::string> pages;
    // Only these three pages are kept, in the order they were sent, so other requests made on
    // opening don't affect the check. The expected order is software names, then applicants, then
    // the list.
    for (const auto& r : d.Requests()) {
        if (r.page == SoftwareNamesPage(role) || r.page == Pages(role).applicants ||
            r.page == Pages(role).list)
            pages.push_back(r.page);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{SoftwareNamesPage(role), std::string(Pages(role).applicants),
                                               std::string(Pages(role).list)}));

    const auto applicants = d.RequestsFor(Pages(role).applicants);
    ASSERT_EQ(applicants.size(), 1u);
    // FieldNames compares the field names in the order they were sent, so an extra field or a
    // reordered one fails here as well as a wrong value.
    EXPECT_EQ(FieldNames(applicants[0]), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(applicants[0].Value("number"), "1001");

    const auto list = LastListRequest();
    EXPECT_EQ(FieldNames(list), (std::vector<std::string>{"token", "number", "apply", "card", "state", "page",
                                                          "type", "data"}));
    EXPECT_EQ(list.Value("token"), d.state().login.token);
    EXPECT_EQ(list.Value("number"), "1001");
    // With no applicant chosen, the list asks for the "全部" item. The apply field is sent encoded
    // because it can hold text.
    EXPECT_EQ(list.Value("apply"), "全部");
    EXPECT_TRUE(list.Field("apply")->encoded);
    // The card and state fields carry the positions selected in the type and state boxes. The
    // boxes open at positions 10 (全部卡) and 7, so the request sends "10" and "7".
    EXPECT_EQ(list.Value("card"), "10");
    EXPECT_EQ(list.Value("state"), "7");
    EXPECT_EQ(list.Value("page"), "1");
    EXPECT_EQ(list.Value("type"), "1");
    EXPECT_EQ(list.Value("data"), "");

    // The filters as the page offers them.
    EXPECT_EQ(d.Ctl(page, kSearchField).selected(), 1);
    EXPECT_EQ(d.Ctl(page, kSearchField).items().size(), 3u);
    EXPECT_EQ(d.Ctl(page, kCardType).selected(), 10);
    EXPECT_EQ(d.Ctl(page, kCardType).selectedItem()->text, "全部卡");
    EXPECT_EQ(d.Ctl(page, kState).selected(), 7);
    EXPECT_EQ(d.Ctl(page, kState).items()[5].text, "已禁用");
    EXPECT_EQ(d.Ctl(page, kPicker).selectedItem()->text, "演示网络验证");

    // The columns and the demo keys.
    const auto& columns = d.Ctl(page, kList).columns();
    // The list has eleven columns. Cell and ClickCell count columns from 1, while the vectors from
    // Rows() index from 0, so column 6 here is the state cell that Cell(row, 6) reads elsewhere.
    ASSERT_EQ(columns.size(), 11u);
    EXPECT_EQ(columns[4].title, "创建时间/使用时间");
    EXPECT_EQ(columns[10].title, "操作");
    EXPECT_EQ(columns[6].width, 255);
    EXPECT_GT(RowCount(), 0);
    // The demo data gives the developer three pages and the agent one. Paging and reload tests
    // further down depend on these totals.
    EXPECT_EQ(Label(), role == Role::Developer ? "当前显示第 1 页记录,共 3 页记录"
                                               : "当前显示第 1 页记录,共 1 页记录");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
}

TEST_P(CardKeyListTest, KeywordAndApplicantGoPercentEncodedAndTheOtherFiltersAsPositions) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    d.Select(page, kSearchField, 2);  // no load of its own
    d.Type(page, kKeyword, "a&b=c 备注");
    // The count is taken after the field choice and the typing, so exactly three loads are
    // expected: one each from the type box, the state box and the search button.
    const std::size_t before = ListRequests().size();
    d.Select(page, kCardType, 3);
    d.Select(page, kState, 4);
    d.Click(page, "超级按钮_卡密列表_搜索");
    const auto requests = ListRequests();
    ASSERT_EQ(requests.size(), before + 3);
    const auto& last = requests.back();
    // Type and state go as the chosen positions 3 and 4. "type" carries the search-field position
    // 2, and this search asks for page 1.
    EXPECT_EQ(last.Value("card"), "3");
    EXPECT_EQ(last.Value("state"), "4");
    EXPECT_EQ(last.Value("type"), "2");
    EXPECT_EQ(last.Value("page"), "1");
    EXPECT_EQ(last.Value("data"), "a&b=c 备注");
    EXPECT_TRUE(last.Field("data")->encoded);
    // The raw body never holds the literal "a&b", so the '&' and '=' in the keyword cannot split
    // the form body. The decoded value still compares equal.
    EXPECT_EQ(last.rawBody.find("a&b"), std::string::npos);
}

TEST_P(CardKeyListTest, ChangingTheSoftwareReloadsItsApplicantsBeforePageOne) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    // Going to page 2 first shows that changing the software drops back to page 1 instead of
    // keeping the shown page.
    d.Click(page, "按钮_卡密列表_下一页");
    d.ClearRequests();
    d.Select(page, kPicker, 2);
    const auto requests = d.Requests();
    // Exactly two requests follow the picker change: applicants first, then the list. Both carry
    // the number of the newly picked software, "1002".
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].page, Pages(role).applicants);
    EXPECT_EQ(requests[0].Value("number"), "1002");
    EXPECT_EQ(requests[1].page, Pages(role).list);
    EXPECT_EQ(requests[1].Value("number"), "1002");
    EXPECT_EQ(requests[1].Value("page"), "1");
    // After the applicants reload, the list asks with the first applicant item, not the one chosen
    // before.
    EXPECT_EQ(requests[1].Value("apply"), d.Ctl(page, kApplicant).items()[0].text);
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, CardKeyListTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(CardPageTest, AnApplicantChoiceLoadsPageOneOfThatApplicantsKeys) {
    const kit::Handle page = OpenAs(Role::Developer);
    const auto& items = d.Ctl(page, kApplicant).items();
    ASSERT_EQ(items.size(), 3u);  // 全部 and the two applicants of the demo keys
    // Position 3 sends the text of items[2], so Select positions count from 1 while items()
    // indexes from 0.
    d.Select(page, kApplicant, 3);
    EXPECT_EQ(LastListRequest().Value("apply"), items[2].text);
    // Every returned row shows the chosen applicant in column 3.
    for (int row = 1; row <= RowCount(); ++row) EXPECT_EQ(Cell(row, 3), items[2].text);
}

TEST_F(CardPageTest, ReplyRowsBecomeCellsWithFadedChangeAndRefundCellsForUsedChangedAndRefundedKeys) {
    // The fields of each row are key, applicant, card type, creation time, use time, state, change
    // count, user and remark. Rows are joined by "</h>", and the reply ends with "</y>" and the
    // page total.
    const std::string reply =
        Row({"KEYNEW", "张三", "3", "2024-01-02 03:04:05", "", "0", "0", "", "备注一"}) + "</h>" +
        Row({"KEYUSED", "李四", "9", "", "2024-02-03 04:05:06", "0", "2", "user01", ""}) + "</h>" +
        Row({"SHORT", "a", "1", "", "", "0", "0"}) + "</h>" +  // seven fields: skipped
        Row({"KEYCHANGED", "王五", "1", "2024-01-01 00:00:00", "", "1", "1", "", ""}) + "</h>" +
        Row({"KEYREFUNDED", "赵六", "12", "", "", "2", "x", "退卡人", ""}) + "</h>" +
        Row({"KEYODD", "", "0", "", "", "5", "3", "", "", "extra"}) + "</y>4";
    d.QueueReply(Role::Developer, Pages(Role::Developer).list, reply);
    const kit::Handle page = OpenAs(Role::Developer);

    // Six rows are sent. The seven-field row is dropped, while the ten-field row is kept with its
    // extra field ignored, so five rows remain.
    ASSERT_EQ(RowCount(), 5);
    // The number after "</y>" becomes the page total: "</y>4" gives 共 4 页, while the shown page
    // stays 1.
    EXPECT_EQ(Label(), "当前显示第 1 页记录,共 4 页记录");
    const auto rows = Rows();
    // A row vector starts with the empty check column. Type "3" names 天卡. The time cell is the
    // creation time then the use time, each followed by \r\n, with "-- / --" for an empty one. The
    // state cell joins state name, change count and user.
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"", "KEYNEW", "张三", "天卡", "2024-01-02 03:04:05\r\n-- / --\r\n",
                                        "状态:正常 换卡:0次\r\n使用者:\r\n", "备注一", "删除", "换卡", "退卡",
                                        "修改备注"}));
    EXPECT_EQ(rows[1][3], "终身卡");
    EXPECT_EQ(rows[1][4], "-- / --\r\n2024-02-03 04:05:06\r\n");
    EXPECT_EQ(rows[1][5], "状态:正常 换卡:2次\r\n使用者:user01\r\n");
    EXPECT_EQ(rows[2][1], "KEYCHANGED");
    EXPECT_EQ(rows[2][5], "状态:换卡 换卡:1次\r\n使用者:\r\n");
    EXPECT_EQ(rows[3][3], "") << "a card type outside 1..9 has no name";
    // KEYREFUNDED sends "x" as its change count and shows 0次.
    EXPECT_EQ(rows[3][5], "状态:退卡 换卡:0次\r\n使用者:退卡人\r\n");
    EXPECT_EQ(rows[4][5], "状态: 换卡:3次\r\n使用者:\r\n") << "a state outside 0..2 has no name";

    const kit::Control& list = d.Ctl(page, kList);
    // Only the used, changed and refunded keys fade the change and refund cells (columns 9 and
    // 10). KEYODD, with state 5, stays unfaded, and the delete cell in column 8 is unfaded in
    // every row here.
    const std::vector<bool> faded = {false, true, true, true, false};
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(rows[row - 1][1]);
        const kit::Colour expected = faded[row - 1] ? kFaded : kit::kNoColour;
        EXPECT_EQ(list.CellColour(row, 9), expected);
        EXPECT_EQ(list.CellColour(row, 10), expected);
        EXPECT_EQ(list.CellColour(row, 8), kit::kNoColour);
        EXPECT_TRUE(list.CellEnabled(row, 9)) << "faded cells still take clicks";
        EXPECT_FALSE(list.RowChecked(row));
    }
}

TEST_F(CardPageTest, RepliesThatAreNoListLeaveRowsAndLabelAsTheyWere) {
    const kit::Handle page = OpenAs(Role::Developer);
    // Page 2 is shown first so that a reload that keeps its page can be told apart from one that
    // returns to page 1.
    d.Click(page, "按钮_卡密列表_下一页");
    const auto rows = Rows();
    const std::string label = Label();
    ASSERT_EQ(label, "当前显示第 2 页记录,共 3 页记录");
    // Error codes, an empty body, HTML, a reply with two trailers and one with no trailer are all
    // treated as no list. The page number, rows and label stay as they were, and no toast appears.
    for (const char* reply : {"-101", "-102", "-103", "", "<html>error</html>", "a</y>1</y>2", "rows only"}) {
        SCOPED_TRACE(reply);
        d.QueueReply(Role::Developer, Pages(Role::Developer).list, reply);
        d.Click(page, "超级按钮_卡密列表_刷新列表");
        EXPECT_EQ(LastListRequest().Value("page"), "2");
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(Label(), label);
    }
    EXPECT_TRUE(d.Toasts().empty());

    // A well-formed empty list does clear the rows. The search starts again at page 1 and the
    // label shows 0 pages.
    d.QueueReply(Role::Developer, Pages(Role::Developer).list, "</y>0");
    d.Click(page, "超级按钮_卡密列表_搜索");
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Label(), "当前显示第 1 页记录,共 0 页记录");
}

TEST_F(CardPageTest, PagingReadsTheLabelAndSendsNothingPastEitherEnd) {
    const kit::Handle page = OpenAs(Role::Developer);
    // Returns the page field of the list request the click sent, or "none" when the click sent no
    // list request.
    const auto pageAfter = [&](const char* button) -> std::string {
        const std::size_t before = ListRequests().size();
        d.Click(page, button);
        const auto requests = ListRequests();
        return requests.size() == before ? "none" : requests.back().Value("page");
    };
    // On page 1, the previous button sends nothing.
    EXPECT_EQ(pageAfter("按钮_卡密列表_上一页"), "none");
    EXPECT_EQ(pageAfter("按钮_卡密列表_下一页"), "2");
    EXPECT_EQ(pageAfter("按钮_卡密列表_下一页"), "3");
    EXPECT_EQ(Label(), "当前显示第 3 页记录,共 3 页记录");
    // On page 3 of 3, as read from the label, the next button sends nothing.
    EXPECT_EQ(pageAfter("按钮_卡密列表_下一页"), "none");
    EXPECT_EQ(pageAfter("按钮_卡密列表_上一页"), "2");
    // Refresh reloads the page being shown rather than moving.
    EXPECT_EQ(pageAfter("超级按钮_卡密列表_刷新列表"), "2");

    // A keyword typed without "搜索" goes with the next load, whichever button starts it.
    d.Type(page, kKeyword, "ZZZ");
    // The previous button from page 2 asks for page 1 and carries the keyword that was typed but
    // never searched.
    EXPECT_EQ(pageAfter("按钮_卡密列表_上一页"), "1");
    EXPECT_EQ(LastListRequest().Value("data"), "ZZZ");
}

TEST_F(CardPageTest, CopyGesturePutsKeyRemarkOrTimeCellOnTheClipboard) {
    // A single row, and a page total of 1.
    const std::string reply =
        Row({"KEY-1", "张三", "3", "2024-01-02 03:04:05", "", "0", "0", "", "备注一"}) + "</y>1";
    d.QueueReply(Role::Developer, Pages(Role::Developer).list, reply);
    const kit::Handle page = OpenAs(Role::Developer);
    struct Case {
        int column;
        std::string clipboard;
        std::string toast;
    };
    // Column 2 copies the key, column 7 the remark, and column 5 the time cell with its \r\n
    // separators. Each copy raises its own toast on the page window.
    for (const Case& c : std::vector<Case>{{2, "KEY-1", "已复制卡密"},
                                           {7, "备注一", "已复制备注"},
                                           {5, "2024-01-02 03:04:05\r\n-- / --\r\n", "已复制卡密时间"}}) {
        d.CopyCell(page, kList, 1, c.column);
        EXPECT_EQ(d.Clipboard(), c.clipboard);
        EXPECT_EQ(d.LastToast(), c.toast);
        EXPECT_EQ(d.Toasts().back().window, page);
    }
    d.ClearToasts();
    // With the clipboard preset, any copy would show up: the other columns copy nothing and raise
    // no toast.
    d.system().clipboard = "before";
    for (int column : {1, 3, 4, 6, 8, 11}) d.CopyCell(page, kList, 1, column);
    EXPECT_EQ(d.Clipboard(), "before");
    EXPECT_TRUE(d.Toasts().empty());
}

TEST_F(CardPageTest, SelectAllAndTheCheckColumnTickRowsAndALoadLeavesTheBoxAlone) {
    const kit::Handle page = OpenAs(Role::Developer);
    const kit::Control& list = d.Ctl(page, kList);
    // The first click ticks every row and the second clears them all.
    d.Click(page, kSelectAll);
    for (int row = 1; row <= list.rowCount(); ++row) EXPECT_TRUE(list.RowChecked(row));
    d.Click(page, kSelectAll);
    for (int row = 1; row <= list.rowCount(); ++row) EXPECT_FALSE(list.RowChecked(row));

    // Clicking the check column toggles that row's tick.
    d.ClickCell(page, kList, 2, 1);
    EXPECT_TRUE(list.RowChecked(2));
    d.ClickCell(page, kList, 2, 1);
    EXPECT_FALSE(list.RowChecked(2));

    // The box is ticked and the list then reloaded: the box keeps its tick while the fresh rows
    // arrive unchecked.
    d.Click(page, kSelectAll);
    d.Click(page, "超级按钮_卡密列表_刷新列表");
    EXPECT_TRUE(d.Ctl(page, kSelectAll).checked());
    EXPECT_FALSE(list.RowChecked(1)) << "reloaded rows start unchecked";
}

TEST_F(CardPageTest, BothFormsAreWellFormed) {
    for (const char* name : {"CardKeyListWindow.developer", "CardKeyListWindow.agent", "CardKeyViewDialog"}) {
        // Each listed form must be found by name and report no problems.
        const kit::Form* form = d.forms().Find(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_TRUE(form->Problems().empty()) << name;
    }
}

}  // namespace
}  // namespace cards_tests
