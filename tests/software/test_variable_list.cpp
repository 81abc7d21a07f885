// The remote variables: the list and its picker, deleting behind the panel, and the add and edit
// dialogs with their checks, requests and messages.
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

constexpr const char* kList = "超级列表框_变量列表";
constexpr const char* kPicker = "组合框_变量列表_程序名称";
constexpr const char* kLabel = "标签_变量列表_记录页数";
constexpr const char* kAdd = "超级按钮_变量列表_添加变量";
constexpr const char* kName = "编辑框_添加变量_变量名称";
constexpr const char* kData = "编辑框_添加变量_变量数据";
constexpr const char* kRemark = "编辑框_添加变量_变量备注";

// VariableTest opens the variable list as the developer; OpenAdd and OpenEdit click controls on
// that page and return the dialog that Opened finds by form, so each one needs the handle that
// Open returned.
class VariableTest : public ExtraPageTest {
  protected:
    kit::Handle Open() { return OpenPage(Role::Developer, "变量列表"); }
    kit::Handle OpenAdd(kit::Handle page) {
        d.Click(page, kAdd);
        return Opened(software::kVariableAddDialog);
    }
    kit::Handle OpenEdit(kit::Handle page, int row) {
        // Rows and columns count from 1: column 8 is 编辑, column 9 is 删除, and column 4 in Names is
        // the variable name.
        d.ClickCell(page, kList, row, 8);
        return Opened(software::kVariableEditDialog);
    }
    void Fill(kit::Handle dialog, const std::string& name, const std::string& data,
              const std::string& remark) {
        d.Type(dialog, kName, name);
        d.Type(dialog, kData, data);
        d.Type(dialog, kRemark, remark);
    }
    std::vector<std::string> Names(kit::Handle page) { return ColumnCells(page, kList, 4); }
};

TEST_F(VariableTest, ListsTheVariablesOfThePickedSoftwareWithEmptyRemarksShown) {
    const kit::Handle page = Open();
    EXPECT_EQ(d.Win(page).title(), "变量列表");
    const auto sent = Last(pages::kVariableList);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "page"}));
    // Opening the page picks the first software, 1001, and loads page 1; ten rows there and two on
    // page 2 make twelve variables and two pages.
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 2 页记录");
    const auto rows = d.Rows(page, kList);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", "1", "notice", "欢迎使用演示网络验证",
                                                 "2024-05-10 10:20:00", "第1个变量", "编辑", "删除"}));
    EXPECT_EQ(rows[2][6], "");  // a variable without a remark is listed too
    // columns() counts from 0, so index 4 is the data column, 270 wide.
    EXPECT_EQ(d.Ctl(page, kList).columns()[4].width, 270);

    d.Click(page, "按钮_变量列表_下一页");
    EXPECT_EQ(Names(page), (std::vector<std::string>{"switch", "server"}));
    // Select counts from 1, so 2 picks software 1002; the list restarts at page 1 even though page
    // 2 was shown.
    d.Select(page, kPicker, 2);
    EXPECT_EQ(Last(pages::kVariableList).Value("page"), "1");
    EXPECT_EQ(Names(page), (std::vector<std::string>{"notice", "version"}));
}

TEST_F(VariableTest, ThePickerKeepsANameRowWithoutANumber) {
    LogIn(Role::Developer);
    // The reply holds four rows: a name with a number, a name alone, an empty row and another name
    // with a number; the empty row is dropped and the name-only row is kept with no value.
    d.QueueReply(Role::Developer, "fz1pkdyz7q62apt9",
                 "演示网络验证</f>1001</h>无编号</h></h>演示卡密工具</f>1002");
    const kit::Handle page = Open();
    const auto& items = d.Ctl(page, kPicker).items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].text, "无编号");
    EXPECT_FALSE(items[1].value.has_value());
    // Item 2 is the name-only row, and with no value the list request sends number 0.
    d.Select(page, kPicker, 2);
    EXPECT_EQ(Last(pages::kVariableList).Value("number"), "0");
}

TEST_F(VariableTest, DeletingSendsOnlyTheIdOfTheRowAnsweredLast) {
    const kit::Handle page = Open();
    d.Click(page, "按钮_变量列表_下一页");
    // Clicking a row's 删除 shows the panel at (424, 265); cancelling sends nothing.
    d.ClickCell(page, kList, 1, 9);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    EXPECT_EQ(d.Ctl(page, kPanel).rect().x, 424);
    EXPECT_EQ(d.Ctl(page, kPanel).rect().y, 265);
    d.Click(page, kCancel);
    EXPECT_EQ(Count(pages::kVariableDelete), 0u);

    // Only the id of row 2 (server, id 12) is sent, not that of row 1, which was clicked before
    // the cancel; the request carries no software number.
    d.ClickCell(page, kList, 2, 9);
    d.Click(page, kContinue);
    const auto sent = Last(pages::kVariableDelete);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "vabid"}));
    EXPECT_EQ(sent.Value("vabid"), "12");
    EXPECT_EQ(d.LastToast(), "变量删除成功.");
    // The list reloads page 2, which now holds only switch.
    EXPECT_EQ(Last(pages::kVariableList).Value("page"), "2");
    EXPECT_EQ(Names(page), (std::vector<std::string>{"switch"}));

    const std::pair<const char*, const char*> replies[] = {
        {"-101", "变量删除失败,用户提交数据非法或登录超时."},
        {"-102", "变量删除失败,用户已在异地登录."},
        {"-103", "变量删除失败,当前变量不存在."},
        {"0", "变量删除失败,请重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kVariableDelete, reply);
        d.ClickCell(page, kList, 1, 9);
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), message);
    }
}

// Each case fails a different check, and the first failing check decides the message: bad_name
// with over-long data still reports the name.
TEST_F(VariableTest, TheDialogsCheckNameDataAndRemarkInThatOrder) {
    const kit::Handle page = Open();
    const kit::Handle dialog = OpenAdd(page);
    struct Case {
        std::string name, data, remark;
        const char* message;
    };
    // Lengths count GBK bytes: a Chinese character is two.
    const std::string bytes200 = std::string(196, 'a') + "数据";
    const std::string bytes100 = std::string(96, 'r') + "备注";
    const Case refused[] = {
        {"", "d", "r", "变量名称必须为数字或字母组合."},
        {"my_var", "d", "r", "变量名称必须为数字或字母组合."},
        {"my-var", "d", "r", "变量名称必须为数字或字母组合."},
        {"my var", "d", "r", "变量名称必须为数字或字母组合."},
        {"变量", "d", "r", "变量名称必须为数字或字母组合."},
        {"bad_name", bytes200 + "x", "r", "变量名称必须为数字或字母组合."},
        {"good", bytes200 + "x", bytes100 + "x", "变量数据长度不能大于200."},
        {"good", bytes200, bytes100 + "x", "变量备注长度不能大于100."},
    };
    for (const Case& c : refused) {
        Fill(dialog, c.name, c.data, c.remark);
        d.Click(dialog, "按钮_添加");
        EXPECT_EQ(d.LastToast(), c.message) << c.name;
    }
    // Nothing is sent while any check fails.
    EXPECT_EQ(Count(pages::kVariableAdd), 0u);
    EXPECT_EQ(ToastPlace(dialog).x, 59);
    EXPECT_EQ(ToastPlace(dialog).y, 272);

    // Values exactly at both limits are accepted and sent whole.
    Fill(dialog, "Good2", bytes200, bytes100);
    d.Click(dialog, "按钮_添加");
    EXPECT_EQ(Last(pages::kVariableAdd).Value("vabdata"), bytes200);
    EXPECT_EQ(d.LastToast(), "变量添加成功.");
}

TEST_F(VariableTest, AnAddedVariableGoesToTheDialogsOwnSoftwareAndShowsInTheList) {
    const kit::Handle page = Open();
    const kit::Handle dialog = OpenAdd(page);
    EXPECT_EQ(d.Win(dialog).parent(), page);
    // The dialog's own picker starts at the first software; choosing its item 2 sends 1002 while
    // the list's picker still shows 1001.
    EXPECT_EQ(d.Ctl(dialog, "组合框_添加变量_程序名称").selected(), 1);
    d.Select(dialog, "组合框_添加变量_程序名称", 2);
    // &, =, % and spaces arrive whole because all three texts are percent-encoded.
    Fill(dialog, "api2", "a&b=c%d 中文", "备注&=");
    d.Click(dialog, "按钮_添加");
    const auto sent = Last(pages::kVariableAdd);
    EXPECT_EQ(FieldNames(sent),
              (std::vector<std::string>{"token", "number", "vabname", "vabdata", "vabrem"}));
    EXPECT_EQ(sent.Value("number"), "1002");
    EXPECT_EQ(sent.Value("vabdata"), "a&b=c%d 中文");
    EXPECT_EQ(sent.Value("vabrem"), "备注&=");
    for (const char* key : {"vabname", "vabdata", "vabrem"}) EXPECT_TRUE(sent.Field(key)->encoded) << key;
    EXPECT_FALSE(d.IsOpen(dialog));

    // Switching the list to software 1002 shows the new variable after that software's two
    // existing ones.
    d.Select(page, kPicker, 2);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"notice", "version", "api2"}));
    EXPECT_EQ(Cell(page, kList, 3, 5), "a&b=c%d 中文");

    const kit::Handle again = OpenAdd(page);
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "变量添加失败,用户提交数据非法或登录超时."},
        {"-102", "变量添加失败,用户已在异地登录."},
        {"-103", "变量添加失败,该程序不存在."},
        {"", "变量添加失败,请重试."},
    };
    // A failing reply keeps the dialog and its input, so the name box still reads x1 after each
    // message.
    Fill(again, "x1", "", "");
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kVariableAdd, reply);
        d.Click(again, "按钮_添加");
        EXPECT_EQ(d.LastToast(), message);
        EXPECT_EQ(d.Text(again, kName), "x1");
    }
}

TEST_F(VariableTest, TheEditorShowsTheRowAndSavesItUnderItsId) {
    const kit::Handle page = Open();
    d.Click(page, "按钮_变量列表_下一页");
    // Row 2 of page 2 is the variable server, id 12, with an empty remark.
    const kit::Handle dialog = OpenEdit(page, 2);
    EXPECT_EQ(d.Win(dialog).parent(), page);
    EXPECT_EQ(d.Text(dialog, kName), "server");
    EXPECT_EQ(d.Text(dialog, kData), "http://api.veskar.example/");
    EXPECT_EQ(d.Text(dialog, kRemark), "");

    d.Type(dialog, kData, "http://api2.veskar.example/?a=1&b=2");
    d.Type(dialog, kRemark, "新的备注");
    d.Click(dialog, "按钮_编辑");
    const auto sent = Last(pages::kVariableEdit);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "vabid", "vabname", "vabdata", "vabrem"}));
    EXPECT_EQ(sent.Value("vabid"), "12");
    // The id goes out raw, unlike the three text fields.
    EXPECT_FALSE(sent.Field("vabid")->encoded);
    EXPECT_EQ(d.LastToast(), "变量添加成功.");
    EXPECT_FALSE(d.IsOpen(dialog));
    // After saving, the list reloads page 2 and shows the new data in column 5 and the new remark
    // in column 7.
    EXPECT_EQ(Last(pages::kVariableList).Value("page"), "2");
    EXPECT_EQ(Cell(page, kList, 2, 5), "http://api2.veskar.example/?a=1&b=2");
    EXPECT_EQ(Cell(page, kList, 2, 7), "新的备注");

    // The saved text comes back whole through the next hand-over.
    const kit::Handle edit = OpenEdit(page, 2);
    EXPECT_EQ(d.Text(edit, kData), "http://api2.veskar.example/?a=1&b=2");
    // A failed save leaves the editor open; its 按钮_关闭 button closes it.
    d.QueueReply(Role::Developer, pages::kVariableEdit, "-103");
    d.Click(edit, "按钮_编辑");
    EXPECT_EQ(d.LastToast(), "变量添加失败,当前变量不存在.");
    EXPECT_TRUE(d.IsOpen(edit));
    d.Click(edit, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(edit));
}

// The list's rows carry a variable's data and remark, so the service refuses either when it holds
// a list separator, on adding and on editing alike; the rows stay whole.
TEST_F(VariableTest, TheServiceRefusesAListSeparatorInADataOrRemark) {
    const kit::Handle page = Open();
    const auto rows = d.Rows(page, kList);
    // Each separator is tried in the data and in the remark, on adding and on editing: six pairs
    // of refusals.
    for (const char* separator : {"</f>", "</h>", "</y>"}) {
        for (bool inData : {true, false}) {
            SCOPED_TRACE(std::string(separator) + (inData ? " in the data" : " in the remark"));
            const std::string text = std::string("a") + separator + "b";
            const kit::Handle add = OpenAdd(page);
            Fill(add, "sep1", inData ? text : "", inData ? "" : text);
            d.Click(add, "按钮_添加");
            EXPECT_EQ(d.LastToast(), "变量添加失败,用户提交数据非法或登录超时.");
            d.Click(add, "按钮_关闭");

            const kit::Handle edit = OpenEdit(page, 1);
            Fill(edit, "notice", inData ? text : "", inData ? "" : text);
            d.Click(edit, "按钮_编辑");
            // The editor staying open shows the save was refused.
            EXPECT_TRUE(d.IsOpen(edit));
            d.Click(edit, "按钮_关闭");
        }
    }
    // After a reload the rows equal those read first, so no refused add or edit changed the list.
    d.Click(page, "超级按钮_变量列表_刷新列表");
    EXPECT_EQ(d.Rows(page, kList), rows);
}

}  // namespace
}  // namespace software_extra_tests
