// The single-code page of both consoles: what it asks when it opens, how a reply row fills the
// fourteen columns (expiry colour included), filters, keyword, picker, paging, copying, select-all.
#include "single_code_fixture.h"

namespace cards_tests {
namespace {

// Parameterised by role, so every list test runs on both consoles.
class SingleCodeListTest : public SingleCodePageTest, public ::testing::WithParamInterface<Role> {};

TEST_P(SingleCodeListTest, OpeningFillsTheFiltersThenAsksForPage1) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "单码列表" : "代理单码列表");
    // Only the last three pages requested are compared: software names, then applicants, then the
    // list. Anything requested earlier is ignored.
    const std::vector<std::string> asked = d.PagesRequested();
    const std::vector<std::string> opening(asked.end() - 3, asked.end());
    EXPECT_EQ(opening, (std::vector<std::string>{SoftwareNamesPage(role), ApplicantsPage(role),
                                                 std::string(CodePages(role).list)}));

    // The first list request carries the default filters: every applicant, card type 10, state 1,
    // page 1, search type 1 and an empty keyword.
    const standin::RecordedRequest list = LastCodeListRequest();
    EXPECT_EQ(FieldNames(list), (std::vector<std::string>{"token", "number", "apply", "card", "state", "page",
                                                          "type", "data"}));
    EXPECT_EQ(list.Value("number"), "1001");
    EXPECT_EQ(list.Value("apply"), "全部");
    EXPECT_TRUE(list.Field("apply")->encoded);
    EXPECT_EQ(list.Value("card"), "10");
    EXPECT_EQ(list.Value("state"), "1");
    EXPECT_EQ(list.Value("page"), "1");
    EXPECT_EQ(list.Value("type"), "1");
    EXPECT_EQ(list.Value("data"), "");

    // Card type index 10 matches the "10" sent above. The state combo's seventh item is the one
    // selected by index 7 in the expiry test below.
    EXPECT_EQ(d.Ctl(page, CodeCombo(role, "搜索类型")).items().size(), 4u);
    EXPECT_EQ(d.Ctl(page, CodeCombo(role, "卡密类型")).selected(), 10);
    const kit::Control& state = d.Ctl(page, CodeCombo(role, "卡密状态"));
    ASSERT_EQ(state.items().size(), 7u);
    EXPECT_EQ(state.items()[6].text, "未激活");
    // columns() is 0-based, so index 2 is the code column. CodeCell is 1-based, so its column 3 is
    // that same code.
    const kit::Control& list14 = d.Ctl(page, kCodeList);
    ASSERT_EQ(list14.columns().size(), 14u);
    EXPECT_EQ(list14.columns()[2].title, "用户单码");
    EXPECT_EQ(list14.columns()[7].title, "IP位置");
    EXPECT_EQ(list14.columns()[13].title, "操作");
    EXPECT_GT(CodeRows(), 0);
    // A find result of 0 means the label starts with this text. The page total depends on the
    // service's data.
    EXPECT_EQ(d.Text(page, kCodeLabel).find("当前显示第 1 页记录,共 "), 0u);
    for (int row = 1; row <= CodeRows(); ++row) {
        EXPECT_EQ(CodeCell(row, 9), "充值日志");
        EXPECT_EQ(CodeCell(row, 14), "删除");
        if (role == Role::Agent) {
            EXPECT_EQ(CodeCell(row, 4), "演示代理商") << "an agent sees its own codes";
        }
    }
}

TEST_P(SingleCodeListTest, AReplyRowFillsTheColumnsAndAnExpiryBeforeNowIsRed) {
    const Role role = GetParam();
    // A fixed clock makes the expiry comparison exact. CODE1 expires one second before it, CODE2
    // one second after, and CODE4 at the same second.
    d.clock().SetLocalTime(FixedNow());
    const kit::Handle page = OpenCodes(role);
    // Rows are joined by "</h>", each built from eight fields. The SHORT row has only seven
    // fields. The reply ends with "</y>" and the page total, 3.
    const std::string rows =
        Row({"软件甲", "CODE1", "张三", "1", "0", "2024-05-01 11:59:59", "1.2.3.4", "北京市"}) + "</h>" +
        Row({"软件甲", "CODE2", "", "9", "5", "2024-05-01 12:00:01", "", ""}) + "</h>" +
        Row({"软件甲", "CODE3", "李四", "10", "1", "", "5.6.7.8", "上海市"}) + "</h>" +
        Row({"软件甲", "CODE4", "", "2", "0", "2024-05-01 12:00:00", "", ""}) + "</h>" +
        Row({"软件甲", "CODE5", "", "2", "0", "永久", "", ""}) + "</h>" +
        Row({"软件甲", "SHORT", "", "2", "0", "", ""});
    d.QueueReply(role, CodePages(role).list, rows + "</y>3");
    d.Click(page, "超级按钮_单码列表_刷新列表");

    const auto shown = d.Rows(page, kCodeList);
    ASSERT_EQ(shown.size(), 5u) << "a row of seven fields is left out";
    // Column 1 is the empty checkbox text. Card type 1 shows as 月卡 and state 0 as 正常, IP and place
    // share one cell across two CR LF lines, and a normal code offers 禁用.
    EXPECT_EQ(shown[0],
              (std::vector<std::string>{"", "软件甲", "CODE1", "张三", "月卡", "正常", "2024-05-01 11:59:59",
                                        "IP:1.2.3.4\r\n位置:北京市\r\n", "充值日志", "充值", "用户数据",
                                        "用户详情", "禁用", "删除"}));
    // Card type 9 shows as 终身卡. State 5 is unknown, so both the state cell and the operation cell
    // stay empty.
    EXPECT_EQ(shown[1][4], "终身卡");
    EXPECT_EQ(shown[1][5], "");
    EXPECT_EQ(shown[1][12], "") << "a state the page does not know names no operation";
    EXPECT_EQ(shown[1][7], "IP:\r\n位置:\r\n");
    // Card type 10 names no type. State 1 shows 禁用 and offers 启用. An empty expiry shows the mark,
    // while "永久" passes through unchanged.
    EXPECT_EQ(shown[2][4], "");
    EXPECT_EQ(shown[2][5], "禁用");
    EXPECT_EQ(shown[2][6], "-- / --");
    EXPECT_EQ(shown[2][12], "启用");
    EXPECT_EQ(shown[4][6], "永久");

    const kit::Control& list = d.Ctl(page, kCodeList);
    // Only an expiry strictly before now is coloured. CODE4, equal to now, is not; neither is the
    // empty or "永久" expiry.
    EXPECT_EQ(list.CellColour(1, 7), 0x4545FEu) << "one second in the past";
    for (int row : {2, 3, 4, 5}) EXPECT_EQ(list.CellColour(row, 7), kit::kNoColour) << row;
    // The colour is set on the expiry column alone.
    for (int column = 1; column <= 14; ++column) {
        if (column != 7) {
            EXPECT_EQ(list.CellColour(1, column), kit::kNoColour) << column;
        }
    }
    // The label takes its total of 3 from the text after "</y>".
    EXPECT_EQ(d.Text(page, kCodeLabel), "当前显示第 1 页记录,共 3 页记录");

    // A reply that is no list changes nothing.
    for (const char* reply : {"-101", "", "<html></html>"}) {
        d.QueueReply(role, CodePages(role).list, reply);
        d.Click(page, "超级按钮_单码列表_刷新列表");
        EXPECT_EQ(d.Rows(page, kCodeList), shown) << reply;
        EXPECT_EQ(d.Text(page, kCodeLabel), "当前显示第 1 页记录,共 3 页记录");
    }
}

TEST_P(SingleCodeListTest, FiltersLoadPage1AndTheKeywordGoesWithEveryLoadAsOneField) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    const std::size_t loads = CodeListRequests().size();
    // Choosing a search type and typing a keyword send nothing. Only the search button loads.
    d.Select(page, CodeCombo(role, "搜索类型"), 2);
    d.Type(page, CodeKeyword(role), "a&b=c");
    EXPECT_EQ(CodeListRequests().size(), loads) << "neither the search field nor the keyword loads";
    d.Click(page, "超级按钮_单码列表_搜索");
    standin::RecordedRequest request = LastCodeListRequest();
    EXPECT_EQ(request.Value("type"), "2");
    EXPECT_EQ(request.Value("data"), "a&b=c");
    // The & and = in the keyword are encoded, so the request still has its eight fields.
    EXPECT_TRUE(request.Field("data")->encoded);
    EXPECT_EQ(FieldNames(request).size(), 8u) << "the keyword arrives as one field";

    d.Type(page, CodeKeyword(role), "");
    // Changing the state combo loads at once and resets to page 1. Index 4 sends state "4", and
    // every returned row shows 禁用.
    d.Select(page, CodeCombo(role, "卡密状态"), 4);  // 已禁用
    request = LastCodeListRequest();
    EXPECT_EQ(request.Value("state"), "4");
    EXPECT_EQ(request.Value("page"), "1");
    for (int row = 1; row <= CodeRows(); ++row) EXPECT_EQ(CodeCell(row, 6), "禁用");
    d.Select(page, CodeCombo(role, "卡密状态"), 1);
    // Card type index 2 is sent as "2", and every row then shows 周卡.
    d.Select(page, CodeCombo(role, "卡密类型"), 2);
    EXPECT_EQ(LastCodeListRequest().Value("card"), "2");
    for (int row = 1; row <= CodeRows(); ++row) EXPECT_EQ(CodeCell(row, 5), "周卡");
    // Applicant index 1 sends "全部" again.
    d.Select(page, CodeCombo(role, "申请人"), 1);
    EXPECT_EQ(LastCodeListRequest().Value("apply"), "全部");
}

TEST_P(SingleCodeListTest, AnotherSoftwareReloadsTheApplicantsBeforePage1) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    // Clearing first leaves only the two requests the software change causes: applicants, then the
    // list, both for software 1002.
    d.ClearRequests();
    d.Select(page, CodeCombo(role, "程序名称"), 2);
    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{ApplicantsPage(role), std::string(CodePages(role).list)}));
    EXPECT_EQ(d.RequestsFor(ApplicantsPage(role))[0].Value("number"), "1002");
    EXPECT_EQ(LastCodeListRequest().Value("number"), "1002");
    EXPECT_EQ(LastCodeListRequest().Value("page"), "1");
    for (int row = 1; row <= CodeRows(); ++row) EXPECT_EQ(CodeCell(row, 2), "演示卡密工具");
}

TEST_P(SingleCodeListTest, CopyingTakesTheCodeTheExpiryOrTheIpAndPlace) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    struct Case {
        int column;
        std::string toast;
    };
    // Only the code, expiry and IP columns copy, each with its own toast. The clipboard gets the
    // cell text unchanged.
    for (const Case& c :
         std::vector<Case>{{3, "已复制单码用户"}, {7, "已复制单码时间"}, {8, "已复制单码IP位置"}}) {
        d.ClearToasts();
        d.CopyCell(page, kCodeList, 1, c.column);
        EXPECT_EQ(d.Clipboard(), CodeCell(1, c.column));
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast});
    }
    EXPECT_NE(d.Clipboard().find("\r\n位置:"), std::string::npos) << "both lines of the IP cell";
    d.ClearToasts();
    // Checkbox, software, applicant, type, state and the two operation columns copy with no toast
    // at all, as the empty Toasts() confirms.
    for (int column : {1, 2, 4, 5, 6, 9, 14}) d.CopyCell(page, kCodeList, 1, column);
    EXPECT_TRUE(d.ToastTexts().empty());
    EXPECT_EQ(d.Toasts().size(), 0u);
    d.CopyCell(page, kCodeList, 1, 3);
    // The copy toast belongs to the page, and the tip box sits at (424, 295).
    EXPECT_EQ(d.Toasts().back().window, page);
    EXPECT_EQ(d.Ctl(page, "分组框_提示").rect().x, 424);
    EXPECT_EQ(d.Ctl(page, "分组框_提示").rect().y, 295);
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, SingleCodeListTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// The developer list has 3 pages. Previous on page 1 and next on page 3 send nothing, so two nexts
// add exactly two loads. The final previous loads page 2.
TEST_F(SingleCodePageTest, PreviousAndNextPageThroughTheCodes) {
    const kit::Handle page = OpenCodes(Role::Developer);
    EXPECT_EQ(d.Text(page, kCodeLabel), "当前显示第 1 页记录,共 3 页记录");
    const std::size_t loads = CodeListRequests().size();
    d.Click(page, "按钮_单码列表_上一页");
    EXPECT_EQ(CodeListRequests().size(), loads) << "no page before page 1";
    const std::string first = CodeCell(1, 3);
    d.Click(page, "按钮_单码列表_下一页");
    d.Click(page, "按钮_单码列表_下一页");
    EXPECT_EQ(d.Text(page, kCodeLabel), "当前显示第 3 页记录,共 3 页记录");
    d.Click(page, "按钮_单码列表_下一页");
    EXPECT_EQ(CodeListRequests().size(), loads + 2) << "no page after the last";
    d.Click(page, "按钮_单码列表_上一页");
    EXPECT_EQ(LastCodeListRequest().Value("page"), "2");
    EXPECT_NE(CodeCell(1, 3), first);
}

// Clicking a row's column 1 unchecks it. After a page change the select-all box stays ticked while
// every row is cleared, so the test clicks it twice before expecting all rows ticked again.
TEST_F(SingleCodePageTest, SelectAllChecksEveryRowAndANewPageStartsUnchecked) {
    const kit::Handle page = OpenCodes(Role::Developer);
    kit::Control& list = d.Ctl(page, kCodeList);
    d.Click(page, kCodeSelectAll);
    for (int row = 1; row <= list.rowCount(); ++row) EXPECT_TRUE(list.RowChecked(row));
    d.ClickCell(page, kCodeList, 2, 1);
    EXPECT_FALSE(list.RowChecked(2));
    d.Click(page, "按钮_单码列表_下一页");
    EXPECT_TRUE(d.Ctl(page, kCodeSelectAll).checked());
    for (int row = 1; row <= list.rowCount(); ++row) EXPECT_FALSE(list.RowChecked(row));
    d.Click(page, kCodeSelectAll);
    d.Click(page, kCodeSelectAll);
    for (int row = 1; row <= list.rowCount(); ++row) EXPECT_TRUE(list.RowChecked(row));
}

TEST_F(SingleCodePageTest, TheStandInShowsExpiredCodesAndTheStateFiltersSelectThem) {
    const kit::Handle page = OpenCodes(Role::Developer);
    // State index 2 returns only codes whose expiry cells all carry the expiry colour. Index 7
    // returns only codes showing the "-- / --" mark.
    d.Select(page, CodeCombo(Role::Developer, "卡密状态"), 2);  // 已过期
    ASSERT_GT(CodeRows(), 0);
    for (int row = 1; row <= CodeRows(); ++row)
        EXPECT_EQ(d.Ctl(page, kCodeList).CellColour(row, 7), 0x4545FEu) << CodeCell(row, 7);
    d.Select(page, CodeCombo(Role::Developer, "卡密状态"), 7);  // 未激活
    ASSERT_GT(CodeRows(), 0);
    for (int row = 1; row <= CodeRows(); ++row) EXPECT_EQ(CodeCell(row, 7), "-- / --");
}

}  // namespace
}  // namespace cards_tests
