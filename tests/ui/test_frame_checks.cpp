// The frame's guards against declaration mistakes: each mistake is a failed form check (or a fault
// recorded when it happens), never a page that silently does nothing.
#include <algorithm>

#include "test_list_frame_fixture.h"
#include "ui/frame_toast.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/paging.h"
#include "ui/toast.h"

namespace frame_tests {
namespace {

using namespace ui;

// True when any problem contains `text` as a substring, so each case names only a telling fragment
// of its message; an empty problem list always gives false.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// The test page's controls without a confirmation panel.
kit::Form PageForm() {
    // Builds a form that carries every control the test spec names except the confirmation panel,
    // which the caller adds only when the spec still asks for one.
    kit::Form form(kPageForm, "测试列表", kPageWidth, kPageHeight);
    for (const char* combo : {kPicker, kState, kSearchType, kUserType, kAgent})
        form.Add(kit::ComboBox(combo, {0, 0, 100, 25}));
    form.Add(kit::EditBox(kKeyword, {0, 0, 100, 25}));
    form.Add(kit::ReportList(kList, kPageListPlace));
    form.Add(kit::Label(kLabel, {0, 0, 100, 25}));
    form.Add(kit::Button(kPrevious, {0, 0, 10, 10}));
    form.Add(kit::Button(kNext, {0, 0, 10, 10}));
    form.Add(kit::SuperButton(kRefresh, {0, 0, 10, 10}));
    form.Add(kit::SuperButton(kSearch, {0, 0, 10, 10}));
    // The toast panel is added last so that it lies over every earlier control of the window, the
    // order that the stacking test requires of every registered form.
    AddToastPanel(form, {424, 295, 300, 50});
    return form;
}

// An empty subclass, so these tests run on the FrameTest fixture under a suite name of their own.
class FrameChecks : public FrameTest {};

// Each case starts from the valid PageSpec, breaks exactly one thing in it, and expects the form
// check to report a problem that contains the case's fragment.
TEST_F(FrameChecks, EachDeclarationMistakeFailsTheFormCheck) {
    struct Case {
        const char* mistake;
        // Changes the fresh spec in place to bring in the single mistake.
        std::function<void(ListPageSpec&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"a confirmed action on a page without a panel", [](ListPageSpec& s) { s.confirm.reset(); },
         "asks to confirm, but the page has no confirmation panel"},
        {"no toast place", [](ListPageSpec& s) { s.toastAt.reset(); }, "the page gives no toast place"},
        {"a field reading a box the form lacks",
         [](ListPageSpec& s) { s.fields.push_back(Encoded("kw", EditText("编辑框_不存在"))); },
         "\"编辑框_不存在\" is not on the form"},
        {"a page label the form lacks", [](ListPageSpec& s) { s.pageLabel = "标签_不存在"; },
         "the page label \"标签_不存在\" is not on the form"},
        {"an operation key reading a combo the form lacks",
         [](ListPageSpec& s) { s.operations[0].fields.push_back(Raw("t", ComboPosition("组合框_不存在"))); },
         "\"组合框_不存在\" is not on the form"},
        {"an action naming an undeclared operation",
         [](ListPageSpec& s) { s.actions.push_back(ConfirmOn(2, "作废", {})); },
         "\"作废\", which is not declared"},
    };
    // Each case builds its own spec and form, so one case's mistake never carries into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistake);
        ListPageSpec spec = PageSpec();
        c.make(spec);
        kit::Form form = PageForm();
        // The panel follows spec.confirm. The first case resets confirm and so gets no panel,
        // while the page's actions still ask for confirmation; that is the mismatch the check must
        // report.
        if (spec.confirm) AddConfirmPanel(form, *spec.confirm, {600, 100}, kPromptDelete);
        // Attaching records what is wrong on the form instead of stopping at the first mistake,
        // and Problems() collects it afterwards.
        AttachListPage(form, spec, state());
        // On failure the whole problem list is printed, so an unexpected or reworded message shows
        // up at once.
        EXPECT_TRUE(Mentions(form.Problems(), c.problem)) << ::testing::PrintToString(form.Problems());
    }
}

// Two mistakes in one dialog: the spec keeps its hand-over members but takes no hand-over, and it
// has no toast place. Both must be reported, so the check does not stop after the first.
TEST_F(FrameChecks, ADialogWithHandOverMembersButNoRuleOrNoToastPlaceFailsTheFormCheck) {
    kit::Form form(kDialogForm, "", 400, 300);
    form.Add(kit::Button("按钮_编辑", {0, 0, 10, 10}));
    form.Add(kit::EditBox("编辑框_密码", {0, 0, 10, 10}));
    AddToastPanel(form, {59, 194, 280, 40});
    ui::DialogSpec spec = DialogSpec();
    spec.handOver = HandOverRule::None;
    spec.toastAt.reset();
    AttachDialog(form, spec, state());
    const auto problems = form.Problems();
    EXPECT_TRUE(Mentions(problems, "keeps hand-over members but accepts no hand-over"));
    EXPECT_TRUE(Mentions(problems, "the dialog gives no toast place"));
}

// Writing a page's own value through the window's State<T> replaces the frame's data. The frame
// must record this as a fault rather than go on without its state.
TEST_F(FrameChecks, APageTakingOverTheFramesWindowDataIsAFault) {
    kit::Handle page = OpenPage();
    // Checked first, so the fault below comes from the overwrite and not from a page that never
    // had a frame.
    ASSERT_NE(ui::FrameOf(Win(page)), nullptr);
    // Any value would do; the write itself is what replaces the frame's data.
    Win(page).State<int>() = 7;  // a page's own data through the window, not PageData<T>
    const auto faults = TakeFaults();
    EXPECT_TRUE(Mentions(faults, "was replaced by")) << ::testing::PrintToString(faults);
}

// The window has a toast panel but no frame with a toast place, so Toast must show nothing and
// record a fault instead.
TEST_F(FrameChecks, AToastOnAWindowWithoutAToastPlaceShowsNothingAndIsAFault) {
    kit::Form form("BareTestWindow", "", 300, 200);
    AddToastPanel(form, {10, 10, 200, 40});
    // The form is registered so that Open can create the window by its name.
    forms().Add(std::move(form));
    kit::Handle window = Open("BareTestWindow");
    ui::Toast(Win(window), "你好");
    EXPECT_TRUE(ToastTexts().empty());
    EXPECT_TRUE(Mentions(TakeFaults(), "a toast without a toast place"));
}

// The spec names only the list. AddPageFurniture must create the remaining controls, with names
// built from the word, and write those names back into the spec.
TEST_F(FrameChecks, TheFurnitureAddsItsControlsByTheWordsRuleAndWiresThemIntoTheDeclaration) {
    ListPageSpec spec;
    spec.role = Role::Developer;
    spec.pageName = kListPage;
    spec.list = "超级列表框_用户列表";
    spec.columns = {{"序号", 50, RowNumber()}};
    spec.operations = {{"", kDeletePage, {}, {"删除成功", {}, "删除失败"}}};
    spec.actions = {ConfirmOn(1, "", {})};
    kit::Form form(kPageForm, "测试列表", kPageWidth, kPageHeight);
    form.Add(kit::ReportList(spec.list, kPageListPlace));
    PageFurniture furniture;
    furniture.word = "用户列表";
    // The search and refresh buttons are given places explicitly; every furniture name checked
    // below comes from `word`.
    furniture.search = kit::Rect{900, kBarTop, 52, kBarHeight};
    furniture.refresh = kit::Rect{960, kBarTop, 66, kBarHeight};
    furniture.confirmPrompt = kPromptDeleteUser;
    // Furniture goes on before AttachListPage, so the names it writes into the spec already exist
    // when the form check runs.
    AddPageFurniture(form, spec, furniture);
    AttachListPage(form, spec, state());
    // No problems means the furniture supplied every control the spec now names.
    EXPECT_EQ(form.Problems(), std::vector<std::string>{});
    // Each name is a kind prefix, then the word, then a role suffix: 标签_ + 用户列表 + _记录页数.
    EXPECT_EQ(spec.pageLabel, "标签_用户列表_记录页数");
    EXPECT_EQ(spec.previousButton, "按钮_用户列表_上一页");
    EXPECT_EQ(spec.nextButton, "按钮_用户列表_下一页");
    EXPECT_EQ(spec.refreshButton, "超级按钮_用户列表_刷新列表");
    EXPECT_EQ(spec.searchButton, "超级按钮_用户列表_搜索");
    ASSERT_TRUE(spec.toastAt);
    EXPECT_EQ(spec.toastAt->x, 424);
    EXPECT_EQ(spec.toastAt->y, 295);
    // The prompt label takes its text from furniture.confirmPrompt.
    EXPECT_EQ(form.FindControl("标签_确认提示")->text(), kPromptDeleteUser);
    // The panel and the toast lie over the page's own controls.
    EXPECT_EQ(form.controls().back().name(), kToastLabel);
    // The refresh button's text is the suffix of its name.
    EXPECT_EQ(form.FindControl(spec.refreshButton)->text(), "刷新列表");
    EXPECT_EQ(form.FindControl(spec.pageLabel)->text(), kPageLabelFormText);
}

// A page whose list the service reads from the other console's address: the list goes there, and
// everything else of the page (picker, name lists, operations) stays with its own console.
TEST_F(FrameChecks, OnlyTheListOfAPageGoesToTheListsOwnConsole) {
    // After logging in as an agent, every request goes to the agent's console unless the spec
    // sends it elsewhere.
    LogInAs(Role::Agent);
    ListPageSpec spec = PageSpec(Role::Agent);
    // listRole moves only the list page's requests to the developer's console.
    spec.listRole = Role::Developer;
    kit::Handle page = OpenPage(spec);
    // Deleting through the panel adds an operation request, so the role split is checked for
    // operations too.
    ClickCell(page, kList, 1, kColumnDelete);
    Click(page, kContinue);
    ASSERT_FALSE(Requests().empty());
    for (const auto& request : Requests()) {
        // Only requests for kListPage may carry the developer role.
        const Role expected = request.page == kListPage ? Role::Developer : Role::Agent;
        EXPECT_EQ(request.role, expected) << request.page;
    }
    // One request each for the operation, the agent form's own page and the name list shows that
    // none of them was sent twice or sent elsewhere.
    EXPECT_EQ(RequestsFor(kDeletePage).size(), 1u);
    EXPECT_EQ(RequestsFor("dv50xr691lleed3o").size(), 1u);
    EXPECT_EQ(RequestsFor(kNamesPage).size(), 1u);
}

}  // namespace
}  // namespace frame_tests

namespace frame_tests {
namespace {

// The clock is fixed at noon. The four rows hold an expiry one second before now, one exactly at
// now, a later day given without a time, and a text that is no date.
TEST_F(FrameChecks, AnExpiryBeforeNowIsColouredAndAnUnreadableOneAsThePageSays) {
    std::tm now{};
    now.tm_year = 2024 - 1900;
    // tm_mon counts from zero, so 4 is the fifth month.
    now.tm_mon = 4;
    now.tm_mday = 1;
    now.tm_hour = 12;
    clock().SetLocalTime(now);
    const std::string rows =
        "1</f>甲</f>0</f>2024-05-01 11:59:59</h>1</f>乙</f>0</f>2024-05-01 12:00:00</h>"
        "1</f>丙</f>0</f>2024-05-02</h>1</f>丁</f>0</f>永久</y>1";
    // The same rows run under both policies; only the unreadable fourth row may differ between
    // them.
    for (ui::UnreadableExpiry unreadable :
         {ui::UnreadableExpiry::Expired, ui::UnreadableExpiry::NotExpired}) {
        ui::ListPageSpec spec = PageSpec();
        // spec.columns is indexed from zero while kColumnExpiry counts from one, hence the -1.
        spec.columns[kColumnExpiry - 1].colour =
            ui::ColourWhen(ui::ExpiredAt(4, unreadable), ui::kExpiredColour);
        // Queued before OpenPage, so the page's first load receives these rows.
        QueueReply(Role::Developer, kListPage, rows);
        kit::Handle page = OpenPage(spec);
        const kit::Control& list = Ctl(page, kList);
        ASSERT_EQ(list.rowCount(), 4);
        EXPECT_EQ(list.CellColour(1, kColumnExpiry), ui::kExpiredColour);
        // An expiry equal to now is not yet expired, so the comparison must be strictly before
        // now.
        EXPECT_EQ(list.CellColour(2, kColumnExpiry), kit::kNoColour);  // this very second: not yet
        EXPECT_EQ(list.CellColour(3, kColumnExpiry), kit::kNoColour);
        EXPECT_EQ(list.CellColour(4, kColumnExpiry),
                  unreadable == ui::UnreadableExpiry::Expired ? ui::kExpiredColour : kit::kNoColour);
        // The page is destroyed so that the next policy opens a fresh one.
        desktop().Destroy(page);
    }
}

}  // namespace
}  // namespace frame_tests
