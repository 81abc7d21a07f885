// The interface list "调用接口": what it asks for, how reply rows fill the fifteen columns, the
// state cell, "更新接口", copying, the replies that change nothing and the two hand-overs.
#include "core/json_object.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

// Checks the developer's interface list page. The tests cover the list request and its fields, how
// reply rows of eleven fields fill the fifteen columns, and what the state filter, the state cell,
// the update button, the copy gesture and the edit and algorithm cells do. Most tests open the
// page, queue a reply for the next request and click a control; a request with nothing queued is
// answered from the service's own data. Cell, ClickCell and CopyCell count columns from 1, while
// vectors from Rows count from 0, so cell column 9 is Rows index 8.
constexpr const char* kList = "超级列表框_接口列表";
constexpr const char* kStateFilter = "组合框_调用接口_接口状态";
constexpr const char* kPicker = "组合框_调用接口_程序名称";
// The list joins this base to each row's path to form the shown call address.
constexpr const char* kCallBase = "http://api.veskar.example/";

class InterfaceListTest : public ExtraPageTest {
  protected:
    kit::Handle Open() { return OpenPage(Role::Developer, "调用接口"); }
    // Cell column 1 holds each row's interface number, so this lists the numbers of the rows
    // shown.
    std::vector<std::string> Orders(kit::Handle page) { return ColumnCells(page, kList, 1); }
};

// An interface row of eleven fields with the given state and encryption flag.
std::string InterfaceRow(const std::string& order, const std::string& state, const std::string& encrypted) {
    // The fourth field is the state and the sixth the encryption flag; every row gets the same
    // two-pair template.
    return Row({order, "接口" + order, "2", state, "0", encrypted, "path" + order, "a=[x]&b=[y]",
                "说明" + order, "返回" + order, "1"});
}

TEST_F(InterfaceListTest, OpensFromTheNavigationAndListsEveryInterfaceOfTheFirstSoftware) {
    LogIn(Role::Developer);
    d.ClearRequests();
    const kit::Handle page = Open();
    EXPECT_EQ(d.Win(page).title(), "调用接口");
    // Opening the page requests two pages in this order, the interface list last.
    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{"fz1pkdyz7q62apt9", std::string(pages::kInterfaceList)}));
    const auto list = Last(pages::kInterfaceList);
    EXPECT_EQ(FieldNames(list), (std::vector<std::string>{"token", "number", "state"}));
    EXPECT_EQ(list.Value("number"), "1001");
    // The filter starts at its all entry, which sends state 2; the number field is not encoded.
    EXPECT_EQ(list.Value("state"), "2");
    EXPECT_FALSE(list.Field("number")->encoded);

    const auto& columns = d.Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 15u);
    EXPECT_EQ(columns[8].title, "调用地址");
    EXPECT_EQ(columns[8].width, 250);
    // Columns 11 to 14 (0-based) are hidden at width 0 but still hold data, such as the raw
    // template and the last reply field.
    for (int hidden : {11, 12, 13, 14}) EXPECT_EQ(columns[hidden].width, 0);
    EXPECT_EQ(d.Ctl(page, kStateFilter).selectedItem()->text, "全部");

    EXPECT_EQ(Orders(page), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    const std::vector<std::string> first = d.Rows(page, kList)[0];
    EXPECT_EQ(first[1], "演示网络验证");
    EXPECT_EQ(first[2], "用户登录(login)");
    EXPECT_EQ(first[3], "4");
    EXPECT_EQ(first[4], "开启");
    EXPECT_EQ(first[5], "Post");
    EXPECT_EQ(first[6], "有");
    EXPECT_EQ(first[7], "默认线路");
    EXPECT_EQ(first[8], std::string(kCallBase) + "aak3x9m2p7q4w8e6r1");
    EXPECT_EQ(first[9], "算法设置");
    EXPECT_EQ(first[10], "编辑");
    EXPECT_EQ(first[11], "user=[用户名]&pass=[密码]&code=[机器码]&ver=[版本号]");
    EXPECT_EQ(first[14], "1");
    // Row 3's flag shows the no-encryption text and row 5 the off state.
    EXPECT_EQ(Cell(page, kList, 3, 7), "无");
    EXPECT_EQ(Cell(page, kList, 5, 5), "关闭");
}

TEST_F(InterfaceListTest, SwitchingAnInterfaceOffUnderTheOnFilterDropsItFromTheList) {
    const kit::Handle page = Open();
    // Filter index 2 sends state 1 and keeps the interfaces that are on, leaving out 5 and 7.
    d.Select(page, kStateFilter, 2);
    EXPECT_EQ(Last(pages::kInterfaceList).Value("state"), "1");
    ASSERT_EQ(Orders(page), (std::vector<std::string>{"1", "2", "3", "4", "6", "8"}));

    d.ClickCell(page, kList, 2, 5);  // "开启" of interface 2
    // The state request sends the opposite of the shown state with the row's order, then the list
    // reloads under the current filter, so interface 2 drops out.
    const auto sent = Last(pages::kInterfaceState);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "state", "order"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("state"), "0");
    EXPECT_EQ(sent.Value("order"), "2");
    EXPECT_EQ(d.LastToast(), "接口状态编辑成功.");
    EXPECT_EQ(Orders(page), (std::vector<std::string>{"1", "3", "4", "6", "8"}));

    // Index 3 lists only interfaces that are off; switching row 1 on removes interface 2 from this
    // view.
    d.Select(page, kStateFilter, 3);
    EXPECT_EQ(Orders(page), (std::vector<std::string>{"2", "5", "7"}));
    d.ClickCell(page, kList, 1, 5);  // "关闭" switches on
    EXPECT_EQ(Last(pages::kInterfaceState).Value("state"), "1");
    EXPECT_EQ(Orders(page), (std::vector<std::string>{"5", "7"}));
}

TEST_F(InterfaceListTest, OddStatesAndFlagsShowEmptyCellsAndShortRowsAreLeftOut) {
    const kit::Handle page = Open();
    // Rows split at </h> and fields at </f>; the two-field middle row is dropped, and state 7 and
    // flag 9 match no known value, so their cells stay empty.
    d.QueueReply(Role::Developer, pages::kInterfaceList,
                 InterfaceRow("1", "7", "9") + "</h>1</f>短行</h>" + InterfaceRow("2", "0", "1"));
    d.Click(page, "超级按钮_调用接口_刷新列表");
    ASSERT_EQ(Orders(page), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Cell(page, kList, 1, 5), "");
    EXPECT_EQ(Cell(page, kList, 1, 7), "");
    EXPECT_EQ(Cell(page, kList, 2, 7), "有");

    d.QueueReply(Role::Developer, pages::kInterfaceState, "1");
    d.ClickCell(page, kList, 1, 5);  // an empty state cell switches on
    EXPECT_EQ(Last(pages::kInterfaceState).Value("state"), "1");
}

TEST_F(InterfaceListTest, TheThreeFailureCodesKeepTheRowsAndAnyOtherReplyIsTheRows) {
    const kit::Handle page = Open();
    const auto shown = d.Rows(page, kList);
    // Codes -101 to -103 leave the earlier rows untouched; -104 empties the list.
    for (const char* code : {"-101", "-102", "-103"}) {
        d.QueueReply(Role::Developer, pages::kInterfaceList, code);
        d.Click(page, "超级按钮_调用接口_刷新列表");
        EXPECT_EQ(d.Rows(page, kList), shown) << code;
    }
    d.QueueReply(Role::Developer, pages::kInterfaceList, "-104");
    d.Click(page, "超级按钮_调用接口_刷新列表");
    EXPECT_TRUE(d.Rows(page, kList).empty());

    // With nothing queued, the refresh brings back the service's rows. An empty reply is read as a
    // list with no rows, and none of these replies raises a toast.
    d.Click(page, "超级按钮_调用接口_刷新列表");
    EXPECT_EQ(d.Rows(page, kList).size(), shown.size());
    d.QueueReply(Role::Developer, pages::kInterfaceList, "");
    d.Click(page, "超级按钮_调用接口_刷新列表");
    EXPECT_TRUE(d.Rows(page, kList).empty());
    EXPECT_TRUE(d.ToastTexts().empty());
}

TEST_F(InterfaceListTest, TheStateCellAndTheUpdateReportEveryReplyCode) {
    const kit::Handle page = Open();
    struct Case {
        std::string_view page;
        const char* reply;
        const char* toast;
    };
    const Case cases[] = {
        {pages::kInterfaceState, "-101", "修改接口状态失败,数据提交不合法."},
        {pages::kInterfaceState, "-102", "修改接口状态失败,该账户已在异地登录."},
        {pages::kInterfaceState, "-103", "修改接口状态失败,程序不存在."},
        {pages::kInterfaceState, "", "接口状态编辑失败,请重试."},
        {pages::kInterfaceUpdate, "-101", "接口更新失败,数据提交不合法."},
        {pages::kInterfaceUpdate, "-102", "接口更新失败,该账户已在异地登录."},
        {pages::kInterfaceUpdate, "-103", "接口更新失败,未找到该程序."},
        {pages::kInterfaceUpdate, "-104", "接口数据已经为最新,无需更新."},
        {pages::kInterfaceUpdate, "-105", "接口数据更新失败,请重新尝试更新."},
        {pages::kInterfaceUpdate, "0", "接口数据更新错误,请重试."},
    };
    for (const Case& c : cases) {
        d.QueueReply(Role::Developer, c.page, c.reply);
        // The reload count taken before the click shows that no failure triggers a list request.
        const std::size_t loads = Count(pages::kInterfaceList);
        if (c.page == pages::kInterfaceState) {
            d.ClickCell(page, kList, 1, 5);
        } else {
            d.Click(page, "超级按钮_调用接口_更新接口");
        }
        EXPECT_EQ(d.LastToast(), c.toast) << c.reply;
        EXPECT_EQ(Count(pages::kInterfaceList), loads) << "a failure reloads nothing";
        // This page's toasts appear at 424, 295 for both the state and the update actions.
        EXPECT_EQ(ToastPlace(page).x, 424);
        EXPECT_EQ(ToastPlace(page).y, 295);
    }
}

TEST_F(InterfaceListTest, AnUpdateBringsTheSoftwaresNewInterfacesAndThenHasNothingToDo) {
    const kit::Handle page = Open();
    d.Select(page, kPicker, 3);  // the demo software whose interfaces are behind
    ASSERT_EQ(Orders(page).size(), 2u);
    // The update sends the chosen software's number 1003. Success reloads the list, raising the
    // count from 2 to 8, and a second update gets -104.
    d.Click(page, "超级按钮_调用接口_更新接口");
    EXPECT_EQ(Last(pages::kInterfaceUpdate).Value("number"), "1003");
    EXPECT_EQ(d.LastToast(), "接口数据更新成功");
    EXPECT_EQ(Orders(page).size(), 8u);
    EXPECT_EQ(Cell(page, kList, 8, 2), "演示测试版");
    d.Click(page, "超级按钮_调用接口_更新接口");
    EXPECT_EQ(d.LastToast(), "接口数据已经为最新,无需更新.");
}

TEST_F(InterfaceListTest, TheCopyGestureCopiesTheNameOrTheWholeCallAddress) {
    const kit::Handle page = Open();
    d.CopyCell(page, kList, 2, 3);
    EXPECT_EQ(d.Clipboard(), "卡密登录(cardlogin)");
    EXPECT_EQ(d.LastToast(), "接口名称已复制");
    // Cell column 9 copies the whole call address, base included.
    d.CopyCell(page, kList, 2, 9);
    EXPECT_EQ(d.Clipboard(), std::string(kCallBase) + "aaa7s5d3f1g9h2j4k6");
    EXPECT_EQ(d.LastToast(), "接口地址已复制");
    d.ClearToasts();
    // Column 4 does not copy: the clipboard keeps the earlier address and no toast appears.
    d.CopyCell(page, kList, 2, 4);
    EXPECT_EQ(d.Clipboard(), std::string(kCallBase) + "aaa7s5d3f1g9h2j4k6");
    EXPECT_TRUE(d.ToastTexts().empty());
}

TEST_F(InterfaceListTest, TheEditAndAlgorithmCellsHandTheRowToTheirDialogs) {
    const kit::Handle page = Open();
    d.ClickCell(page, kList, 1, 11);
    const kit::Handle editor = d.WindowOfForm(software::kInterfaceEditDialog);
    ASSERT_NE(editor, 0);
    // The editor opens as a child of the list page.
    EXPECT_EQ(d.Win(editor).parent(), page);
    core::JsonObject record;
    // The row's data is placed in shared state as JSON text, which the opened dialog reads.
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.GetText("程序编号"), "1001");
    EXPECT_EQ(record.GetText("接口序号"), "1");
    EXPECT_EQ(record.GetText("接口状态"), "开启");
    EXPECT_EQ(record.GetText("接口地址"), std::string(kCallBase) + "aak3x9m2p7q4w8e6r1");
    EXPECT_EQ(record.GetText("post数据").substr(0, 6), "%75%73");  // "us", percent-encoded
    EXPECT_EQ(record.GetText("返回值"), "成功返回令牌,失败返回错误代码");
    d.Click(editor, "标签_关闭");

    // Cell column 10 is the algorithm cell; it replaces the hand-over with a record of the name,
    // the numbers and the row's last field.
    d.ClickCell(page, kList, 1, 10);
    const kit::Handle algorithms = d.WindowOfForm(software::kAlgorithmListDialog);
    ASSERT_NE(algorithms, 0);
    EXPECT_EQ(d.Win(algorithms).parent(), page);
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.GetText("接口名称"), "用户登录(login)");
    EXPECT_EQ(record.GetText("程序编号"), "1001");
    EXPECT_EQ(record.GetText("接口序号"), "1");
    EXPECT_EQ(record.GetText("强制验证"), "1");
}

}  // namespace
}  // namespace software_extra_tests
