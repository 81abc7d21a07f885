// The row operations of the card-key page: delete, batch delete, change and refund, each asked in
// the confirmation panel, sent with the key and software of the click, and reported word for word.
#include "card_page_fixture.h"

namespace cards_tests {
namespace {

// The expected toast for one reply, per role, because some codes give a different message on the
// agent page.
struct ReplyCase {
    std::string reply;
    std::string developer;  // the toast of the developer page
    std::string agent;      // the toast of the agent page
};

// Runs one operation per case against a queued reply; no reload follows a failure.
void ExpectToasts(CardPageTest& t, ConsoleDriver& d, kit::Handle page, Role role, int column,
                  const std::string& operationPage, const std::vector<ReplyCase>& cases) {
    // For each case the test queues the reply, notes the list-load count and clears toasts. It
    // then starts the operation on row 1 through its column and confirms. It expects exactly one
    // toast, no new list load and no key view window.
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE("reply \"" + c.reply + "\"");
        d.QueueReply(role, operationPage, c.reply);
        const std::size_t loads = d.RequestsFor(Pages(role).list).size();
        d.ClearToasts();
        d.ClickCell(page, kList, 1, column);
        d.Click(page, kContinue);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{role == Role::Developer ? c.developer : c.agent});
        EXPECT_EQ(d.RequestsFor(Pages(role).list).size(), loads) << "a failure reloads nothing";
        EXPECT_EQ(d.WindowOfForm(kKeyView), 0);
    }
}

class CardOperationsTest : public CardPageTest, public ::testing::WithParamInterface<Role> {};

TEST_P(CardOperationsTest, DeleteSendsTheRowsKeyEncodedAndReloadsTheShownPage) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    // The developer demo data has three pages, so moving to page 2 shows that the reload keeps the
    // shown page. The agent has one page and stays on page 1.
    if (role == Role::Developer) d.Click(page, "按钮_卡密列表_下一页");
    const std::string key = Cell(3, 2);
    const std::string label = Label();

    // The simulated clock is read before the click so the time spent fading the panel in can be
    // measured.
    const std::int64_t asked = d.clock().NowMs();
    d.ClickCell(page, kList, 3, 8);
    EXPECT_EQ(d.clock().NowMs() - asked, 260) << "26 fade steps of 10 ms: the panel is not moved first";
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    // After the fade-in the panel is at full fade, 255.
    EXPECT_EQ(d.Ctl(page, kPanel).fade(), 255);
    EXPECT_EQ(d.Ctl(page, "标签_确认提示").text(), "您正在进行当前操作\r\n\r\n是否继续？");
    EXPECT_EQ(d.Ctl(page, kPanel).rect().x, 424) << "the panel stays where the form puts it";
    d.Click(page, kContinue);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_EQ(d.Ctl(page, kContinue).fade(), 0);

    const auto deletes = d.RequestsFor(Pages(role).remove);
    ASSERT_EQ(deletes.size(), 1u);
    // The delete sends exactly token, number and card, in that order, with the clicked row's key
    // encoded.
    EXPECT_EQ(FieldNames(deletes[0]), (std::vector<std::string>{"token", "number", "card"}));
    EXPECT_EQ(deletes[0].Value("number"), "1001");
    EXPECT_EQ(deletes[0].Value("card"), key);
    EXPECT_TRUE(deletes[0].Field("card")->encoded);
    EXPECT_EQ(d.LastToast(), "卡密删除成功.");
    // The reload asks for the shown page, the label is unchanged, and the deleted key no longer
    // appears in any row.
    EXPECT_EQ(LastListRequest().Value("page"), role == Role::Developer ? "2" : "1");
    EXPECT_EQ(Label(), label);
    for (const auto& row : Rows()) EXPECT_NE(row[1], key);
}

TEST_P(CardOperationsTest, DeleteRepliesGiveTheirMessages) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    // Column 8 starts a delete. Only -105 gives a different message on the agent page.
    ExpectToasts(*this, d, page, role, 8, std::string(Pages(role).remove),
                 {{"-101", "卡密删除失败,提交数据不合法.", "卡密删除失败,提交数据不合法."},
                  {"-102", "卡密删除失败,用户已在异地登录.", "卡密删除失败,用户已在异地登录."},
                  {"-103", "卡密删除失败,程序不存在.", "卡密删除失败,程序不存在."},
                  {"-104", "卡密删除失败,卡密不存在.", "卡密删除失败,卡密不存在."},
                  {"-105", "卡密删除失败,请重试.", "卡密删除失败,当前没有删除权限."},
                  {"", "卡密删除失败,请重试.", "卡密删除失败,请重试."},
                  {"0", "卡密删除失败,请重试.", "卡密删除失败,请重试."}});
}

TEST_P(CardOperationsTest, RefundRepliesGiveTheirMessages) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    // Row 1 must be in state 正常, so the refund is asked through the panel instead of being refused
    // without a request.
    ASSERT_EQ(Cell(1, 6).find("状态:正常"), 0u);
    // Column 10 starts a refund. Only -107 differs between roles.
    ExpectToasts(*this, d, page, role, 10, std::string(Pages(role).refund),
                 {{"-101", "卡密退卡失败,请重试.", "卡密退卡失败,请重试."},
                  {"-102", "卡密退卡失败,请重试.", "卡密退卡失败,请重试."},
                  {"-103", "卡密退卡失败,卡密不存在.", "卡密退卡失败,卡密不存在."},
                  {"-104", "卡密退卡失败,卡密已经使用.", "卡密退卡失败,卡密已经使用."},
                  {"-105", "卡密退卡失败,卡密已经退卡.", "卡密退卡失败,卡密已经退卡."},
                  {"-106", "卡密退卡失败,卡密已经换卡.", "卡密退卡失败,卡密已经换卡."},
                  {"-107", "卡密退卡失败,请重试.", "卡密退卡失败,当前没有权限操作."},
                  {"", "卡密退卡失败,请重试.", "卡密退卡失败,请重试."}});
}

TEST_P(CardOperationsTest, ChangeFailuresToastAndOpenNoKeyView) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    const std::string retry = "卡密换卡失败,请重试.";
    // Column 9 starts a change. "0", an empty body, -108 and an HTML page all give the retry
    // message, and -107 differs by role.
    ExpectToasts(*this, d, page, role, 9, std::string(Pages(role).change),
                 {{"0", retry, retry},
                  {"", retry, retry},
                  {"-101", "卡密换卡失败,提交数据不合法.", "卡密换卡失败,提交数据不合法."},
                  {"-102", "卡密换卡失败,用户已在异地登录.", "卡密换卡失败,用户已在异地登录."},
                  {"-103", "卡密换卡失败,程序不存在.", "卡密换卡失败,程序不存在."},
                  {"-104", "卡密换卡失败,卡密不存在.", "卡密换卡失败,卡密不存在."},
                  {"-105", "此卡密已换卡或退卡.", "此卡密已换卡或退卡."},
                  {"-106", "此卡密已超过换卡时间.", "此卡密已超过换卡时间."},
                  {"-107", retry, "此卡密已超过换卡次数."},
                  {"-108", retry, retry},
                  {"<html><body>502 Bad Gateway</body></html>", retry, retry}});
}

TEST_P(CardOperationsTest, ChangeShowsTheReplacementKeyInTheKeyViewAndReloadsTheShownPage) {
    const Role role = GetParam();
    const kit::Handle page = OpenAs(role);
    if (role == Role::Developer) d.Click(page, "按钮_卡密列表_下一页");
    // A result of 0 means no unused key in state 正常 was found on the shown page.
    const int row = FirstUnusedNormalRow();
    ASSERT_NE(row, 0);
    const std::string oldKey = Cell(row, 2);
    d.ClearToasts();
    Confirm(row, 9);

    const auto changes = d.RequestsFor(Pages(role).change);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(FieldNames(changes[0]), (std::vector<std::string>{"token", "number", "card"}));
    EXPECT_EQ(changes[0].Value("card"), oldKey);
    EXPECT_TRUE(changes[0].Field("card")->encoded);
    EXPECT_TRUE(d.Toasts().empty()) << "a change shows no toast";

    const kit::Handle view = d.WindowOfForm(kKeyView);
    ASSERT_NE(view, 0);
    // The key view opens with no parent window, unlike the list page.
    EXPECT_EQ(d.Win(view).parent(), 0);
    const std::string newKey = d.Text(view, "编辑框_卡密");
    // The replacement key is 20 characters long, differs from the old one, and is also stored in
    // the handOver state.
    EXPECT_EQ(newKey.size(), 20u);
    EXPECT_NE(newKey, oldKey);
    EXPECT_EQ(d.state().handOver, newKey);
    EXPECT_EQ(LastListRequest().Value("page"), role == Role::Developer ? "2" : "1");
    // After the reload, the old key keeps its row with state 换卡, and the replacement key appears
    // in the row right after it.
    EXPECT_EQ(Cell(row, 2), oldKey);
    EXPECT_EQ(Cell(row, 6).find("状态:换卡 "), 0u) << "the reloaded row shows the key changed";
    EXPECT_EQ(Cell(row + 1, 2), newKey);
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, CardOperationsTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(CardPageTest, RefundIsRefusedWithoutARequestOnlyWhenTheStateNameIsRefunded) {
    // The three rows have states 2, 1 and 0. The third row's user name contains "退卡".
    const std::string reply = Row({"REFUNDED", "a", "1", "", "", "2", "0", "", ""}) + "</h>" +
                              Row({"CHANGED", "a", "1", "", "", "1", "1", "", ""}) + "</h>" +
                              Row({"NAMED", "a", "1", "", "", "0", "0", "退卡王", ""}) + "</y>1";
    d.QueueReply(Role::Developer, Pages(Role::Developer).list, reply);
    const kit::Handle page = OpenAs(Role::Developer);

    // The refunded row is refused at once with a toast: no panel and no request.
    d.ClickCell(page, kList, 1, 10);
    EXPECT_EQ(d.LastToast(), "卡密退卡失败,卡密已经退卡.");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.RequestsFor(Pages(Role::Developer).refund).empty());

    // The changed row is not refused locally. The request goes out, and the queued -106 reply
    // gives its own message.
    d.QueueReply(Role::Developer, Pages(Role::Developer).refund, "-106");
    Confirm(2, 10);
    EXPECT_EQ(d.LastToast(), "卡密退卡失败,卡密已经换卡.");

    // A user name that happens to hold "退卡" does not make the key refunded.
    Confirm(3, 10);
    // Two refunds were sent, for rows 2 and 3, and the last one carries the key NAMED.
    const auto refunds = d.RequestsFor(Pages(Role::Developer).refund);
    ASSERT_EQ(refunds.size(), 2u);
    EXPECT_EQ(refunds[1].Value("card"), "NAMED");
}

TEST_F(CardPageTest, RefundOfAnUnusedKeyMarksItRefunded) {
    const kit::Handle page = OpenAs(Role::Developer);
    const int row = FirstUnusedNormalRow();
    ASSERT_NE(row, 0);
    const std::string key = Cell(row, 2);
    // With no queued reply, the refund succeeds.
    Confirm(row, 10);
    EXPECT_EQ(d.LastToast(), "卡密退卡成功.");
    EXPECT_EQ(Cell(row, 2), key);
    // The row keeps its key, its state shows 退卡, and its refund cell is faded after the reload.
    EXPECT_EQ(Cell(row, 6).find("状态:退卡 "), 0u);
    EXPECT_EQ(d.Ctl(page, kList).CellColour(row, 10), kFaded);
}

TEST_F(CardPageTest, BatchDeleteSendsTheCheckedKeysEachFollowedByTheSeparator) {
    const kit::Handle page = OpenAs(Role::Developer);
    // With nothing checked, the batch delete only raises a toast: no panel and no request.
    d.Click(page, "按钮_卡密列表_删除选中");
    EXPECT_EQ(d.LastToast(), "请选择卡密.");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.RequestsFor(Pages(Role::Developer).remove).empty());

    // Ticking and unticking select-all clears every tick. Rows 4, 1 and 3 are then checked in that
    // order, by CheckRow and by clicking column 1.
    d.Click(page, kSelectAll);
    d.Click(page, kSelectAll);
    d.CheckRow(page, kList, 4);
    d.ClickCell(page, kList, 1, 1);
    d.CheckRow(page, kList, 3);
    // Keys are sent in row order 1, 3, 4, not the order they were checked, each one followed by
    // "</f>", including the last.
    const std::string expected = Cell(1, 2) + "</f>" + Cell(3, 2) + "</f>" + Cell(4, 2) + "</f>";
    d.Click(page, "按钮_卡密列表_删除选中");
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Click(page, kSelectAll);  // the box is ticked while the panel is up
    d.Click(page, kContinue);

    const auto deletes = d.RequestsFor(Pages(Role::Developer).remove);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Value("card"), expected);
    EXPECT_EQ(deletes[0].Value("number"), "1001");
    EXPECT_TRUE(deletes[0].Field("card")->encoded);
    EXPECT_EQ(d.LastToast(), "卡密删除成功.");
    EXPECT_FALSE(d.Ctl(page, kSelectAll).checked()) << "a batch delete that succeeded unticks the box";
    // The reload after the batch delete shows page 1 of 3.
    EXPECT_EQ(Label(), "当前显示第 1 页记录,共 3 页记录");

    // A failed batch delete leaves the box as it is.
    d.Click(page, kSelectAll);
    d.QueueReply(Role::Developer, Pages(Role::Developer).remove, "-104");
    d.Click(page, "按钮_卡密列表_删除选中");
    d.Click(page, kContinue);
    EXPECT_EQ(d.LastToast(), "卡密删除失败,卡密不存在.");
    EXPECT_TRUE(d.Ctl(page, kSelectAll).checked());
}

TEST_F(CardPageTest, CancelForgetsTheKeyAndALaterRowIsAskedAndDeletedAlone) {
    const kit::Handle page = OpenAs(Role::Developer);
    const std::string second = Cell(2, 2);
    d.ClickCell(page, kList, 1, 8);
    // Cancelling fades the panel out over the same 260 ms.
    const std::int64_t cancelled = d.clock().NowMs();
    d.Click(page, kCancel);
    EXPECT_EQ(d.clock().NowMs() - cancelled, 260);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_EQ(d.Ctl(page, kPanel).fade(), 0);
    EXPECT_TRUE(d.RequestsFor(Pages(Role::Developer).remove).empty());

    // Cancelling dropped the pending row, so a later delete on row 2 sends only its own key.
    d.ClickCell(page, kList, 2, 8);
    d.Click(page, kContinue);
    const auto deletes = d.RequestsFor(Pages(Role::Developer).remove);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Value("card"), second);

    // A second action cell while the panel is up replaces the pending operation.
    const std::string third = Cell(3, 2);
    // A change on row 1 followed by a delete on row 3 before confirming sends only the delete,
    // with the third row's key.
    d.ClickCell(page, kList, 1, 9);
    d.ClickCell(page, kList, 3, 8);
    d.Click(page, kContinue);
    EXPECT_TRUE(d.RequestsFor(Pages(Role::Developer).change).empty());
    EXPECT_EQ(d.RequestsFor(Pages(Role::Developer).remove).back().Value("card"), third);
}

TEST_F(CardPageTest, AnOperationSendsTheSoftwareOfItsClickNotOnePickedWhileThePanelIsUp) {
    const kit::Handle page = OpenAs(Role::Developer);
    const std::string key = Cell(1, 2);
    d.ClickCell(page, kList, 1, 8);
    // Changing the picker to position 2 while the panel is up does not alter the number the delete
    // sends, "1001".
    d.Select(page, kPicker, 2);
    d.Click(page, kContinue);
    const auto deletes = d.RequestsFor(Pages(Role::Developer).remove);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Value("number"), "1001");
    EXPECT_EQ(deletes[0].Value("card"), key);
    EXPECT_EQ(d.LastToast(), "卡密删除成功.");
}

TEST_F(CardPageTest, FadedCellsStillStartTheirOperations) {
    const kit::Handle page = OpenAs(Role::Developer);
    // The loop finds the first row whose change cell is faded. The default demo data must contain
    // one.
    int row = 1;
    while (row <= RowCount() && d.Ctl(page, kList).CellColour(row, 9) != kFaded) ++row;
    ASSERT_LE(row, RowCount());
    d.ClickCell(page, kList, row, 9);
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    // Confirming sends exactly one change request, even though the cell was faded.
    d.Click(page, kContinue);
    EXPECT_EQ(d.RequestsFor(Pages(Role::Developer).change).size(), 1u);
}

}  // namespace
}  // namespace cards_tests
