// The software list page: its request and columns, paging, copying, the per-software action cells
// with the selected-software slot, and deleting behind the page's own panel.
#include "software_fixture.h"

namespace software_tests {
namespace {

using software::kSoftwareRecordPages;

// Checks the software list page: its request, its thirteen columns and the rows built from the
// service's data or from queued replies. It also covers paging with previous, next and refresh,
// copying of the number and name columns, and the action cells that select a row's software and
// open a dialog over the page. Deleting goes through the page's own confirmation panel. The
// fixture adds nothing to SoftwareTest, whose helpers OpenSoftwareList, OwnSoftware, Cell and
// OpenFromRow the tests use. A successful delete reloads page 1, while failed deletes and replies
// that are no list leave the rows as they were.
class SoftwareListTest : public SoftwareTest {};

TEST_F(SoftwareListTest, OpensFromTheNavigationAndShowsTheDevelopersSoftware) {
    const kit::Handle page = OpenSoftwareList();
    EXPECT_EQ(d.Win(page).title(), "软件列表");
    EXPECT_EQ(d.Win(page).parent(), console_);

    const auto list = LastSent(kSoftwareRecordPages.list);
    // The list request has only the token and the page, starting at 1.
    EXPECT_EQ(FieldNames(list), (std::vector<std::string>{"token", "page"}));
    EXPECT_EQ(list.Value("page"), "1");

    std::vector<std::string> titles;
    std::vector<int> widths;
    for (const auto& column : d.Ctl(page, kSoftwareList).columns()) {
        titles.push_back(column.title);
        widths.push_back(column.width);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"序号", "软件编号", "软件名称", "", "最新版本", "",
                                                "软件配置", "用户数量", "", "", "", "", "操作"}));
    // Columns with empty titles still have widths and hold values such as the version, the edition
    // and the action texts.
    EXPECT_EQ(widths, (std::vector<int>{50, 130, 285, 60, 40, 60, 40, 100, 70, 70, 70, 70, 60}));
    const auto rows = d.Rows(page, kSoftwareList);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"1", "1001", "演示网络验证", "2.5.0", "列表", "收费", "设置", "128",
                                        "软件公告", "核心数据", "注册配置", "绑机配置", "删除"}));
    EXPECT_EQ(rows[2][1], "1003");
    EXPECT_EQ(rows[2][3], "") << "a software without versions";
    EXPECT_EQ(rows[2][5], "免费");
    EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 1 页记录,共 1 页记录");
}

TEST_F(SoftwareListTest, RowsAreFilledAsTheReplySaysAndAReplyThatIsNoListChangesNothing) {
    const kit::Handle page = OpenSoftwareList();
    // Rows split at </h> and fields at </f>, and the text after </y> is the page count, 4 here.
    // The four-field middle row is dropped, so the remaining two are numbered 1 and 2 whatever
    // their software numbers 7 and 9.
    d.QueueReply(Role::Developer, kSoftwareRecordPages.list,
                 "7</f>甲</f>1.0</f>3</f>5</h>8</f>乙</f>2.0</f>1</h>9</f>丙</f></f>2</f>0</y>4");
    d.Click(page, "超级按钮_软件列表_刷新列表");
    const auto rows = d.Rows(page, kSoftwareList);
    ASSERT_EQ(rows.size(), 2u) << "a row of four fields is left out";
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][5], "") << "an edition code outside the table";
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "9");
    EXPECT_EQ(rows[1][5], "收费");
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "1");
    EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 1 页记录,共 4 页记录");

    // A negative code, an empty reply and HTML all leave both the rows and the page label
    // unchanged.
    for (const char* reply : {"-101", "", "<html>502</html>"}) {
        d.QueueReply(Role::Developer, kSoftwareRecordPages.list, reply);
        d.Click(page, "超级按钮_软件列表_刷新列表");
        EXPECT_EQ(d.Rows(page, kSoftwareList), rows) << reply;
        EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 1 页记录,共 4 页记录") << reply;
    }
}

TEST_F(SoftwareListTest, PagesBeyondTheFirstAreReachedWithPreviousAndNext) {
    OwnSoftware(23);  // three pages of ten
    const kit::Handle page = OpenSoftwareList();
    EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 1 页记录,共 3 页记录");
    // Previous on page 1 sends nothing, so only the opening load is counted.
    d.Click(page, "按钮_软件管理_上一页");
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "1") << "nothing before page 1";
    EXPECT_EQ(Sent(kSoftwareRecordPages.list).size(), 1u);
    d.Click(page, "按钮_软件管理_下一页");
    d.Click(page, "按钮_软件管理_下一页");
    EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 3 页记录,共 3 页记录");
    // Page 3 of 23 records holds the last 3.
    EXPECT_EQ(d.Rows(page, kSoftwareList).size(), 3u);
    EXPECT_EQ(Cell(1, 1), "1") << "rows are numbered on every page";
    d.Click(page, "按钮_软件管理_下一页");
    EXPECT_EQ(Sent(kSoftwareRecordPages.list).size(), 3u) << "nothing after the last page";
    d.Click(page, "按钮_软件管理_上一页");
    // Previous from page 3 asks for page 2, and refresh repeats the page shown instead of
    // returning to 1.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "2");
    d.Click(page, "超级按钮_软件列表_刷新列表");
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "2") << "refresh reloads the page shown";
}

TEST_F(SoftwareListTest, TheNumberAndNameColumnsCopyAndNoOtherDoes) {
    const kit::Handle page = OpenSoftwareList();
    // Cell column 2 copies the software number and column 3 the name, each with a toast at 424,
    // 295.
    d.CopyCell(page, kSoftwareList, 2, 2);
    EXPECT_EQ(d.Clipboard(), "1002");
    EXPECT_EQ(d.LastToast(), "已复制软件编号");
    EXPECT_EQ(ToastPlace(page), std::make_pair(424, 295));
    d.CopyCell(page, kSoftwareList, 2, 3);
    EXPECT_EQ(d.Clipboard(), "演示卡密工具");
    EXPECT_EQ(d.LastToast(), "已复制软件名称");
    d.ClearToasts();
    // None of these columns copies: the clipboard keeps the name and no toast appears.
    for (int column : {1, 4, 5, 8, 13}) d.CopyCell(page, kSoftwareList, 1, column);
    EXPECT_EQ(d.Clipboard(), "演示卡密工具");
    EXPECT_TRUE(d.Toasts().empty());
}

TEST_F(SoftwareListTest, EachActionCellSelectsItsRowsSoftwareAndOpensItsDialogOverThePage) {
    const kit::Handle page = OpenSoftwareList();
    const std::pair<int, const char*> cells[] = {
        {kVersionsColumn, software::kVersionListDialog},
        {kSettingsColumn, software::kSoftwareEditDialog},
        {kAnnouncementColumn, software::kSoftwareAnnouncementDialog},
        {kCoreDataColumn, software::kCoreDataDialog},
        {kRegistrationColumn, software::kRegistrationRulesDialog},
        {kBindingColumn, software::kBindingRulesDialog},
    };
    int row = 0;
    for (const auto& [column, form] : cells) {
        // row % 3 + 1 cycles 1, 2, 3, 1, 2, 3, so each row opens two of the six dialogs.
        row = row % 3 + 1;
        SCOPED_TRACE(form);
        const kit::Handle dialog = OpenFromRow(row, column, form);
        ASSERT_NE(dialog, 0);
        // The selected-software slot takes the number from cell column 2 of the clicked row.
        EXPECT_EQ(d.state().selectedSoftware, Cell(row, 2));
        EXPECT_EQ(d.Win(dialog).parent(), page);
        d.Win(dialog).Destroy();
    }
    d.ClearRequests();
    const std::size_t windows = d.desktop().Enumerate().size();
    // Clicks on these plain columns send no request and open no window.
    for (int column : {1, 2, 3, 4, 6, 8}) d.ClickCell(page, kSoftwareList, 1, column);
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_EQ(d.desktop().Enumerate().size(), windows) << "no dialog opened";

    d.Click(page, "超级按钮_软件列表_添加软件");
    const kit::Handle add = d.WindowOfForm(software::kSoftwareAddDialog);
    ASSERT_NE(add, 0);
    EXPECT_EQ(d.Win(add).parent(), page);
}

TEST_F(SoftwareListTest, DeleteAsksInThePagesPanelAndReloadsPageOneAfterASuccess) {
    // Twelve records make two pages; the test deletes the first row of page 2.
    OwnSoftware(12);
    const kit::Handle page = OpenSoftwareList();
    d.Click(page, "按钮_软件管理_下一页");
    const std::string number = Cell(1, 2);

    const std::int64_t asked = d.clock().NowMs();
    d.ClickCell(page, kSoftwareList, 1, kDeleteColumn);
    EXPECT_EQ(d.clock().NowMs() - asked, 260) << "26 steps of 10 ms where the form puts the panel";
    const kit::Control& panel = d.Ctl(page, "分组框_程序列表确认框");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.fade(), 255);
    EXPECT_EQ(d.Ctl(page, "超级按钮_程序列表继续删除").fade(), 255);
    EXPECT_EQ(d.Text(page, "标签_程序列表伪提示"), "您正在进行删除操作\r\n\r\n是否继续？");
    EXPECT_EQ(d.Text(page, "超级按钮_程序列表继续删除"), "继续删除");
    EXPECT_EQ(d.Text(page, "超级按钮_程序列表取消删除"), "取消删除");

    d.Click(page, "超级按钮_程序列表继续删除");
    // Continuing hides the panel, resets its fade to 0 and sends the removal with the remembered
    // number, unencoded.
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.fade(), 0);
    const auto removal = LastSent(kSoftwareRecordPages.remove);
    EXPECT_EQ(FieldNames(removal), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(removal.Value("number"), number);
    EXPECT_FALSE(removal.Field("number")->encoded);
    EXPECT_EQ(d.LastToast(), "软件删除成功");
    // After success page 1 is reloaded, and the 11 remaining records still fill two pages.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "1");
    EXPECT_EQ(d.Text(page, kSoftwarePageLabel), "当前显示第 1 页记录,共 2 页记录");
    // The removed number must be gone from every record in the service's store.
    d.standin().service().store().With([&](standin::StoreData& data) {
        for (const auto& record : data.software.records) {
            EXPECT_NE(std::to_string(record.number), number);
        }
    });
}

TEST_F(SoftwareListTest, AFailedDeleteKeepsTheRowsAndALaterRowReplacesTheOnePending) {
    const kit::Handle page = OpenSoftwareList();
    const auto rows = d.Rows(page, kSoftwareList);
    // Each of these replies counts as failure with one shared toast; only success reloads.
    for (const char* reply : {"-101", "-103", "0", ""}) {
        d.QueueReply(Role::Developer, kSoftwareRecordPages.remove, reply);
        d.ClickCell(page, kSoftwareList, 1, kDeleteColumn);
        d.Click(page, "超级按钮_程序列表继续删除");
        EXPECT_EQ(d.LastToast(), "程序删除失败,请重试.") << reply;
        EXPECT_EQ(d.Rows(page, kSoftwareList), rows) << reply;
    }
    EXPECT_EQ(Sent(kSoftwareRecordPages.list).size(), 1u) << "a failure reloads nothing";

    // Cancel forgets the number; a click on another row while the panel shows replaces it.
    d.ClickCell(page, kSoftwareList, 1, kDeleteColumn);
    d.Click(page, "超级按钮_程序列表取消删除");
    EXPECT_FALSE(d.Ctl(page, "分组框_程序列表确认框").visible());
    // Row 2's click shows the panel again, and row 3's click then replaces the pending number, so
    // 1003 is sent.
    d.ClickCell(page, kSoftwareList, 2, kDeleteColumn);
    d.ClickCell(page, kSoftwareList, 3, kDeleteColumn);
    d.Click(page, "超级按钮_程序列表继续删除");
    EXPECT_EQ(LastSent(kSoftwareRecordPages.remove).Value("number"), "1003");
    // Success reloads the list, and the three records become two.
    EXPECT_EQ(d.Rows(page, kSoftwareList).size(), 2u);
}

}  // namespace
}  // namespace software_tests
