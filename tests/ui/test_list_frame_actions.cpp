// The list frame's row side on the test page: the confirmation panel and its operations, cell
// colours and disabled cells, refusals, copying a cell, and handing a row to a dialog.
#include "core/json_object.h"
#include "test_list_frame_fixture.h"
#include "ui/list_page_state.h"

namespace frame_tests {
namespace {

class ListActions : public FrameTest {
  protected:
    // Returns the confirmation panel of `page`.
    kit::Control& Panel(kit::Handle page) { return Ctl(page, kPanel); }
    // Returns the fade of the panel, its prompt, continue and cancel, in that order, so that one
    // comparison covers all four.
    std::vector<int> PanelFades(kit::Handle page) {
        return {Ctl(page, kPanel).fade(), Ctl(page, "标签_确认提示").fade(), Ctl(page, kContinue).fade(),
                Ctl(page, kCancel).fade()};
    }
};

TEST_F(ListActions, ARowOperationIsConfirmedSentWithItsKeysAndReloadsTheShownPage) {
    kit::Handle page = OpenPage();
    // Moves to page 2, so the reload after the operation must ask for page 2.
    Click(page, kNext);
    ClearRequests();

    const std::int64_t before = clock().NowMs();
    ClickCell(page, kList, 2, kColumnDelete);
    // The click itself advances the simulated clock while the panel moves.
    EXPECT_EQ(clock().NowMs() - before, 250);  // 25 steps of 10 ms: this panel is moved into place
    EXPECT_TRUE(Panel(page).visible());
    EXPECT_EQ(Panel(page).left(), 424);
    EXPECT_EQ(Panel(page).top(), 265);
    // All four parts fade in together.
    EXPECT_EQ(PanelFades(page), (std::vector<int>{250, 250, 250, 250}));
    // Nothing is sent until Continue is pressed.
    EXPECT_TRUE(Requests().empty());

    // The success toast is on show before the reload asks for the list.
    std::size_t toastsWhenReloaded = 0;
    // Replaces the list answer to count the toasts present when the reload arrives; it replies
    // with page 2.
    standin().service().AddPage(Role::Developer, kListPage, [&](standin::PageContext& c) {
        toastsWhenReloaded = desktop().toasts().size();
        return ListReply(c.request.Value("number"), 2);
    });
    Click(page, kContinue);
    EXPECT_FALSE(Panel(page).visible());
    // Hiding the panel resets every fade to 0.
    EXPECT_EQ(PanelFades(page), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{kDeletePage, kListPage}));
    const auto sent = RequestsFor(kDeletePage)[0];
    // Operation keys come from the clicked row: the number goes plain and the user name goes
    // encoded.
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_FALSE(sent.Field("number")->encoded);
    EXPECT_EQ(sent.Value("name"), "用户22");
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"删除成功"}));
    EXPECT_EQ(Toasts()[0].heldMs, 1375);
    // Exactly one toast already exists when the reload arrives, so the success toast comes before
    // the reload.
    EXPECT_EQ(toastsWhenReloaded, 1u);
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"2"}));
}

TEST_F(ListActions, AFailedOperationShowsTheMessageOfItsCodeAndLeavesTheList) {
    kit::Handle page = OpenPage();
    const auto rows = Rows(page, kList);
    struct Case {
        const char* reply;
        const char* toast;
    };
    // -101 maps to the invalid-data message. -102 and a failed empty reply both map to the retry
    // message.
    for (const Case& c : {Case{"-101", "删除失败,提交数据不合法."}, Case{"-102", "删除失败,请重试."},
                          Case{"", "删除失败,请重试."}}) {
        SCOPED_TRACE(c.reply);
        ClearRequests();
        ClearToasts();
        // The cell click only opens the panel; the queued reply then answers the delete sent by
        // Continue.
        ClickCell(page, kList, 1, kColumnDelete);
        QueueReply(Role::Developer, kDeletePage, c.reply);
        Click(page, kContinue);
        EXPECT_EQ(ToastTexts(), (std::vector<std::string>{c.toast}));
        // A failed operation reloads nothing and leaves the rows as they were.
        EXPECT_TRUE(ListPagesAsked().empty());
        EXPECT_EQ(Rows(page, kList), rows);
    }
}

TEST_F(ListActions, CancelForgetsTheKeysAndContinueOnALaterPanelActsOnTheLaterRowOnly) {
    kit::Handle page = OpenPage();
    ClearRequests();
    ClickCell(page, kList, 1, kColumnDelete);
    Click(page, kCancel);
    EXPECT_FALSE(Panel(page).visible());
    EXPECT_TRUE(Requests().empty());
    ui::FrameState* frame = ui::FrameOf(Win(page));
    ASSERT_NE(frame, nullptr);
    // at() throws when the key is missing, so this also shows that the key is kept but emptied.
    EXPECT_EQ(frame->pending.at("name"), "");
    EXPECT_EQ(frame->pendingOperation, "删除");  // the default policy empties only the keys

    // Continue on this later panel must send only this row's key.
    ClickCell(page, kList, 2, kColumnDelete);
    Click(page, kContinue);
    const auto sent = RequestsFor(kDeletePage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("name"), "用户12");
}

TEST_F(ListActions, ASecondActionWhileThePanelIsShownReplacesThePendingOperation) {
    kit::Handle page = OpenPage();
    ClickCell(page, kList, 1, kColumnDelete);
    // The second click, made while the panel is up, replaces both the operation and its key.
    ClickCell(page, kList, 1, kColumnDisable);  // another operation on another key
    // Paging to 2 while the panel is up does not change which page this operation reloads.
    Click(page, kNext);
    ClearRequests();
    Click(page, kContinue);
    EXPECT_TRUE(RequestsFor(kDeletePage).empty());
    const auto sent = RequestsFor(kDisablePage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("name"), "用户11");
    // This operation reloads page 1, not the page on show.
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(LastToast(), "禁用成功");
}

TEST_F(ListActions, CancelPoliciesDecideWhatStaysPending) {
    struct Case {
        ui::CancelPolicy policy;
        std::string name;
        std::string operation;
    };
    // KeepPending keeps both the key and the operation, ClearKeys empties only the key, and
    // ClearAll empties both.
    for (const Case& c :
         {Case{ui::CancelPolicy::KeepPending, "用户11", "删除"},
          Case{ui::CancelPolicy::ClearKeys, "", "删除"}, Case{ui::CancelPolicy::ClearAll, "", ""}}) {
        ui::ListPageSpec spec = PageSpec();
        spec.confirm->cancel = c.policy;
        kit::Handle page = OpenPage(spec);
        ClickCell(page, kList, 1, kColumnDelete);
        Click(page, kCancel);
        ui::FrameState* frame = ui::FrameOf(Win(page));
        ASSERT_NE(frame, nullptr);
        // operator[] inserts an empty value when the key is missing, so "" passes whether the key
        // was emptied or removed.
        EXPECT_EQ(frame->pending["name"], c.name);
        EXPECT_EQ(frame->pendingOperation, c.operation);
        // The parent is destroyed so that each policy starts on a fresh page.
        desktop().Destroy(Win(page).parent());
    }
}

TEST_F(ListActions, CellColoursAndDisabledCellsFollowTheRowAndDisabledCellsIgnoreClicks) {
    kit::Handle page = OpenPage();
    const kit::Control& list = Ctl(page, kList);
    // Row 1's expiry is past and takes the expired colour; other columns of the same row stay
    // uncoloured.
    EXPECT_EQ(list.CellColour(1, kColumnExpiry), kExpiredColour);
    EXPECT_EQ(list.CellColour(2, kColumnExpiry), kit::kNoColour);
    EXPECT_EQ(list.CellColour(1, kColumnUser), kit::kNoColour);
    EXPECT_TRUE(list.CellEnabled(1, kColumnDisable));
    EXPECT_FALSE(list.CellEnabled(2, kColumnDisable));  // a disabled user cannot be disabled again
    EXPECT_TRUE(list.CellEnabled(2, kColumnDelete));

    ClearRequests();
    // A click on a disabled cell opens no panel and leaves no pending operation.
    ClickCell(page, kList, 2, kColumnDisable);
    EXPECT_FALSE(Panel(page).visible());
    EXPECT_EQ(ui::FrameOf(Win(page))->pendingOperation, "");
    // Cells without an action do nothing either.
    ClickCell(page, kList, 1, kColumnUser);
    ClickCell(page, kList, 1, 1);
    EXPECT_FALSE(Panel(page).visible());
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ListActions, ActionColumnsAreShownAsButtonsAndAnActionOnDataAsText) {
    // The user name also copies itself when clicked: a data cell that acts stays text.
    ui::ListPageSpec spec = PageSpec();
    // Adds an action on the user column that copies that cell of the clicked row to the clipboard.
    spec.actions.push_back(ui::CustomOnText(kColumnUser, [](kit::Window& w, int row) {
        w.desktop().system().PutOnClipboard(w[kList].Cell(row, kColumnUser));
    }));
    kit::Handle page = OpenPage(spec);
    const std::vector<kit::ReportColumn>& columns = Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 9u);
    for (int column = 1; column <= 9; ++column) {
        // Columns from kColumnEdit onward are button cells. Every earlier column stays text, the
        // user column with its action included.
        const bool action = column >= kColumnEdit;
        EXPECT_EQ(columns[column - 1].cells, action ? kit::ColumnCells::Buttons : kit::ColumnCells::Text)
            << "column " << column;
    }
    ClickCell(page, kList, 2, kColumnUser);
    EXPECT_EQ(Clipboard(), Ctl(page, kList).Cell(2, kColumnUser));
}

// The panel's button whose place in it is `place`; "" when none stands there.
std::string PanelButtonAt(kit::Window& page, const kit::Rect& place) {
    // Returns the first super button that is a child of the panel and stands exactly at `place`.
    for (const kit::Control& control : page.controls())
        if (control.parent() == kPanel && control.kind() == kit::ControlKind::SuperButton &&
            control.rect() == place)
            return control.name();
    return "";
}

TEST_F(ListActions, ThePanelsLeftButtonCancelsAndItsRightButtonContinues) {
    kit::Handle page = OpenPage();
    EXPECT_EQ(Panel(page).width(), 311);
    EXPECT_EQ(Panel(page).height(), 144);
    // The buttons are found by their place, not by their names, so the test checks the layout
    // itself.
    const std::string left = PanelButtonAt(Win(page), {25, 85, 95, 35});
    const std::string right = PanelButtonAt(Win(page), {190, 85, 95, 35});
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    EXPECT_EQ(Text(page, left), "取消操作");
    EXPECT_EQ(Text(page, right), "继续操作");

    ClearRequests();
    ClickCell(page, kList, 1, kColumnDelete);
    Click(page, left);
    EXPECT_FALSE(Panel(page).visible());
    EXPECT_TRUE(Requests().empty());

    ClickCell(page, kList, 2, kColumnDelete);
    Click(page, right);
    EXPECT_FALSE(Panel(page).visible());
    ASSERT_EQ(RequestsFor(kDeletePage).size(), 1u);
    EXPECT_EQ(RequestsFor(kDeletePage)[0].Value("name"), "用户12");
}

TEST_F(ListActions, ARefusedActionToastsItsReasonAndAsksNothing) {
    // A single row whose user is admin.
    QueueReply(Role::Developer, kListPage, "1001</f>admin</f>0</f>x</y>1");
    kit::Handle page = OpenPage();
    ClickCell(page, kList, 1, kColumnDelete);
    // The refusal shows its reason as a toast and opens no panel.
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"不能删除管理员"}));
    EXPECT_FALSE(Panel(page).visible());
}

TEST_F(ListActions, AnOperationSentWithoutAskingTakesTheClickedRow) {
    kit::Handle page = OpenPage();
    ClearRequests();
    // The touch column sends its operation at once, without the panel, using the clicked row's
    // key.
    ClickCell(page, kList, 2, kColumnTouch);
    EXPECT_FALSE(Panel(page).visible());
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{kTouchPage}));  // no reload for this one
    EXPECT_EQ(RequestsFor(kTouchPage)[0].Value("name"), "用户12");
    EXPECT_EQ(LastToast(), "标记成功");
}

TEST_F(ListActions, TheCopyGestureCopiesListedColumnsWithTheirToast) {
    kit::Handle page = OpenPage();
    // The copy gesture on a listed column copies the cell and shows that column's own toast at the
    // toast place.
    CopyCell(page, kList, 2, kColumnUser);
    EXPECT_EQ(Clipboard(), "用户12");
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"已复制用户名"}));
    EXPECT_EQ(Ctl(page, "分组框_提示").left(), 424);
    EXPECT_EQ(Ctl(page, "分组框_提示").top(), 295);
    CopyCell(page, kList, 2, kColumnExpiry);
    EXPECT_EQ(Clipboard(), "2099-01-01 00:00:00");
    EXPECT_EQ(LastToast(), "已复制到期时间");

    // Neither the state column nor an action column is a copy column, so the clipboard and the
    // toast count stay unchanged.
    CopyCell(page, kList, 1, kColumnState);  // not a copy column
    CopyCell(page, kList, 1, kColumnDelete);
    EXPECT_EQ(Clipboard(), "2099-01-01 00:00:00");
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ListActions, AnActionCellHandsTheRowToTheDialogItOpensOnThePage) {
    RegisterDialog(DialogSpec());
    kit::Handle page = OpenPage();
    Click(page, kNext);
    ClickCell(page, kList, 2, kColumnEdit);
    // The hand-over is a JSON object of the members taken from row 2 of page 2.
    EXPECT_EQ(state().handOver, "{\"程序编号\":\"1001\",\"用户名\":\"用户22\"}");
    kit::Handle dialog = WindowOfForm(kDialogForm);
    ASSERT_NE(dialog, 0);
    // Without a parent setting, the dialog opens on the page itself.
    EXPECT_EQ(Win(dialog).parent(), page);
    EXPECT_EQ(Text(dialog, "编辑框_用户名"), "用户22");
}

TEST_F(ListActions, OpeningADialogCanSelectTheSoftwareInsteadOfHandingOver) {
    ui::DialogSpec dialog = DialogSpec();
    // With no hand-over and no members, the dialog keeps the selected software under 程序编号 instead.
    dialog.handOver = ui::HandOverRule::None;
    dialog.members.clear();
    dialog.keepSelectedSoftwareAs = "程序编号";
    RegisterDialog(dialog);
    ui::ListPageSpec spec = PageSpec();
    // The action hands over nothing and selects the software from the row's column 2.
    spec.actions[0].handOver.clear();
    spec.actions[0].selectSoftware = ui::ClickedCell(2);
    spec.actions[0].parent = ui::DialogParent::ListWindowParent;
    // A marker that shows whether opening the dialog touched the hand-over.
    state().handOver = "untouched";
    kit::Handle page = OpenPage(spec);
    // Switches the picker so that the rows carry 1002, the value the dialog should then keep.
    Select(page, kPicker, 2);
    ClickCell(page, kList, 1, kColumnEdit);
    EXPECT_EQ(state().selectedSoftware, "1002");
    EXPECT_EQ(state().handOver, "untouched");
    kit::Handle opened = WindowOfForm(kDialogForm);
    ASSERT_NE(opened, 0);
    EXPECT_EQ(Win(opened).parent(), Win(page).parent());
    EXPECT_EQ(ui::FrameOf(Win(opened))->kept["程序编号"], "1002");
}

}  // namespace
}  // namespace frame_tests
