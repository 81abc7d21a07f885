/*
 * Sets up a fake back end and forms for testing the list-page and dialog frameworks. SetUp
 * registers fake page handlers for both roles, logs in as Developer and adds a main form. PageSpec
 * and DialogSpec build default declarations that a test may change. RegisterPage and
 * RegisterDialog then lay out controls matching those declarations, attach the framework, expect
 * no form problems and add the form. OpenPage ties these together: it registers the page and opens
 * it inside the main window, while the remaining helpers read back requests and list cells.
 */
#include "test_list_frame_fixture.h"

#include "core/domain_types.h"
#include "core/text_ops.h"
#include "ui/confirm_panel.h"
#include "ui/list_page_state.h"
#include "ui/page_placement.h"
#include "ui/paging.h"
#include "ui/toast.h"

namespace frame_tests {
namespace {

using namespace ui;

// Lays out every control the default PageSpec names; the toast group sits at {424, 295}, the same
// point as spec.toastAt.
void AddPageControls(kit::Form& form) {
    form.Add(kit::ReportList(kList, {10, 80, 1100, 480}));
    form.Add(kit::Label(kLabel, {10, 570, 300, 20}, kPageLabelFormText));
    form.Add(kit::Button(kPrevious, {320, 565, 60, 25}, "上一页"));
    form.Add(kit::Button(kNext, {390, 565, 60, 25}, "下一页"));
    form.Add(kit::SuperButton(kRefresh, {460, 565, 80, 25}, "刷新列表"));
    form.Add(kit::SuperButton(kSearch, {900, 10, 60, 25}, "搜索"));
    form.Add(kit::ComboBox(kPicker, {10, 10, 150, 25}));
    form.Add(kit::ComboBox(kState, {170, 10, 100, 25}));
    form.Add(kit::ComboBox(kSearchType, {280, 10, 100, 25}));
    form.Add(kit::ComboBox(kUserType, {390, 10, 100, 25}));
    form.Add(kit::ComboBox(kAgent, {500, 10, 100, 25}));
    form.Add(kit::EditBox(kKeyword, {610, 10, 200, 25}));
    form.Add(ToastPanelGroup({424, 295, 300, 40}));
    form.Add(ToastPanelLabel({0, 0, 300, 40}));
}

// The request's "number" field, which the list and names handlers echo back into their replies.
std::string Number(const standin::RecordedRequest& request) {
    return request.Value("number");
}

}  // namespace

// Example: number "1001", page 2 gives prefix "1001</f>用户2" and rows "1001</f>用户21</f>0</f>已过期"
// and "1001</f>用户22</f>1</f>2099-01-01 00:00:00", then "</y>3". Any page outside 1..3 gives only
// "</y>3", so no rows but still a count of 3.
std::string ListReply(const std::string& number, std::int64_t page) {
    if (page < 1 || page > 3) return "</y>3";
    const std::string prefix = number + "</f>用户" + std::to_string(page);
    return prefix + "1</f>0</f>已过期</h>" + prefix + "2</f>1</f>2099-01-01 00:00:00</y>3";
}

// The same handlers are added for both roles, so a test that calls LogInAs(Role::Agent) finds
// every page answered.
void FrameTest::SetUp() {
    for (Role role : {Role::Developer, Role::Agent}) {
        standin::Service& service = standin().service();
        service.AddPage(role, kListPage, [](standin::PageContext& c) {
            return ListReply(Number(c.request), core::AsInteger(c.request.Value("page")));
        });
        service.AddPage(role, kNamesPage,
                        [](standin::PageContext& c) { return "代理" + Number(c.request) + "</f>代理&乙"; });
        // Delete, disable, touch and save all answer "1" unless a test queues another reply.
        for (const char* page : {kDeletePage, kDisablePage, kTouchPage, kSavePage}) {
            service.AddPage(role, page, [](standin::PageContext&) { return std::string("1"); });
        }
        // The load page answers a JSON object with one member whose value is percent-encoded.
        service.AddPage(role, kLoadPage,
                        [](standin::PageContext&) { return std::string("{\"用户数据\":\"%D6%D0%CE%C4\"}"); });
        // The log page echoes the requested page and name into two rows, with a page count of 2.
        service.AddPage(role, kLogPage, [](standin::PageContext& c) {
            const std::string page = c.request.Value("page");
            return "日志" + page + "1</f>" + c.request.Value("name") + "</h>日志" + page + "2</f>" +
                   c.request.Value("name") + "</y>2";
        });
    }
    // Logs in before the main form exists; OpenPage later opens the page form with this main
    // window.
    LogInAs(Role::Developer);
    kit::Form main(kMainForm, "测试主窗口", 1400, 800);
    main.PlaceAt(100, 50);
    forms().Add(std::move(main));
}

// ASSERT_TRUE returns from this void method on failure, so ClearRequests is then skipped. On
// success, clearing drops the login traffic, so RequestsFor and ListPagesAsked see only later
// requests.
void FrameTest::LogInAs(Role role) {
    role_ = role;
    ASSERT_TRUE(standin().LogIn(role));
    ClearRequests();
}

// Fields go out in this order; agent and keyword are sent through Encoded, the rest through Raw,
// and "kind" maps the user-type combo position through kUserTypeFilterCodes.
ui::ListPageSpec FrameTest::PageSpec(Role role) {
    ListPageSpec spec;
    spec.role = role;
    spec.pageName = kListPage;
    spec.fields = {
        Raw("number", PickedSoftware()),
        Raw("state", ComboPosition(kState)),
        Raw("kind",
            ComboCode(kUserType, {core::kUserTypeFilterCodes.begin(), core::kUserTypeFilterCodes.end()})),
        Raw("type", ComboPosition(kSearchType)),
        Encoded("agent", ComboText(kAgent)),
        Encoded("data", EditText(kKeyword)),
        Raw("page", PageNumber()),
    };
    spec.list = kList;
    // Field 1 (the number) sits in a zero-width column. Expiry is coloured when field 4 is "已过期",
    // and the disable column carries a condition that field 3 is "0".
    spec.columns = {
        {"序号", 50, RowNumber()},
        {"", 0, FieldText(1)},
        {"用户名", 150, FieldText(2)},
        {"用户状态", 80, Coded(3, {{"0", "正常"}, {"1", "禁用"}})},
        {"到期时间", 130, FieldText(4), ColourWhen(FieldIs(4, {"已过期"}), kExpiredColour)},
        {"", 50, Word("编辑")},
        {"", 50, Word("删除")},
        {"", 50, Word("禁用"), {}, FieldIs(3, {"0"})},
        {"操作", 50, Word("标记")},
    };
    // Matches the four fields per row in ListReply.
    spec.rowFields = 4;
    spec.toastAt = kit::Point{424, 295};
    spec.pageLabel = kLabel;
    spec.previousButton = kPrevious;
    spec.nextButton = kNext;
    spec.refreshButton = kRefresh;
    spec.searchButton = kSearch;
    spec.filters = {
        {kState, {"正常", "禁用"}},
        {kSearchType, {"用户名", "IP地址"}, 1, false},
        {kUserType, {core::kUserTypeFilterItems.begin(), core::kUserTypeFilterItems.end()}},
    };
    spec.picker = PickerSpec{kPicker, PickerRows::Keep};
    spec.nameLists = {{kAgent, kNamesPage, true, true}};

    // Delete sends the number from cell 2 and the name from cell 3. refuse returns a message for a
    // row whose user cell is "admin" and an empty string otherwise.
    CellAction remove =
        ConfirmOn(kColumnDelete, "删除", {{"number", ClickedCell(2)}, {"name", ClickedCell(3)}});
    remove.refuse = [](kit::Window& w, int row) {
        return w[kList].Cell(row, kColumnUser) == "admin" ? std::string("不能删除管理员") : std::string();
    };
    spec.actions = {
        OpenDialogOn(kColumnEdit, kDialogForm,
                     {Member("程序编号", ClickedCell(2)), Member("用户名", ClickedCell(3))}),
        remove,
        ConfirmOn(kColumnDisable, "禁用", {{"name", ClickedCell(3)}}),
        SendOn(kColumnTouch, "标记", {{"name", ClickedCell(3)}}),
    };
    spec.copies = {{kColumnUser, "已复制用户名"}, {kColumnExpiry, "已复制到期时间"}};
    ConfirmPanelSpec panel;
    panel.moveTo = kit::Point{424, 265};
    spec.confirm = panel;
    // Named with the same words given to ConfirmOn and SendOn. Each entry carries a success text,
    // a map from reply code to text, and a fallback text. After success the shown page, the first
    // page or nothing is reloaded. Disable takes its number from the picker, not from the clicked
    // row.
    spec.operations = {
        {"删除",
         kDeletePage,
         {Raw("number", Pending("number")), Encoded("name", Pending("name"))},
         {"删除成功", {{"-101", "删除失败,提交数据不合法."}}, "删除失败,请重试."},
         Reload::ShownPage},
        {"禁用",
         kDisablePage,
         {Raw("number", PickedSoftware()), Encoded("name", Pending("name"))},
         {"禁用成功", {}, "禁用失败,请重试."},
         Reload::FirstPage},
        {"标记", kTouchPage, {Encoded("name", Pending("name"))}, {"标记成功", {}, "标记失败"}, Reload::None},
    };
    return spec;
}

// Controls and the confirm panel are added before AttachListPage, so the check behind Problems
// sees every control the declaration names.
void FrameTest::RegisterPage(const ui::ListPageSpec& spec, const std::string& formName) {
    kit::Form form(formName, "测试列表", kPageWidth, kPageHeight);
    AddPageControls(form);
    if (spec.confirm) AddConfirmPanel(form, *spec.confirm, {600, 100}, kPromptDeleteUser);
    AttachListPage(form, spec, state());
    EXPECT_EQ(form.Problems(), std::vector<std::string>{});
    forms().Add(std::move(form));
}

kit::Handle FrameTest::OpenMain() {
    return Open(kMainForm);
}

kit::Handle FrameTest::OpenPage() {
    return OpenPage(PageSpec(role_));
}

// Registers on every call, then opens the page form with a freshly opened main window.
kit::Handle FrameTest::OpenPage(const ui::ListPageSpec& spec) {
    RegisterPage(spec);
    return Open(kPageForm, OpenMain());
}

// onCreated copies the handed-over "用户名" into the read-only box. The save submit stops with
// "请输入密码" when the password box is empty, otherwise it sends the kept number and name with the
// password.
ui::DialogSpec FrameTest::DialogSpec(Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}};
    spec.onCreated = [](kit::Window& w) { w["编辑框_用户名"].SetText(Frame(w).kept["用户名"]); };
    DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑";
    save.checks = {{[](kit::Window& w) { return !w["编辑框_密码"].text().empty(); }, "请输入密码"}};
    save.pageName = kSavePage;
    save.fields = {Raw("number", Kept("程序编号")), Encoded("name", Kept("用户名")),
                   Encoded("pw", EditText("编辑框_密码"))};
    save.messages = {"修改成功", {{"-101", "修改失败,提交数据不合法."}}, "修改失败,请重试."};
    spec.toastAt = kit::Point{59, 194};
    return spec;
}

void FrameTest::RegisterDialog(const ui::DialogSpec& spec, const std::string& formName) {
    kit::Form form(formName, "", 400, 300);
    form.Add(kit::Label("标签_标题", {10, 5, 200, 20}, "测试对话框"));
    form.Add(kit::Label("标签_关闭", {370, 5, 20, 20}, "╳"));
    form.Add(kit::EditBox("编辑框_用户名", {100, 50, 200, 25}).SetReadOnly(true));
    form.Add(kit::EditBox("编辑框_密码", {100, 90, 200, 25}).SetInputStyle(kit::kInputMasked));
    form.Add(kit::EditBox("编辑框_数据", {100, 130, 200, 25}));
    form.Add(kit::Button("按钮_编辑", {100, 250, 80, 30}, "编辑"));
    form.Add(kit::Button("按钮_关闭", {200, 250, 80, 30}, "关闭"));
    form.Add(ToastPanelGroup({59, 194, 280, 40}));
    form.Add(ToastPanelLabel({0, 0, 280, 40}));
    // List controls are added only when the dialog declares a list, and the confirm panel only
    // when that list declares one.
    if (spec.list) {
        form.Add(kit::ReportList(kList, {10, 160, 380, 80}));
        form.Add(kit::Label(kLabel, {10, 240, 300, 20}, kPageLabelFormText));
        form.Add(kit::Button(kPrevious, {320, 240, 30, 20}, "上一页"));
        form.Add(kit::Button(kNext, {355, 240, 30, 20}, "下一页"));
        if (spec.list->confirm) AddConfirmPanel(form, *spec.list->confirm, {50, 50}, kPromptDelete);
    }
    AttachDialog(form, spec, state());
    EXPECT_EQ(form.Problems(), std::vector<std::string>{});
    forms().Add(std::move(form));
}

// The "page" field of each list request, in the order received.
std::vector<std::string> FrameTest::ListPagesAsked() {
    std::vector<std::string> pages;
    for (const auto& request : RequestsFor(kListPage)) pages.push_back(request.Value("page"));
    return pages;
}

// Columns are 1-based; a column outside a row gives "". For example, column 3 of {"1","甲","1001"}
// gives "1001", and column 0 gives "".
std::vector<std::string> FrameTest::Column(kit::Handle window, int column, const std::string& list) {
    std::vector<std::string> cells;
    for (const auto& row : Rows(window, list)) {
        cells.push_back(column >= 1 && column <= static_cast<int>(row.size()) ? row[column - 1]
                                                                              : std::string());
    }
    return cells;
}

}  // namespace frame_tests
