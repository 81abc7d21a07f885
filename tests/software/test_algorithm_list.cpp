// The algorithm list of an interface: its request and rows, adding, deleting behind the panel, the
// forced-verification toggle, copying the id and the hand-over to the code dialog.
#include "core/json_object.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

constexpr const char* kInterfaces = "超级列表框_接口列表";
constexpr const char* kList = "超级列表框_算法列表";
constexpr const char* kToggle = "超级按钮_算法列表_算法验证";
constexpr const char* kAdd = "超级按钮_算法列表_添加算法";
// Counted in the interface list's columns, as Cell takes them.
constexpr int kForcedColumn = 15;  // the interface list's hidden forced-verification value

// Opens the developer's interface page and, from a row's column 10, the algorithm list dialog. The
// row decides the number and serial that are sent.
class AlgorithmListTest : public ExtraPageTest {
  protected:
    // The algorithm list of interface row `row` of the first demo software.
    kit::Handle OpenAlgorithms(int row) {
        const kit::Handle page = OpenPage(Role::Developer, "调用接口");
        d.ClickCell(page, kInterfaces, row, 10);
        return Opened(software::kAlgorithmListDialog);
    }
    // Column 2 of the algorithm list holds the algorithm ids.
    std::vector<std::string> Ids(kit::Handle dialog) { return ColumnCells(dialog, kList, 2); }
};

TEST_F(AlgorithmListTest, ListsThePairsOfTheHandedOverInterface) {
    const kit::Handle dialog = OpenAlgorithms(1);
    const auto sent = Last(pages::kAlgorithmList);
    // The fields go in this order. Row 1 of the first demo software sends number 1001 and serial
    // 1.
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "serial"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("serial"), "1");
    const auto rows = d.Rows(dialog, kList);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[0][2], "算法一");
    // Column 4 holds the encryption key text. It and column 7, the decryption key, have zero width
    // and so stay hidden.
    EXPECT_EQ(rows[0][3].front(), '{');
    EXPECT_EQ(rows[0][4], "查看示例");
    EXPECT_EQ(rows[0][8], "查看算法秘钥");
    EXPECT_EQ(rows[0][9], "删除");
    const auto& columns = d.Ctl(dialog, kList).columns();
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[3].width, 0);
    EXPECT_EQ(columns[6].width, 0);

    // Other algorithm codes than "1" read "无"; a failure code keeps the rows.
    d.QueueReply(Role::Developer, pages::kAlgorithmList, Row({"7", "2", "{1,2}", "", "{3,4}"}) + "</y>1");
    d.Click(dialog, "超级按钮_算法列表_刷新列表");
    EXPECT_EQ(d.Rows(dialog, kList),
              (std::vector<std::vector<std::string>>{
                  {"1", "7", "无", "{1,2}", "查看示例", "无", "{3,4}", "查看示例", "查看算法秘钥", "删除"}}));
    // "-101" keeps the row with id 7.
    d.QueueReply(Role::Developer, pages::kAlgorithmList, "-101");
    d.Click(dialog, "超级按钮_算法列表_刷新列表");
    EXPECT_EQ(Ids(dialog), (std::vector<std::string>{"7"}));
}

TEST_F(AlgorithmListTest, TheToggleStartsFromTheInterfacesOwnStateAndFlipsOnSuccessOnly) {
    kit::Handle dialog = OpenAlgorithms(1);  // forced verification on
    // Row 1 is on, so the toggle offers to turn verification off.
    EXPECT_EQ(d.Text(dialog, kToggle), "关闭算法验证");
    d.Click(dialog, kToggle);
    const auto off = Last(pages::kForcedVerification);
    // yz is the target state: 0 turns verification off.
    EXPECT_EQ(FieldNames(off), (std::vector<std::string>{"token", "number", "serial", "yz"}));
    EXPECT_EQ(off.Value("yz"), "0");
    EXPECT_EQ(d.LastToast(), "强制算法验证已关闭");
    EXPECT_EQ(d.Text(dialog, kToggle), "开启算法验证");

    // A failure sends yz 1, the target shown by the caption, then reports the server's reason and
    // leaves the caption as it was.
    d.QueueReply(Role::Developer, pages::kForcedVerification, "-104");
    d.Click(dialog, kToggle);
    EXPECT_EQ(Last(pages::kForcedVerification).Value("yz"), "1");
    EXPECT_EQ(d.LastToast(), "强制算法验证开启失败,程序接口不存在.");
    EXPECT_EQ(d.Text(dialog, kToggle), "开启算法验证");
    // The next click is not queued, so it succeeds. It sends exactly one request and flips the
    // caption.
    const std::size_t sent = Count(pages::kForcedVerification);
    d.Click(dialog, kToggle);
    EXPECT_EQ(Count(pages::kForcedVerification), sent + 1) << "one click, one request";
    EXPECT_EQ(d.LastToast(), "强制算法验证已开启");
    EXPECT_EQ(d.Text(dialog, kToggle), "关闭算法验证");
    // Toasts in this dialog stand at 342, 292.
    EXPECT_EQ(ToastPlace(dialog).x, 342);
    EXPECT_EQ(ToastPlace(dialog).y, 292);

    // The list shows the new state, and a reopened dialog starts from it.
    d.Click(dialog, "标签_关闭");
    // Row 2 starts off, so its dialog's caption comes from row 2's own state and not from what was
    // left on row 1.
    d.ClickCell(page_, kInterfaces, 2, 10);
    dialog = d.WindowOfForm(software::kAlgorithmListDialog);
    EXPECT_EQ(d.Text(dialog, kToggle), "开启算法验证");
}

TEST_F(AlgorithmListTest, TheSameRowReopenedStartsFromWhatTheLastSwitchLeft) {
    kit::Handle dialog = OpenAlgorithms(1);  // forced verification on
    // Each step is one switch, checked on the dialog, on the interface list's hidden cell and on a
    // reopened dialog.
    const struct {
        const char* caption;  // the toggle's caption before the click
        const char* sent;     // yz
        const char* after;    // the caption afterwards, and that of the reopened dialog
        const char* cell;     // the interface list's forced-verification value afterwards
    } steps[] = {
        {"关闭算法验证", "0", "开启算法验证", "0"},
        {"开启算法验证", "1", "关闭算法验证", "1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sent);
        ASSERT_EQ(d.Text(dialog, kToggle), step.caption);
        d.Click(dialog, kToggle);
        EXPECT_EQ(Last(pages::kForcedVerification).Value("yz"), step.sent);
        EXPECT_EQ(d.Text(dialog, kToggle), step.after);
        // The switch also writes the new state into row 1's hidden column of the interface list.
        // That is where a reopened dialog reads it from.
        EXPECT_EQ(Cell(page_, kInterfaces, 1, kForcedColumn), step.cell);
        d.Click(dialog, "标签_关闭");
        d.ClickCell(page_, kInterfaces, 1, 10);
        dialog = Opened(software::kAlgorithmListDialog);
        EXPECT_EQ(d.Text(dialog, kToggle), step.after);
    }
}

TEST_F(AlgorithmListTest, EveryFailedSwitchHasItsMessage) {
    // Row 2 starts off, so every failure below is worded as a failure to turn verification on.
    const kit::Handle dialog = OpenAlgorithms(2);
    ASSERT_EQ(d.Text(dialog, kToggle), "开启算法验证");
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "强制算法验证开启失败,提交数据不合法或登录过期."},
        {"-102", "强制算法验证开启失败,该账户已在异地登录."},
        {"-103", "强制算法验证开启失败,程序存在异常."},
        {"", "强制算法验证开启失败,请稍后重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kForcedVerification, reply);
        d.Click(dialog, kToggle);
        EXPECT_EQ(d.LastToast(), message);
    }
    // This click is not queued and succeeds, turning verification on, so the failure that follows
    // is worded as a failure to turn it off and the caption stays on.
    d.Click(dialog, kToggle);
    d.QueueReply(Role::Developer, pages::kForcedVerification, "-102");
    d.Click(dialog, kToggle);
    EXPECT_EQ(d.LastToast(), "强制算法验证关闭失败,该账户已在异地登录.");
    EXPECT_EQ(d.Text(dialog, kToggle), "关闭算法验证");
}

TEST_F(AlgorithmListTest, AddingAPairUpToTheLimit) {
    // Row 3 starts with no algorithms.
    const kit::Handle dialog = OpenAlgorithms(3);
    ASSERT_TRUE(Ids(dialog).empty());
    d.Click(dialog, kAdd);
    const auto added = Last(pages::kAlgorithmAdd);
    // An add always asks for an encryption and a decryption algorithm, both with code 1.
    EXPECT_EQ(FieldNames(added), (std::vector<std::string>{"token", "number", "serial", "enc", "dec"}));
    EXPECT_EQ(added.Value("serial"), "3");
    EXPECT_EQ(added.Value("enc"), "1");
    EXPECT_EQ(added.Value("dec"), "1");
    EXPECT_EQ(d.LastToast(), "算法添加成功");
    EXPECT_EQ(Ids(dialog).size(), 1u);
    // Four more adds reach the limit of five pairs. The sixth is refused and the list keeps five.
    for (int i = 0; i < 4; ++i) d.Click(dialog, kAdd);
    EXPECT_EQ(Ids(dialog).size(), 5u);
    d.Click(dialog, kAdd);
    EXPECT_EQ(d.LastToast(), "算法添加失败,已超过最大数量.");
    EXPECT_EQ(Ids(dialog).size(), 5u);

    // These codes cover the failures of an add that is not refused for the limit, each with its
    // message.
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "算法添加失败,提交数据不合法或登录已过期."},
        {"-102", "算法添加失败,该账户已在异地登录."},
        {"-103", "算法添加失败,程序不存在."},
        {"", "算法添加失败,请稍后重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kAlgorithmAdd, reply);
        d.Click(dialog, kAdd);
        EXPECT_EQ(d.LastToast(), message);
    }
}

TEST_F(AlgorithmListTest, DeletingAsksFirstAndSendsTheIdChosenLast) {
    const kit::Handle dialog = OpenAlgorithms(1);
    const std::vector<std::string> ids = Ids(dialog);
    ASSERT_EQ(ids.size(), 2u);
    // Column 10 only shows the confirmation panel, fully opaque. Cancelling hides it and sends
    // nothing.
    d.ClickCell(dialog, kList, 1, 10);
    EXPECT_TRUE(d.Ctl(dialog, kPanel).visible());
    EXPECT_EQ(d.Ctl(dialog, kPanel).fade(), 255);
    d.Click(dialog, kCancel);
    EXPECT_FALSE(d.Ctl(dialog, kPanel).visible());
    EXPECT_EQ(Count(pages::kAlgorithmDelete), 0u);

    // The id sent is the one of the row clicked last, row 2, and that row leaves the list.
    d.ClickCell(dialog, kList, 2, 10);
    d.Click(dialog, kContinue);
    const auto sent = Last(pages::kAlgorithmDelete);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "serial", "id"}));
    EXPECT_EQ(sent.Value("id"), ids[1]);
    EXPECT_EQ(d.LastToast(), "算法删除成功");
    EXPECT_EQ(Ids(dialog), (std::vector<std::string>{ids[0]}));

    const std::pair<const char*, const char*> replies[] = {
        {"-101", "算法删除失败,数据提交非法或登录已过期."},
        {"-102", "算法删除失败,该账户已在异地登录."},
        {"-103", "算法删除失败,程序存在异常."},
        {"-104", "算法不存在或已删除."},
        {"", "算法删除失败,请稍后再试."},
    };
    // Each failure goes through the panel on row 1 and leaves the list as it was.
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kAlgorithmDelete, reply);
        d.ClickCell(dialog, kList, 1, 10);
        d.Click(dialog, kContinue);
        EXPECT_EQ(d.LastToast(), message);
    }
    EXPECT_EQ(Ids(dialog), (std::vector<std::string>{ids[0]}));
}

TEST_F(AlgorithmListTest, TheIdIsCopiedFromItsCellAndFromTheCopyGestureOnTheCodeCell) {
    const kit::Handle dialog = OpenAlgorithms(1);
    const std::string id = Cell(dialog, kList, 2, 2);
    // A click on column 2 and the copy gesture on column 9 copy the same id. Their toasts differ
    // in wording and position: 342 against 424, 295.
    d.ClickCell(dialog, kList, 2, 2);
    EXPECT_EQ(d.Clipboard(), id);
    EXPECT_EQ(d.LastToast(), "算法ID已复制");
    EXPECT_EQ(ToastPlace(dialog).x, 342);

    d.system().clipboard.clear();
    d.CopyCell(dialog, kList, 2, 9);
    EXPECT_EQ(d.Clipboard(), id);
    EXPECT_EQ(d.LastToast(), "算法id已复制");
    EXPECT_EQ(ToastPlace(dialog).x, 424);
    EXPECT_EQ(ToastPlace(dialog).y, 295);

    d.ClearToasts();
    d.system().clipboard.clear();
    // The example cell and the copy gesture on the key column leave the clipboard empty and show
    // no toast.
    d.ClickCell(dialog, kList, 2, 5);  // "查看示例"
    d.CopyCell(dialog, kList, 2, 3);
    EXPECT_TRUE(d.ToastTexts().empty());
    EXPECT_EQ(d.Clipboard(), "");
}

TEST_F(AlgorithmListTest, TheKeyCellOpensTheCodeDialogWithTheKeysEncoded) {
    const kit::Handle dialog = OpenAlgorithms(1);
    // Column 9 opens the code dialog under the algorithm dialog, with the interface name, the
    // row's id and both keys in the hand-over.
    d.ClickCell(dialog, kList, 1, 9);
    const kit::Handle code = d.WindowOfForm(software::kAlgorithmCodeDialog);
    ASSERT_NE(code, 0);
    EXPECT_EQ(d.Win(code).parent(), dialog);
    core::JsonObject record;
    ASSERT_TRUE(record.Parse(d.state().handOver));
    EXPECT_EQ(record.GetText("接口名称"), "用户登录(login)");
    EXPECT_EQ(record.GetText("算法ID"), Cell(dialog, kList, 1, 2));
    EXPECT_EQ(record.GetText("加密秘钥").substr(0, 3), "%7B");  // "{"
    // Only percent signs, digits and uppercase hex letters remain, so no brace or comma of the key
    // is left unencoded.
    EXPECT_EQ(record.GetText("解密秘钥").find_first_not_of("%0123456789ABCDEF"), std::string::npos);
}

}  // namespace
}  // namespace software_extra_tests
