// The version list of one software and its add and edit dialogs: the software kept when the list
// opens, paging, the delete panel, the hand-over to the editor, the fields and messages of both
// dialogs, and the reload of the software list when the version list is closed.
#include "core/json_object.h"
#include "software_fixture.h"

namespace software_tests {
namespace {

using software::kVersionPages;

// These names are shared by the add and edit dialogs: both use the same three boxes and the same
// three state choices, so one set of constants serves both dialogs.
constexpr const char* kVersions = "超级列表框_版本列表";
constexpr const char* kLabel = "标签_版本管理_记录页数";
constexpr const char* kPanel = "分组框_确认框";
constexpr const char* kContinue = "超级按钮_继续删除";
constexpr const char* kCancel = "超级按钮_取消删除";
constexpr const char* kNameBox = "编辑框_版本名称";
constexpr const char* kVersionBox = "编辑框_版本号";
constexpr const char* kDataBox = "编辑框_版本数据";
constexpr const char* kTest = "选择框_测试版";
constexpr const char* kRelease = "选择框_正式版";
constexpr const char* kDisabled = "选择框_停用";

// VersionTest keeps the version list it opened in list_, and OpenEditor, OpenAdder and VersionCell
// all act on that window, so OpenVersions must run before any of them in a test.
class VersionTest : public SoftwareTest {
  protected:
    // The version list of the software list's row.
    kit::Handle OpenVersions(int row) {
        // The software list is opened only when no page is held yet; a test that opened it and
        // paged it first keeps that page, and its shown page, as the close test below needs.
        if (!page_) OpenSoftwareList();
        // kVersionsColumn is the software list's cell whose click opens the version list for that
        // row's software, so row 1 gives number 1001 and row 2 gives 1002 in the tests below.
        list_ = OpenFromRow(row, kVersionsColumn, software::kVersionListDialog);
        EXPECT_NE(list_, 0);
        return list_;
    }
    // Row and column are both counted from 1 here: column 3 is the version number and column 4 the
    // state text, as the checks against the first row's values show.
    std::string VersionCell(int row, int column) { return d.Ctl(list_, kVersions).Cell(row, column); }
    kit::Handle OpenEditor(int row) {
        // Column 7 holds a row's 编辑 link; clicking it writes the row into the hand-over and opens
        // the edit dialog, which WindowOfForm then looks up by its form.
        d.ClickCell(list_, kVersions, row, 7);
        return d.WindowOfForm(software::kVersionEditDialog);
    }
    kit::Handle OpenAdder() {
        d.Click(list_, "超级按钮_版本列表_添加版本");
        return d.WindowOfForm(software::kVersionAddDialog);
    }
    // The choices come back in the order test, release, disabled, and the tests compare whole
    // vectors, so that order is part of every state check.
    std::vector<bool> States(kit::Handle dialog) {
        return {d.Ctl(dialog, kTest).checked(), d.Ctl(dialog, kRelease).checked(),
                d.Ctl(dialog, kDisabled).checked()};
    }

    kit::Handle list_ = 0;
};

// Row 1 is software 1001, whose versions fill ten rows on page 1 and two on page 2, twelve in all,
// so the label reports two pages.
TEST_F(VersionTest, TheListShowsTheRowsSoftwareVersionsPageByPage) {
    const kit::Handle list = OpenVersions(1);
    EXPECT_EQ(d.Text(list, "标签_标题"), "版本列表");
    // The window title stays empty; the heading text is carried by the 标签_标题 label instead.
    EXPECT_EQ(d.Win(list).title(), "");
    const auto request = LastSent(kVersionPages.list);
    // The comparison is on an ordered vector, so this also checks the order of the list request's
    // fields.
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "number", "page"}));
    EXPECT_EQ(request.Value("number"), "1001");
    EXPECT_EQ(request.Value("page"), "1");

    std::vector<std::string> titles;
    std::vector<int> widths;
    for (const auto& column : d.Ctl(list, kVersions).columns()) {
        titles.push_back(column.title);
        widths.push_back(column.width);
    }
    // The fifth column has no title and width 0: it holds the version data (正式发布 in the first row)
    // without showing it, while the untitled seventh column holds the 编辑 link and the eighth, 操作,
    // holds 删除.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"序号", "版本名称", "版本号", "状态", "", "创建时间", "", "操作"}));
    EXPECT_EQ(widths, (std::vector<int>{50, 150, 100, 90, 0, 180, 60, 60}));
    const auto rows = d.Rows(list, kVersions);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "正式版 2.5.0", "2.5.0", "正式版", "正式发布",
                                                 "2024-04-21 11:30:00", "编辑", "删除"}));
    EXPECT_EQ(d.Text(list, kLabel), "当前显示第 1 页记录,共 2 页记录");

    d.Click(list, "按钮_版本管理_下一页");
    EXPECT_EQ(LastSent(kVersionPages.list).Value("page"), "2");
    EXPECT_EQ(d.Rows(list, kVersions).size(), 2u);
    // The second row of page 2 is a disabled version, so its state cell reads 停用.
    EXPECT_EQ(VersionCell(2, 4), "停用");
    d.Click(list, "按钮_版本管理_下一页");
    // A second 下一页 on the last page sends nothing, so the count stays at two loads: page 1 on
    // opening and page 2.
    EXPECT_EQ(Sent(kVersionPages.list).size(), 2u);
    // 刷新列表 reloads the page currently shown, here page 2, not page 1.
    d.Click(list, "超级按钮_版本列表_刷新列表");
    EXPECT_EQ(LastSent(kVersionPages.list).Value("page"), "2");
    d.Click(list, "按钮_版本管理_上一页");
    EXPECT_EQ(LastSent(kVersionPages.list).Value("page"), "1");

    // Unknown states show nothing; a reply that is no list changes nothing.
    d.QueueReply(Role::Developer, kVersionPages.list,
                 "甲</f>1</f>0</f></f>t</h>乙</f>2</f></f></f>t</h>短</f>3</y>1");
    d.Click(list, "超级按钮_版本列表_刷新列表");
    EXPECT_EQ(d.Rows(list, kVersions),
              (std::vector<std::vector<std::string>>{{"1", "甲", "1", "", "", "t", "编辑", "删除"},
                                                     {"2", "乙", "2", "", "", "t", "编辑", "删除"}}));
    // A bare code such as -101 is not a list, so the two rows from the previous reply stay on
    // screen.
    d.QueueReply(Role::Developer, kVersionPages.list, "-101");
    d.Click(list, "超级按钮_版本列表_刷新列表");
    EXPECT_EQ(d.Rows(list, kVersions).size(), 2u);
}

TEST_F(VersionTest, DeleteAsksInTheMovedPanelSendsTheEncodedVersionAndReloadsTheShownPage) {
    const kit::Handle list = OpenVersions(1);
    d.Click(list, "按钮_版本管理_下一页");
    // The click returns only after the panel's slide has run on the test clock, so the time read
    // before and after it measures the whole animation.
    const std::int64_t asked = d.clock().NowMs();
    d.ClickCell(list, kVersions, 1, 8);
    EXPECT_EQ(d.clock().NowMs() - asked, 250) << "25 steps of 10 ms";
    const kit::Control& panel = d.Ctl(list, kPanel);
    EXPECT_TRUE(panel.visible());
    // The panel lands at (209, 187) in the list window; the toast after deleting appears at (209,
    // 216), on the same left edge.
    EXPECT_EQ(panel.left(), 209);
    EXPECT_EQ(panel.top(), 187);
    EXPECT_EQ(panel.fade(), 250);
    EXPECT_EQ(d.Text(list, "标签_伪提示"), "您正在进行删除操作\r\n\r\n是否继续？");
    d.Click(list, kContinue);
    // Continuing hides the panel and resets its fade to 0, so the next delete runs its animation
    // from the start again.
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.fade(), 0);

    const auto removal = LastSent(kVersionPages.remove);
    EXPECT_EQ(FieldNames(removal), (std::vector<std::string>{"token", "number", "ver"}));
    EXPECT_EQ(removal.Value("number"), "1001");
    // Row 1 of page 2 is version 1.1.0; the version goes out percent-encoded, as the next check
    // shows.
    EXPECT_EQ(removal.Value("ver"), "1.1.0");
    EXPECT_TRUE(removal.Field("ver")->encoded);
    EXPECT_EQ(d.LastToast(), "删除成功");
    EXPECT_EQ(ToastPlace(list), std::make_pair(209, 216));
    // After a success the list reloads the page it shows, page 2, which now holds one of its
    // former two rows.
    EXPECT_EQ(LastSent(kVersionPages.list).Value("page"), "2");
    EXPECT_EQ(d.Rows(list, kVersions).size(), 1u);

    // Each failing reply gives its own toast; -103 and an empty reply share the same fallback
    // message.
    for (const ReplyCase& c : std::vector<ReplyCase>{{"-101", "提交请求不合法"},
                                                     {"-102", "提交请求不合法或账号在异地登录."},
                                                     {"-103", "删除失败."},
                                                     {"", "删除失败."}}) {
        d.QueueReply(Role::Developer, kVersionPages.remove, c.reply);
        const std::size_t loads = Sent(kVersionPages.list).size();
        d.ClickCell(list, kVersions, 1, 8);
        d.Click(list, kContinue);
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        // The list count is unchanged after each failure, so no reload follows a failed delete.
        EXPECT_EQ(Sent(kVersionPages.list).size(), loads);
    }
    // Cancel only hides the panel.
    const std::size_t removals = Sent(kVersionPages.remove).size();
    // Cancel hides the panel without sending a removal; the count taken before the click proves
    // it.
    d.ClickCell(list, kVersions, 1, 8);
    d.Click(list, kCancel);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(Sent(kVersionPages.remove).size(), removals);
}

TEST_F(VersionTest, TheListKeepsItsSoftwareWhenAnotherSoftwaresCellIsClicked) {
    // The version list is opened for software 1002; opening row 1's settings dialog then moves the
    // shared selection to 1001, yet refresh, delete and add from this list still send 1002, so the
    // list keeps the number it was opened with.
    const kit::Handle list = OpenVersions(2);
    OpenFromRow(1, kSettingsColumn, software::kSoftwareEditDialog);
    EXPECT_EQ(d.state().selectedSoftware, "1001");
    d.Click(list, "超级按钮_版本列表_刷新列表");
    EXPECT_EQ(LastSent(kVersionPages.list).Value("number"), "1002");
    d.ClickCell(list, kVersions, 1, 8);
    d.Click(list, kContinue);
    EXPECT_EQ(LastSent(kVersionPages.remove).Value("number"), "1002");
    const kit::Handle adder = OpenAdder();
    ASSERT_NE(adder, 0);
    d.Click(adder, "按钮_添加版本");
    EXPECT_EQ(LastSent(kVersionPages.add).Value("number"), "1002");
}

TEST_F(VersionTest, AddSendsTheBoxesAndStateAndReloadsTheListAtItsShownPage) {
    const kit::Handle list = OpenVersions(1);
    d.Click(list, "按钮_版本管理_下一页");
    const kit::Handle adder = OpenAdder();
    ASSERT_NE(adder, 0);
    // The add dialog is owned by the version list window, which it reloads after a successful add.
    EXPECT_EQ(d.Win(adder).parent(), list);
    EXPECT_EQ(d.Text(adder, "标签_标题"), "添加版本");
    // The name and version boxes open with prompt text, the data box opens empty, and the test
    // choice is ticked.
    EXPECT_EQ(d.Text(adder, kNameBox), "输入版本名称");
    EXPECT_EQ(d.Text(adder, kVersionBox), "输入版本号");
    EXPECT_EQ(d.Text(adder, kDataBox), "");
    EXPECT_EQ(States(adder), (std::vector<bool>{true, false, false}));

    d.Type(adder, kNameBox, "停用的版本");
    // With the disabled choice ticked, the request carries state 3.
    d.Click(adder, kDisabled);
    // The data holds CR-LF, & and =; they arrive unchanged because the data field is
    // percent-encoded, so none of them splits the form body.
    d.Type(adder, kDataBox, "第一行\r\n第二行&data=x");
    d.Click(adder, "按钮_添加版本");
    const auto add = LastSent(kVersionPages.add);
    EXPECT_EQ(FieldNames(add), (std::vector<std::string>{"token", "number", "name", "ver", "state", "data"}));
    EXPECT_EQ(add.Value("name"), "停用的版本");
    EXPECT_EQ(add.Value("ver"), "输入版本号") << "an untouched box sends its preset text";
    EXPECT_TRUE(add.Field("ver")->encoded);
    EXPECT_EQ(add.Value("state"), "3");
    EXPECT_EQ(add.Value("data"), "第一行\r\n第二行&data=x");
    EXPECT_TRUE(add.Field("data")->encoded);
    // ToastTexts holds exactly one message, the success toast, with no other toast before it.
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"版本创建成功"});
    EXPECT_FALSE(d.IsOpen(adder));
    // After adding, the dialog closes and the list reloads the page it showed, page 2, still one
    // of two pages.
    EXPECT_EQ(LastSent(kVersionPages.list).Value("page"), "2");
    EXPECT_EQ(d.Text(list, kLabel), "当前显示第 2 页记录,共 2 页记录");
    // The new version is listed first on page 1, with the prompt text as its number and 停用 as its
    // state.
    d.Click(list, "按钮_版本管理_上一页");
    EXPECT_EQ(VersionCell(1, 3), "输入版本号");
    EXPECT_EQ(VersionCell(1, 4), "停用");
}

TEST_F(VersionTest, TheNameIsCheckedAndEveryReplyGivesItsMessage) {
    OpenVersions(1);
    const kit::Handle adder = OpenAdder();
    d.Type(adder, kNameBox, "一二三四五六七八九十十");  // 22 bytes
    d.Click(adder, "按钮_添加版本");
    // The limit counts bytes, so ten Chinese characters (20 bytes) are the most accepted; nothing
    // is sent on a refusal.
    EXPECT_EQ(d.LastToast(), "版本名称不能大于20字符");
    // The dialog's toasts appear at (59, 194) within the add dialog.
    EXPECT_EQ(ToastPlace(adder), std::make_pair(59, 194));
    EXPECT_TRUE(Sent(kVersionPages.add).empty());
    d.Type(adder, kNameBox, "一二三四五六七八九十");  // 20 bytes
    d.Type(adder, kVersionBox, "2.5.0");
    // A failing reply leaves the dialog open with its input, so the loop can click again; an empty
    // reply gives the same message as -104.
    for (const ReplyCase& c :
         std::vector<ReplyCase>{{"-101", "版本创建失败,用户提交数据不合法"},
                                {"-102", "版本创建失败,该账户在异地登录,请及时修改密码."},
                                {"-103", "版本创建失败,同程序版本号不能重复"},
                                {"-104", "版本创建失败,请重试."},
                                {"", "版本创建失败,请重试."}}) {
        d.QueueReply(Role::Developer, kVersionPages.add, c.reply);
        d.Click(adder, "按钮_添加版本");
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        ASSERT_TRUE(d.IsOpen(adder));
    }
    EXPECT_EQ(LastSent(kVersionPages.add).Value("name"), "一二三四五六七八九十");
    // No reply is queued now, so the service's own handler answers for the version 2.5.0 typed
    // above.
    d.Click(adder, "按钮_添加版本");
    EXPECT_EQ(d.LastToast(), "版本创建失败,同程序版本号不能重复") << "the stand-in has 2.5.0 already";
    d.Win(adder).Destroy();

    const kit::Handle editor = OpenEditor(1);
    ASSERT_NE(editor, 0);
    // The edit dialog words the same codes differently from the add dialog, and a reply that is no
    // known code ("x") gets the generic message.
    for (const ReplyCase& c :
         std::vector<ReplyCase>{{"-101", "版本编辑失败,用户提交数据不合法."},
                                {"-102", "版本编辑失败该账户已在异地登录,请及时修改密码."},
                                {"-103", "同程序版本号不能重复"},
                                {"-104", "版本编辑失败,请联系管理员或重试."},
                                {"x", "版本编辑失败,请重试."}}) {
        d.QueueReply(Role::Developer, kVersionPages.edit, c.reply);
        d.Click(editor, "按钮_编辑版本");
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        ASSERT_TRUE(d.IsOpen(editor));
    }
}

TEST_F(VersionTest, TheEditorGetsTheRowEncodedAndSavesUnderTheOldVersionNumber) {
    const kit::Handle list = OpenVersions(1);
    // Clicking row 2's 编辑 cell writes that row into state().handOver as a JSON object and then
    // opens the editor.
    d.ClickCell(list, kVersions, 2, 7);
    core::JsonObject record;
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.MemberNames(),
              (std::vector<std::string>{"程序编号", "版本名称", "版本号", "版本状态", "版本数据"}));
    EXPECT_EQ(record.GetText("程序编号"), "1001");
    // Six escapes stand for three characters, two bytes each, so the state text is encoded from
    // its GBK bytes.
    EXPECT_EQ(record.GetText("版本状态"), "%D5%FD%CA%BD%B0%E6") << "正式版, percent-encoded";
    const kit::Handle editor = d.WindowOfForm(software::kVersionEditDialog);
    ASSERT_NE(editor, 0);
    EXPECT_EQ(d.Win(editor).parent(), list);
    EXPECT_EQ(d.Text(editor, kNameBox), "正式版 2.4.0");
    EXPECT_EQ(d.Text(editor, kVersionBox), "2.4.0");
    EXPECT_EQ(d.Text(editor, kDataBox), "修复解绑问题");
    // Row 2 is a released version, so the release choice is the one ticked.
    EXPECT_EQ(States(editor), (std::vector<bool>{false, true, false}));

    d.Type(editor, kVersionBox, "2.4.1");
    d.Click(editor, kTest);
    d.Click(editor, "按钮_编辑版本");
    const auto edit = LastSent(kVersionPages.edit);
    EXPECT_EQ(FieldNames(edit),
              (std::vector<std::string>{"token", "number", "nver", "name", "ver", "state", "data"}));
    EXPECT_EQ(edit.Value("number"), "1001");
    // nver carries the row's old version 2.4.0, encoded, to name the record, while ver carries the
    // new 2.4.1.
    EXPECT_EQ(edit.Value("nver"), "2.4.0");
    EXPECT_TRUE(edit.Field("nver")->encoded);
    EXPECT_EQ(edit.Value("ver"), "2.4.1");
    // The test choice sends state 1.
    EXPECT_EQ(edit.Value("state"), "1");
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"版本编辑成功"});
    EXPECT_FALSE(d.IsOpen(editor));
    // Saving closes the editor and reloads the list, so row 2 shows the new number and the test
    // state.
    EXPECT_EQ(VersionCell(2, 3), "2.4.1");
    EXPECT_EQ(VersionCell(2, 4), "测试版");
}

TEST_F(VersionTest, AnEditorOpenedForARowWithoutAKnownStateKeepsTheTestChoiceAndABadHandOverClosesIt) {
    const kit::Handle list = OpenVersions(1);
    // The only row has state 0, which matches no choice, so the editor keeps its default test
    // choice.
    d.QueueReply(Role::Developer, kVersionPages.list, "甲</f>v1</f>0</f></f>t</y>1");
    d.Click(list, "超级按钮_版本列表_刷新列表");
    const kit::Handle editor = OpenEditor(1);
    ASSERT_NE(editor, 0);
    EXPECT_EQ(States(editor), (std::vector<bool>{true, false, false}));
    d.Win(editor).Destroy();

    // A hand-over that is not a JSON object (empty, a bare code, an array, a bare string) makes
    // the edit dialog close as it opens, so IsOpen reports false.
    for (const char* handOver : {"", "-101", "[1]", "\"text\""}) {
        d.state().handOver = handOver;
        EXPECT_FALSE(d.IsOpen(d.Open(software::kVersionEditDialog, list))) << handOver;
    }
}

TEST_F(VersionTest, ClosingTheListReloadsPageOneOfTheSoftwareList) {
    // Twelve softwares make two pages; paging to page 2 first shows that closing the version list
    // reloads page 1 rather than the page that was shown.
    OwnSoftware(12);
    OpenSoftwareList();
    d.Click(page_, "按钮_软件管理_下一页");
    const kit::Handle list = OpenVersions(1);
    // Requests are cleared so that LastSent finds only the reload caused by closing.
    d.ClearRequests();
    d.Click(list, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(list));
    EXPECT_EQ(LastSent(software::kSoftwareRecordPages.list).Value("page"), "1");
    EXPECT_EQ(d.Text(page_, kSoftwarePageLabel), "当前显示第 1 页记录,共 2 页记录");
}

}  // namespace
}  // namespace software_tests
