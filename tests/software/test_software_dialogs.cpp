// The software add and edit dialogs: the form's choices and the name hint, the checks before any
// request, the fields they send, every reply's message, the edit dialog's load, and the reload of
// page 1 of the software list after a success.
#include "software_fixture.h"

namespace software_tests {
namespace {

using software::kSoftwareRecordPages;

// Checks the software add and edit dialogs opened over the software list. Each test types into the
// name and count boxes and clicks the edition, login mode and range boxes, which act as one choice
// per group. It then presses add or save and compares the request fields, the toasts and whether
// the dialog stays open. Name length and count digits are checked before any request; a success
// closes the dialog and reloads page 1. The edit dialog first loads the clicked row's record and
// keeps that software's number for its save.
constexpr const char* kName = "编辑框_程序名称";
constexpr const char* kCount = "编辑框_多开数量";
constexpr const char* kFree = "选择框_免费版本";
constexpr const char* kPaid = "选择框_收费版本";
constexpr const char* kPushOut = "选择框_登录方式_顶号登陆";
constexpr const char* kNoPushOut = "选择框_登录方式_非顶号登陆";
constexpr const char* kOneComputer = "选择框_多开范围_单电脑";
constexpr const char* kOneAddress = "选择框_多开范围_单IP";
constexpr const char* kAllComputers = "选择框_多开范围_全部电脑";
constexpr const char* kAdd = "按钮_添加软件";
constexpr const char* kSave = "按钮_编辑软件";

class SoftwareDialogTest : public SoftwareTest {
  protected:
    // Opens the list first so page_ is set; the result is 0 if the add dialog did not open.
    kit::Handle OpenAdd() {
        OpenSoftwareList();
        d.Click(page_, "超级按钮_软件列表_添加软件");
        return d.WindowOfForm(software::kSoftwareAddDialog);
    }
    kit::Handle OpenEdit(int row) {
        OpenSoftwareList();
        // kSettingsColumn is a row's edit cell; its click sends the load request for that row.
        return OpenFromRow(row, kSettingsColumn, software::kSoftwareEditDialog);
    }
    // Reads the checked state of each named box in the given order, so a whole group is compared
    // at once.
    std::vector<bool> Checks(kit::Handle dialog, const std::vector<std::string>& boxes) {
        std::vector<bool> states;
        for (const std::string& box : boxes) states.push_back(d.Ctl(dialog, box).checked());
        return states;
    }
};

TEST_F(SoftwareDialogTest, AddOpensWithTheFormsChoicesAndSendsThemWithTheEncodedName) {
    const kit::Handle dialog = OpenAdd();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签EX5"), "添加软件");
    EXPECT_EQ(d.Text(dialog, kAdd), "添加");
    EXPECT_EQ(d.Text(dialog, kName), "输入程序名称");
    // Defaults: paid edition, push-out login and all computers are checked, the other four not.
    EXPECT_EQ(Checks(dialog, {kFree, kPaid, kPushOut, kNoPushOut, kOneComputer, kOneAddress, kAllComputers}),
              (std::vector<bool>{false, true, true, false, false, false, true}));

    // The '&' and '=' inside the name show that it is sent encoded rather than spliced into the
    // form text.
    d.Type(dialog, kName, "新软件&x=1");
    d.Click(dialog, kFree);
    d.Click(dialog, kNoPushOut);
    d.Click(dialog, kOneAddress);
    d.Click(dialog, kOneAddress);  // the checked box stays checked
    d.Type(dialog, kCount, "0");
    d.Click(dialog, kAdd);

    const auto add = LastSent(kSoftwareRecordPages.add);
    EXPECT_EQ(FieldNames(add),
              (std::vector<std::string>{"token", "name", "state", "mode", "range", "amout"}));
    EXPECT_EQ(add.Value("name"), "新软件&x=1");
    EXPECT_TRUE(add.Field("name")->encoded);
    // Free sends state 1, non-push-out sends mode 2 and one address sends range 2; the count goes
    // as amout, the field name as it stands.
    EXPECT_EQ(add.Value("state"), "1");
    EXPECT_EQ(add.Value("mode"), "2");
    EXPECT_EQ(add.Value("range"), "2");
    EXPECT_EQ(add.Value("amout"), "0") << "the add dialog takes a count of 0";
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"程序添加成功."});
    EXPECT_FALSE(d.IsOpen(dialog));

    // The new record is on the list (page 1 reloaded) and in the software pickers.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.list).Value("page"), "1");
    const auto rows = d.Rows(page_, kSoftwareList);
    // The new record is a fourth row after the three existing ones; Rows index 5 shows its free
    // edition.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][2], "新软件&x=1");
    EXPECT_EQ(rows[3][5], "免费");
    d.ClearRequests();
    d.Click(console_, "标签_推荐列表");
    // After navigating, the recommendation page's picker also lists the new name as its fourth
    // item.
    const auto& items = d.Ctl(d.state().currentPage, "组合框_推荐列表_程序名称").items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].text, "新软件&x=1");
}

TEST_F(SoftwareDialogTest, AnUntouchedNameGoesOutAsItsHintAndTheHintComesBackOnAnEmptyBox) {
    const kit::Handle dialog = OpenAdd();
    // Focusing the name box clears the hint; leaving it while empty restores the hint.
    d.Focus(dialog, kName);
    EXPECT_EQ(d.Text(dialog, kName), "");
    d.Focus(dialog, kCount);
    EXPECT_EQ(d.Text(dialog, kName), "输入程序名称");
    d.Type(dialog, kCount, "5");
    d.Click(dialog, kAdd);
    // The hint is not treated as empty: an untouched box sends it as the name.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.add).Value("name"), "输入程序名称");
}

TEST_F(SoftwareDialogTest, NameAndCountAreCheckedBeforeAnythingIsSent) {
    const kit::Handle dialog = OpenAdd();
    // Length counts two bytes per Chinese character, as the notes show: 11 + 5 × 2 = 21 and 11 × 2
    // = 22, both over 20. A count made of anything but ASCII digits is refused: empty, a sign, a
    // decimal point, a leading space or a full-width digit.
    const struct {
        std::string name, count, toast;
    } cases[] = {
        {std::string(11, 'a') + "一二三四五", "1", "程序名称不能大于20字符."},  // 21 bytes
        {"一二三四五六七八九十十", "1", "程序名称不能大于20字符."},             // 22 bytes
        {"名称", "", "多开数量请输入数字."},
        {"名称", "-1", "多开数量请输入数字."},
        {"名称", "+1", "多开数量请输入数字."},
        {"名称", "1.5", "多开数量请输入数字."},
        {"名称", " 1", "多开数量请输入数字."},
        {"名称", "１", "多开数量请输入数字."},
    };
    for (const auto& c : cases) {
        d.Type(dialog, kName, c.name);
        d.Type(dialog, kCount, c.count);
        d.ClearToasts();
        d.Click(dialog, kAdd);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast}) << c.name << " / " << c.count;
    }
    // No refused case reaches the server.
    EXPECT_TRUE(Sent(kSoftwareRecordPages.add).empty());
    // Ten Chinese characters make 20 bytes, exactly the limit, so this one is sent.
    d.Type(dialog, kName, "一二三四五六七八九十");  // exactly 20 bytes
    d.Type(dialog, kCount, "1");
    d.Click(dialog, kAdd);
    EXPECT_EQ(Sent(kSoftwareRecordPages.add).size(), 1u);
}

TEST_F(SoftwareDialogTest, EveryAddAndEditReplyGivesItsMessageAndAFailureKeepsTheDialog) {
    // The tables differ: add has its own -104 and -106 texts, edit maps both -105 and 0 to its
    // retry text, and an empty reply is a failure in each.
    const ReplyCase add[] = {
        {"-101", "数据提交不合法,创建失败."},
        {"-102", "该账号已在异地登录,创建失败,请重新登录并及时修改密码."},
        {"-103", "程序创建失败或开发者异常."},
        {"-104", "程序创建失败,用户已达到程序创建最大数量."},
        {"-105", "创建失败,多开数量已达到最大权限."},
        {"-106", "程序创建失败,请重试."},
        {"", "程序创建失败,请重试."},
    };
    const ReplyCase edit[] = {
        {"-101", "数据提交不合法,创建失败."},
        {"-102", "该账号已在异地登录,创建失败,请重新登录并及时修改密码."},
        {"-103", "程序编辑失败或开发者异常."},
        {"-104", "编辑失败,多开数量已达到最大权限.."},
        {"-105", "程序编辑失败,请重试."},
        {"0", "程序编辑失败,请重试."},
        {"", "程序编辑失败,请重试."},
    };
    const kit::Handle adding = OpenAdd();
    d.Type(adding, kName, "甲");
    d.Type(adding, kCount, "3");
    for (const ReplyCase& c : add) {
        d.QueueReply(Role::Developer, kSoftwareRecordPages.add, c.reply);
        d.ClearToasts();
        d.Click(adding, kAdd);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast}) << c.reply;
        ASSERT_TRUE(d.IsOpen(adding));
        // The add dialog's toasts sit at 39, 147, and the typed name survives every failure.
        EXPECT_EQ(ToastPlace(adding), std::make_pair(39, 147));
        EXPECT_EQ(d.Text(adding, kName), "甲");
    }
    // The add dialog is destroyed directly before the edit dialog opens over the same list.
    d.Win(adding).Destroy();

    const kit::Handle editing = OpenFromRow(1, kSettingsColumn, software::kSoftwareEditDialog);
    ASSERT_NE(editing, 0);
    for (const ReplyCase& c : edit) {
        d.QueueReply(Role::Developer, kSoftwareRecordPages.save, c.reply);
        d.ClearToasts();
        d.Click(editing, kSave);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast}) << c.reply;
        ASSERT_TRUE(d.IsOpen(editing));
    }
    // Only the page's first list load was ever sent.
    EXPECT_EQ(Sent(kSoftwareRecordPages.list).size(), 1u) << "no failure reloads the list";
}

TEST_F(SoftwareDialogTest, EditLoadsTheSelectedRecordAndSavesItBackUnderItsNumber) {
    const kit::Handle dialog = OpenEdit(2);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "标签EX5"), "编辑软件");
    EXPECT_EQ(d.Text(dialog, kSave), "编辑");
    // The load request carries only the token and the row's software number.
    const auto load = LastSent(kSoftwareRecordPages.load);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(load.Value("number"), "1002");
    EXPECT_EQ(d.Text(dialog, kName), "演示卡密工具");
    EXPECT_EQ(d.Text(dialog, kCount), "3");
    // Row 2 loads as paid, non-push-out and one computer.
    EXPECT_EQ(Checks(dialog, {kFree, kPaid, kPushOut, kNoPushOut, kOneComputer, kOneAddress, kAllComputers}),
              (std::vector<bool>{false, true, false, true, true, false, false}));

    d.Type(dialog, kName, "改名的工具");
    d.Click(dialog, kAllComputers);
    d.Type(dialog, kCount, "7");
    d.Click(dialog, kSave);
    const auto save = LastSent(kSoftwareRecordPages.save);
    EXPECT_EQ(FieldNames(save),
              (std::vector<std::string>{"token", "number", "name", "state", "mode", "range", "amout"}));
    // The save uses the number loaded at open; mode stays 2 as loaded and range 3 is all
    // computers.
    EXPECT_EQ(save.Value("number"), "1002");
    EXPECT_FALSE(save.Field("number")->encoded);
    EXPECT_TRUE(save.Field("name")->encoded);
    EXPECT_EQ(save.Value("mode"), "2");
    EXPECT_EQ(save.Value("range"), "3");
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"程序状态编辑成功."});
    EXPECT_FALSE(d.IsOpen(dialog));
    // The reloaded list shows the new name in cell column 3.
    EXPECT_EQ(Cell(2, 3), "改名的工具");

    // Saved values come back on the next load.
    const kit::Handle again = OpenFromRow(2, kSettingsColumn, software::kSoftwareEditDialog);
    EXPECT_EQ(d.Text(again, kName), "改名的工具");
    EXPECT_EQ(d.Text(again, kCount), "7");
    EXPECT_TRUE(d.Ctl(again, kAllComputers).checked());
}

TEST_F(SoftwareDialogTest, ALoadReplyThatIsNoRecordSaysSoAndClosesTheEditDialog) {
    OpenSoftwareList();
    // Every reply that is no JSON object gives the same read-failure toast and no dialog: empty
    // text, negative codes, a bare number, an array or HTML.
    for (const char* reply : {"", "-101", "-103", "1", "[]", "<html></html>"}) {
        d.QueueReply(Role::Developer, kSoftwareRecordPages.load, reply);
        d.ClearToasts();
        EXPECT_EQ(OpenFromRow(1, kSettingsColumn, software::kSoftwareEditDialog), 0) << reply;
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"程序信息读取失败,请重试."});
    }
    // Members that are missing or unknown leave the form's choices and empty the boxes.
    d.QueueReply(Role::Developer, kSoftwareRecordPages.load, R"({"state":"9","range":"","name":"只有名称"})");
    // State 9 and an empty range match no box, so the form defaults stay; the missing count leaves
    // its box empty.
    const kit::Handle dialog = OpenFromRow(1, kSettingsColumn, software::kSoftwareEditDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(Checks(dialog, {kFree, kPaid, kPushOut, kNoPushOut, kOneComputer, kOneAddress, kAllComputers}),
              (std::vector<bool>{false, true, true, false, false, false, true}));
    EXPECT_EQ(d.Text(dialog, kName), "只有名称");
    EXPECT_EQ(d.Text(dialog, kCount), "");
}

TEST_F(SoftwareDialogTest, UnderPushOutLoginTheEditDialogRefusesACountBelowOne) {
    const kit::Handle dialog = OpenEdit(1);
    // Under push-out, a count of 0 is refused before any save is sent.
    d.Click(dialog, kPushOut);
    d.Type(dialog, kCount, "0");
    d.Click(dialog, kSave);
    EXPECT_EQ(d.LastToast(), "顶号登录模式下,多开数量不能小于1,否则用户将无法正常登录.");
    EXPECT_TRUE(Sent(kSoftwareRecordPages.save).empty());
    d.Type(dialog, kCount, "x");
    d.Click(dialog, kSave);
    EXPECT_EQ(d.LastToast(), "多开数量请输入数字.") << "the digits check comes first";
    d.Click(dialog, kNoPushOut);
    d.Type(dialog, kCount, "0");
    d.Click(dialog, kSave);
    // Under non-push-out the same 0 passes and is sent.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.save).Value("amout"), "0");
}

TEST_F(SoftwareDialogTest, AnOpenEditDialogKeepsItsSoftwareWhenAnotherRowIsClicked) {
    const kit::Handle first = OpenEdit(1);
    // Opening another row's dialog moves the selected-software slot to 1003.
    const kit::Handle versions = OpenFromRow(3, kVersionsColumn, software::kVersionListDialog);
    ASSERT_NE(versions, 0);
    EXPECT_EQ(d.state().selectedSoftware, "1003");
    d.Type(first, kCount, "4");
    d.Click(first, kSave);
    // The first dialog still saves under 1001, the number it loaded with.
    EXPECT_EQ(LastSent(kSoftwareRecordPages.save).Value("number"), "1001");
}

}  // namespace
}  // namespace software_tests
