// The dialog frame on a small test dialog: the hand-over rules, submit with its checks, toast,
// opener refresh and close, the record load, and a dialog that holds a paged list of its own.
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "test_list_frame_fixture.h"
#include "ui/list_page_state.h"
#include "ui/paging.h"

namespace frame_tests {
namespace {

class DialogFrame : public FrameTest {
  protected:
    // Opens the test page on page 2 and the dialog for its row 1 (closing what an earlier call
    // opened first, since registering a form again replaces the form its windows were made from).
    kit::Handle OpenDialogFromPage(const ui::DialogSpec& spec) {
        // Runs only when a page from an earlier call is still open; page_ starts at 0, so the
        // first call skips it.
        if (page_ && IsOpen(page_)) desktop().Destroy(Win(page_).parent());
        RegisterDialog(spec);
        page_ = OpenPage();
        // Moves the page to page 2, so a later reload can show whether it asked for the page the
        // opener was showing rather than the first one.
        Click(page_, kNext);
        ClickCell(page_, kList, 1, kColumnEdit);
        // Drops the list loads, and any dialog load, made while opening, so each test sees only
        // what its own gestures send; the load test counts exactly 3 loads for this reason.
        ClearRequests();
        // Gives 0 when no window of the dialog form is open, for example after a load that gave no
        // record.
        return WindowOfForm(kDialogForm);
    }
    // 0 until the first OpenDialogFromPage; later clicks on the page's cells and the IsOpen(page_)
    // checks go through it.
    kit::Handle page_ = 0;
};

TEST_F(DialogFrame, TheHandOverRuleDecidesWhetherTheDialogStaysOpen) {
    struct Case {
        ui::HandOverRule rule;
        const char* text;
        bool stays;
    };
    // JsonValue keeps the dialog for any parsed value but null, so a bare code and an array pass
    // while empty or unparsable text closes it; JsonObject keeps it only for an object, even an
    // empty one; None keeps it even for empty text.
    const Case cases[] = {
        {ui::HandOverRule::JsonValue, "", false},
        {ui::HandOverRule::JsonValue, "null", false},
        {ui::HandOverRule::JsonValue, "not json", false},
        {ui::HandOverRule::JsonValue, "-101", true},
        {ui::HandOverRule::JsonValue, "[1,2]", true},
        {ui::HandOverRule::JsonValue, "{\"用户名\":\"甲\"}", true},
        {ui::HandOverRule::JsonObject, "-101", false},
        {ui::HandOverRule::JsonObject, "[1,2]", false},
        {ui::HandOverRule::JsonObject, "", false},
        {ui::HandOverRule::JsonObject, "{}", true},
        {ui::HandOverRule::None, "", true},
    };
    kit::Handle main = OpenMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::DialogSpec spec = DialogSpec();
        spec.handOver = c.rule;
        if (c.rule == ui::HandOverRule::None) spec.members.clear();  // no rule, no members
        RegisterDialog(spec);
        // Set after registering and before Open, since the dialog reads the slot as it opens.
        state().handOver = c.text;
        kit::Handle dialog = Open(kDialogForm, main);
        EXPECT_EQ(IsOpen(dialog), c.stays);
        if (IsOpen(dialog)) {
            EXPECT_EQ(ui::FrameOf(Win(dialog))->kept["程序编号"], "");  // a missing member reads ""
            desktop().Destroy(dialog);
        }
    }
    // The hand-over check sends nothing, whichever way it decides.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(DialogFrame, ASuccessToastsReloadsTheOpenerAtItsShownPageAndCloses) {
    kit::Handle dialog = OpenDialogFromPage(DialogSpec());
    ASSERT_NE(dialog, 0);
    std::size_t toastsWhenReloaded = 0;
    // Swaps in a list page that records how many toasts existed when the opener reloads; a count
    // of 1 shows the success toast came before the reload.
    standin().service().AddPage(Role::Developer, kListPage, [&](standin::PageContext& c) {
        toastsWhenReloaded = desktop().toasts().size();
        return ListReply(c.request.Value("number"), core::AsInteger(c.request.Value("page")));
    });
    // A password holding & and = checks that form syntax stays inside one encoded value.
    Type(dialog, "编辑框_密码", "p&w=1");
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{kSavePage, kListPage}));
    const auto sent = RequestsFor(kSavePage)[0];
    // Four fields in all; of the three checked, number goes raw while name and pw go encoded.
    EXPECT_EQ(sent.fields.size(), 4u);
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_FALSE(sent.Field("number")->encoded);
    EXPECT_EQ(sent.Value("name"), "用户21");
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(sent.Value("pw"), "p&w=1");
    EXPECT_TRUE(sent.Field("pw")->encoded);
    // Only page 2 is asked for, the page the opener showed, not page 1.
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(toastsWhenReloaded, 1u);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].text, "修改成功");
    // The toast belongs to the dialog window, even though that window is closed by the end.
    EXPECT_EQ(Toasts()[0].window, dialog);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_TRUE(IsOpen(page_));
}

TEST_F(DialogFrame, AFailedCheckOrRequestKeepsTheDialogOpenWithItsInputs) {
    kit::Handle dialog = OpenDialogFromPage(DialogSpec());
    // Saving with the password empty fails the check: a toast is shown and no request is sent.
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"请输入密码"}));
    EXPECT_TRUE(Requests().empty());

    Type(dialog, "编辑框_密码", "secret");
    // -101 gets its own message, while an empty reply and the unknown -999 both fall to the
    // generic retry message.
    for (const char* reply : {"-101", "", "-999"}) {
        QueueReply(Role::Developer, kSavePage, reply);
        Click(dialog, "按钮_编辑");
    }
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"请输入密码", "修改失败,提交数据不合法.",
                                                      "修改失败,请重试.", "修改失败,请重试."}));
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(Text(dialog, "编辑框_密码"), "secret");
    EXPECT_TRUE(ListPagesAsked().empty());
    EXPECT_EQ(Toasts().back().heldMs, 1375);
    EXPECT_EQ(Ctl(dialog, "分组框_提示").left(), 59);
    EXPECT_EQ(Ctl(dialog, "分组框_提示").top(), 194);
}

TEST_F(DialogFrame, TheDialogSendsWhatItKeptWhateverTheSlotHoldsLater) {
    kit::Handle dialog = OpenDialogFromPage(DialogSpec());
    // The slot is overwritten after the dialog opened; the save must still carry 1001 and 用户21,
    // kept from row 1.
    state().handOver = "{\"程序编号\":\"9\",\"用户名\":\"别人\"}";
    ClickCell(page_, kList, 2, kColumnDelete);  // the page goes on being used meanwhile
    Type(dialog, "编辑框_密码", "x");
    Click(dialog, "按钮_编辑");
    const auto sent = RequestsFor(kSavePage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("number"), "1001");
    EXPECT_EQ(sent[0].Value("name"), "用户21");
}

TEST_F(DialogFrame, RefreshAndCloseAfterASuccessFollowTheSpec) {
    ui::DialogSpec spec = DialogSpec();
    // FirstPage asks for page 1 although the opener shows page 2; closeOnSuccess false keeps the
    // dialog open; afterSuccess receives the raw save reply, which is 1 here.
    spec.submits[0].refreshOpener = ui::Reload::FirstPage;
    spec.submits[0].closeOnSuccess = false;
    std::string seenReply;
    spec.submits[0].afterSuccess = [&](kit::Window&, const std::string& reply) { seenReply = reply; };
    kit::Handle dialog = OpenDialogFromPage(spec);
    Type(dialog, "编辑框_密码", "x");
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(seenReply, "1");
    EXPECT_TRUE(IsOpen(dialog));

    // Reopening through OpenDialogFromPage replaces the page and clears requests, so the empty
    // list below belongs to this save only.
    spec.submits[0].refreshOpener = ui::Reload::None;
    dialog = OpenDialogFromPage(spec);
    Type(dialog, "编辑框_密码", "x");
    Click(dialog, "按钮_编辑");
    EXPECT_TRUE(ListPagesAsked().empty());
}

TEST_F(DialogFrame, ADialogWhoseOpenerClosedMeanwhileSkipsTheRefresh) {
    // A dialog that hangs on the main window and refreshes the page on show.
    ui::DialogSpec spec = DialogSpec();
    // The opener is resolved through state().currentPage rather than through a handle fixed when
    // the dialog opened.
    spec.opener = [this](kit::Window&) { return state().currentPage; };
    RegisterDialog(spec);
    ui::ListPageSpec pageSpec = PageSpec();
    // Hangs the dialog on the list window's parent, so destroying the page leaves the dialog open
    // to save.
    pageSpec.actions[0].parent = ui::DialogParent::ListWindowParent;
    kit::Handle page = OpenPage(pageSpec);
    ClickCell(page, kList, 1, kColumnEdit);
    kit::Handle dialog = WindowOfForm(kDialogForm);
    ASSERT_NE(dialog, 0);

    desktop().Destroy(page);  // the page switch closed the page
    ClearRequests();
    Type(dialog, "编辑框_密码", "x");
    Click(dialog, "按钮_编辑");
    // Only the save is sent: no list load goes to the destroyed page, and no fault is recorded.
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{kSavePage}));
    EXPECT_EQ(LastToast(), "修改成功");
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(DialogFrame, CloseControlsCloseWithoutARequest) {
    // Each control gets a freshly opened dialog, and the ClearRequests inside OpenDialogFromPage
    // makes the empty-request check hold per control.
    for (const char* control : {"标签_关闭", "按钮_关闭"}) {
        kit::Handle dialog = OpenDialogFromPage(DialogSpec());
        Click(dialog, control);
        EXPECT_FALSE(IsOpen(dialog)) << control;
        EXPECT_TRUE(Requests().empty());
    }
}

TEST_F(DialogFrame, TheLoadFillsTheDialogClosesOnItsCodesAndNeverOffersAnEmptyRecord) {
    ui::DialogSpec spec = DialogSpec();
    // The load sends number raw and name encoded from the kept members, maps -104 to its own
    // message, and its reader accepts only a JSON object, putting the URL-decoded 用户数据 into the
    // edit box.
    spec.load =
        ui::DialogLoad{kLoadPage,
                       {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名"))},
                       {{"-104", "当前没有查看用户数据权限"}},
                       [](kit::Window& w, const std::string& reply) {
                           core::JsonObject record;
                           if (!record.Parse(reply) || record.Kind() != core::JsonKind::Object) return false;
                           w["编辑框_数据"].SetText(core::UrlDecode(record.GetText("用户数据")));
                           return true;
                       }};
    kit::Handle dialog = OpenDialogFromPage(spec);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(Text(dialog, "编辑框_数据"), "中文");
    desktop().Destroy(dialog);

    struct Case {
        const char* reply;
        std::vector<std::string> toasts;
    };
    // -104 toasts its mapped message; -101 has no entry in the load's code list and the empty
    // reply fails the reader, so both close the dialog silently.
    for (const Case& c : {Case{"-104", {"当前没有查看用户数据权限"}}, Case{"-101", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.reply);
        ClearToasts();
        QueueReply(Role::Developer, kLoadPage, c.reply);
        ClickCell(page_, kList, 1, kColumnEdit);
        EXPECT_EQ(WindowOfForm(kDialogForm), 0);
        EXPECT_EQ(ToastTexts(), c.toasts);
    }
    const auto loads = RequestsFor(kLoadPage);
    // Three loads, one per case; loads[0] is the -104 case, and the load made while opening the
    // first dialog was already cleared.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].Value("number"), "1001");
    EXPECT_EQ(loads[0].Value("name"), "用户21");
    EXPECT_TRUE(loads[0].Field("name")->encoded);
    EXPECT_TRUE(RequestsFor(kSavePage).empty());
}

// A dialog with a paged list of its own: the log of the handed-over user.
class LogDialog : public FrameTest {
  protected:
    // Builds a dialog whose list behaves like a list page: the page number comes from paging, and
    // column 4 deletes through a confirm panel.
    ui::DialogSpec LogSpec() {
        ui::DialogSpec spec;
        spec.role = Role::Developer;
        spec.handOver = ui::HandOverRule::JsonObject;
        spec.members = {{"程序编号"}, {"用户名"}};
        spec.toastAt = kit::Point{342, 292};
        ui::ListPageSpec list;
        list.role = Role::Developer;
        list.pageName = kLogPage;
        list.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名")),
                       ui::Raw("page", ui::PageNumber())};
        list.list = kList;
        list.columns = {{"序号", 50, ui::RowNumber()},
                        {"日志", 100, ui::FieldText(1)},
                        {"用户名", 100, ui::FieldText(2)},
                        {"", 40, ui::Word("删除")}};
        list.rowFields = 2;
        list.pageLabel = kLabel;
        list.previousButton = kPrevious;
        list.nextButton = kNext;
        // Lets a reply that is no list empty the list, which the paging test triggers with -101.
        list.replies.clearOnOtherReplies = true;
        list.copies = {{2, "已复制日志"}};
        list.toastAt = kit::Point{342, 292};
        // Clicking column 4 stores the clicked row's column 2 as the pending log, which the delete
        // operation then sends encoded, for example 日志11 for row 1.
        list.actions = {ui::ConfirmOn(4, "", {{"log", ui::ClickedCell(2)}})};
        list.confirm = ui::ConfirmPanelSpec{"分组框_确认框", "标签_确认提示", kContinue, kCancel};
        list.operations = {
            {"", kDeletePage, {ui::Encoded("log", ui::Pending("log"))}, {"删除成功", {}, "删除失败"}}};
        spec.list = list;
        return spec;
    }
};

TEST_F(LogDialog, LoadsPageOneOfTheKeptRecordAndPagesLikeAListPage) {
    RegisterDialog(LogSpec(), kLogDialogForm);
    // HandOverText builds the JSON object from the pairs; the & in the name must come back whole
    // in the request.
    state().handOver = ui::HandOverText({{"程序编号", "1002"}, {"用户名", "甲&乙"}});
    kit::Handle dialog = Open(kLogDialogForm, OpenMain());
    ASSERT_TRUE(IsOpen(dialog));
    auto loads = RequestsFor(kLogPage);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Value("number"), "1002");
    EXPECT_EQ(loads[0].Value("name"), "甲&乙");
    EXPECT_EQ(loads[0].fields.size(), 4u);
    EXPECT_EQ(Column(dialog, 2), (std::vector<std::string>{"日志11", "日志12"}));
    EXPECT_EQ(Text(dialog, kLabel), "当前显示第 1 页记录,共 2 页记录");

    // Starting from page 1 of 2, the two clicks make only one more request, because the second
    // click, already on the last page, sends nothing.
    Click(dialog, kNext);
    Click(dialog, kNext);  // the last page
    EXPECT_EQ(RequestsFor(kLogPage).size(), 2u);
    EXPECT_EQ(Column(dialog, 2), (std::vector<std::string>{"日志21", "日志22"}));

    // This list empties itself on a reply that is no list; the label stays.
    QueueReply(Role::Developer, kLogPage, "-101");
    // The -101 reply to the previous-page request empties the rows, while the label still reads
    // page 2 because no page was shown instead.
    Click(dialog, kPrevious);
    EXPECT_TRUE(Rows(dialog, kList).empty());
    EXPECT_EQ(Text(dialog, kLabel), "当前显示第 2 页记录,共 2 页记录");

    // A second click on previous loads page 1 again, whose row 2 holds 日志12.
    Click(dialog, kPrevious);
    CopyCell(dialog, kList, 2, 2);
    EXPECT_EQ(Clipboard(), "日志12");
    EXPECT_EQ(LastToast(), "已复制日志");
    EXPECT_EQ(Ctl(dialog, "分组框_提示").left(), 342);
}

TEST_F(LogDialog, APanelShownWhereTheFormPutItFadesIn26StepsWithinTheFadeRange) {
    RegisterDialog(LogSpec(), kLogDialogForm);
    state().handOver = ui::HandOverText({{"程序编号", "1002"}, {"用户名", "甲"}});
    kit::Handle dialog = Open(kLogDialogForm, OpenMain());
    const std::int64_t before = clock().NowMs();
    // Showing the confirm panel takes 26 fade steps over 260 ms of test clock, 10 ms each, with
    // the panel left at 50 where the form put it.
    ClickCell(dialog, kList, 1, 4);
    EXPECT_EQ(clock().NowMs() - before, 260);
    EXPECT_EQ(Ctl(dialog, kPanel).left(), 50);  // not moved
    EXPECT_EQ(Ctl(dialog, kPanel).fade(), 255);
    EXPECT_EQ(Ctl(dialog, kContinue).fade(), 255);
    // Continue fades the panel to 0 and hides it, then sends the delete with row 1's pending log
    // and reloads page 1.
    Click(dialog, kContinue);
    EXPECT_EQ(Ctl(dialog, kPanel).fade(), 0);
    EXPECT_FALSE(Ctl(dialog, kPanel).visible());
    const auto sent = RequestsFor(kDeletePage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("log"), "日志11");
    EXPECT_EQ(LastToast(), "删除成功");
    EXPECT_EQ(RequestsFor(kLogPage).back().Value("page"), "1");
}

TEST_F(LogDialog, APieceOfJsonThatIsNoObjectClosesItBeforeAnyRequest) {
    RegisterDialog(LogSpec(), kLogDialogForm);
    // -101 is JSON but no object, so the JsonObject rule closes the dialog before its list's first
    // load.
    state().handOver = "-101";
    kit::Handle dialog = Open(kLogDialogForm, OpenMain());
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace frame_tests
