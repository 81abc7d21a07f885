// The row operations of the single-code page: delete, disable and enable behind the moved panel,
// the checked codes deleted or exported, and the cells and buttons that open the dialogs.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text_codec.h"
#include "single_code_fixture.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"

namespace cards_tests {
namespace {

// One reply with the toast expected on each console.
struct ReplyCase {
    std::string reply;
    std::string developer;
    std::string agent;
};

class SingleCodeOperationsTest : public SingleCodePageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // For each case: queue the reply, click row 1's operation cell, then confirm in the panel.
    // Exactly one toast is expected for the role, and the count taken before the click proves no
    // list reload follows a failure.
    void ExpectToasts(int column, std::string_view operationPage, const std::vector<ReplyCase>& cases) {
        for (const ReplyCase& c : cases) {
            SCOPED_TRACE("reply \"" + c.reply + "\"");
            d.QueueReply(role_, operationPage, c.reply);
            const std::size_t loads = CodeListRequests().size();
            d.ClearToasts();
            d.ClickCell(page_, kCodeList, 1, column);
            d.Click(page_, kContinue);
            EXPECT_EQ(d.ToastTexts(),
                      std::vector<std::string>{role_ == Role::Developer ? c.developer : c.agent});
            EXPECT_EQ(CodeListRequests().size(), loads) << "a failure reloads nothing";
        }
    }
};

TEST_P(SingleCodeOperationsTest, DeleteAsksInTheMovedPanelAndDeletesTheRowsCode) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    // The developer moves to page 2 first to show that the reload after a delete stays on the
    // current page. The agent stays on page 1.
    if (role == Role::Developer) d.Click(page, "按钮_单码列表_下一页");
    const std::string code = CodeCell(3, 3);
    // Moving the panel to (0, 0) proves the click itself places it at (424, 265).
    d.Ctl(page, kPanel).SetPos(0, 0);
    // The clock must advance exactly 250 ms while the panel opens.
    const std::int64_t asked = d.clock().NowMs();
    d.ClickCell(page, kCodeList, 3, 14);
    EXPECT_EQ(d.clock().NowMs() - asked, 250) << "25 fade steps of 10 ms";
    const kit::Control& panel = d.Ctl(page, kPanel);
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.rect().x, 424);
    EXPECT_EQ(panel.rect().y, 265);
    EXPECT_EQ(d.Text(page, "标签_确认提示"), "您正在进行当前操作\r\n\r\n是否继续？");
    d.ClearToasts();
    d.Click(page, kContinue);
    EXPECT_FALSE(panel.visible());

    const auto deletes = d.RequestsFor(CodePages(role).remove);
    ASSERT_EQ(deletes.size(), 1u);
    // A single delete sends the code as one encoded name field, with no list of codes.
    EXPECT_EQ(FieldNames(deletes[0]), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_EQ(deletes[0].Value("number"), "1001");
    EXPECT_EQ(deletes[0].Value("name"), code);
    EXPECT_TRUE(deletes[0].Field("name")->encoded);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"单码删除成功"});
    EXPECT_EQ(LastCodeListRequest().Value("page"), role == Role::Developer ? "2" : "1");
    for (int row = 1; row <= CodeRows(); ++row) EXPECT_NE(CodeCell(row, 3), code);
}

TEST_P(SingleCodeOperationsTest, TheStateCellDisablesANormalCodeAndEnablesADisabledOne) {
    const Role role = GetParam();
    OpenCodes(role);
    // FirstRowInState returns 0 when no row is in that state, so the assertion stops the test
    // there.
    const int row = FirstRowInState("正常");
    ASSERT_NE(row, 0);
    const std::string code = CodeCell(row, 3);
    EXPECT_EQ(CodeCell(row, 13), "禁用");
    ConfirmCode(row, 13);
    auto states = d.RequestsFor(CodePages(role).state);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(FieldNames(states[0]), (std::vector<std::string>{"token", "number", "name", "state"}));
    EXPECT_EQ(states[0].Value("name"), code);
    EXPECT_TRUE(states[0].Field("name")->encoded);
    // State "1" disables a normal code, and the second confirm sends "0" to enable it again. The
    // row keeps its code after the reload, so cells 6 and 13 show the new state.
    EXPECT_EQ(states[0].Value("state"), "1");
    EXPECT_EQ(d.LastToast(), "单码编辑成功.");
    ASSERT_EQ(CodeCell(row, 3), code);
    EXPECT_EQ(CodeCell(row, 6), "禁用");
    EXPECT_EQ(CodeCell(row, 13), "启用");

    ConfirmCode(row, 13);
    states = d.RequestsFor(CodePages(role).state);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].Value("state"), "0");
    EXPECT_EQ(CodeCell(row, 6), "正常");
}

TEST_P(SingleCodeOperationsTest, DeleteRepliesGiveTheirMessages) {
    OpenCodes(GetParam());
    // Column 14 is the delete cell. Only -105 differs between the consoles.
    ExpectToasts(
        14, CodePages(role_).remove,
        {{"-101", "单码删除失败,提交数据不合法或登录过期.", "单码删除失败,提交数据不合法或登录过期."},
         {"-102", "单码删除失败,该账户已在异地登录.", "单码删除失败,该账户已在异地登录."},
         {"-103", "单码删除失败,程序不存在或请重试.", "单码删除失败,程序不存在或请重试."},
         {"-104", "单码删除失败,单码不存在.", "单码删除失败,单码不存在."},
         {"-105", "单码删除失败,请重试.", "单码删除失败,当前没有删除用户的权限."},
         {"", "单码删除失败,请重试.", "单码删除失败,请重试."}});
}

TEST_P(SingleCodeOperationsTest, StateRepliesGiveTheirMessages) {
    OpenCodes(GetParam());
    // Column 13 is the state cell. Only -104 differs between the consoles.
    ExpectToasts(
        13, CodePages(role_).state,
        {{"-101", "单码编辑失败,数据提交不合法或登录已过期.", "单码编辑失败,数据提交不合法或登录已过期."},
         {"-102", "单码编辑失败,该账户已在异地登录.", "单码编辑失败,该账户已在异地登录."},
         {"-103", "单码编辑失败,程序不存在,请重试.", "单码编辑失败,程序不存在,请重试."},
         {"-104", "单码编辑失败,请重试.", "单码编辑失败,当前没有用户状态操作权限."},
         {"-105", "单码编辑失败,请重试.", "单码编辑失败,请重试."},
         {"", "单码编辑失败,请重试.", "单码编辑失败,请重试."}});
}

// Cancel hides the panel and sends nothing. The next confirmation must carry row 2's code, not the
// code row 1 left behind.
TEST_P(SingleCodeOperationsTest, CancelForgetsTheCodeAndALaterPanelActsOnItsOwnRowOnly) {
    const kit::Handle page = OpenCodes(GetParam());
    d.ClickCell(page, kCodeList, 1, 14);
    d.Click(page, kCancel);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.RequestsFor(CodePages(role_).remove).empty());
    const std::string second = CodeCell(2, 3);
    ConfirmCode(2, 14);
    const auto deletes = d.RequestsFor(CodePages(role_).remove);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Value("name"), second);
}

TEST_P(SingleCodeOperationsTest, TheCheckedCodesAreDeletedInOneRequest) {
    const kit::Handle page = OpenCodes(GetParam());
    // With nothing checked, the page shows a toast and the panel stays hidden.
    d.Click(page, "按钮_单码列表_删除选中");
    EXPECT_EQ(d.LastToast(), "请选择单码用户.");
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());

    const std::string a = CodeCell(1, 3);
    const std::string b = CodeCell(2, 3);
    // Row 2 is checked before row 1, yet the name lists row 1's code first. Each code is followed
    // by "</f>", including the last.
    d.ClickCell(page, kCodeList, 2, 1);
    d.ClickCell(page, kCodeList, 1, 1);
    d.Click(page, "按钮_单码列表_删除选中");
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Click(page, kContinue);
    const auto deletes = d.RequestsFor(CodePages(role_).remove);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Value("name"), a + "</f>" + b + "</f>");
    EXPECT_EQ(deletes[0].Value("number"), "1001");
    EXPECT_EQ(d.LastToast(), "单码删除成功");
    for (int row = 1; row <= CodeRows(); ++row) {
        EXPECT_NE(CodeCell(row, 3), a);
        EXPECT_NE(CodeCell(row, 3), b);
    }
}

TEST_P(SingleCodeOperationsTest, TheCheckedCodesAreExportedOnePerLine) {
    const kit::Handle page = OpenCodes(GetParam());
    // With nothing checked there is a toast and no file dialog.
    d.Click(page, "按钮_单码列表_导出卡密");
    EXPECT_EQ(d.LastToast(), "请选择单码.");
    EXPECT_TRUE(d.FileDialogs().empty());

    d.ClickCell(page, kCodeList, 1, 1);
    d.ClickCell(page, kCodeList, 3, 1);
    const auto path = d.standin().runDirectory() / "codes.txt";
    // The next save dialog is answered with this path. The file must hold each checked code in row
    // order, followed by CR LF, converted to GBK.
    d.AnswerNextFileDialog(path.string());
    d.Click(page, "按钮_单码列表_导出卡密");
    ASSERT_EQ(d.FileDialogs().size(), 1u);
    EXPECT_TRUE(d.FileDialogs()[0].save);
    EXPECT_EQ(d.FileDialogs()[0].title, "卡密导出");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, core::ToGbk(CodeCell(1, 3) + "\r\n" + CodeCell(3, 3) + "\r\n"));
    EXPECT_EQ(d.LastToast(), "单码导出成功.");

    // A save dialog answered with nothing yields the failure toast.
    d.AnswerNextFileDialog(std::nullopt);
    d.Click(page, "按钮_单码列表_导出卡密");
    EXPECT_EQ(d.LastToast(), "单码导出失败.");
}

TEST_P(SingleCodeOperationsTest, TheDialogCellsHandOverTheSoftwareAndTheCode) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    // Choosing software 2 makes each hand-over record carry "1002".
    d.Select(page, CodeCombo(role, "程序名称"), 2);
    const std::string code = CodeCell(1, 3);
    const std::string record = R"({"程序编号":"1002","单码":")" + code + R"("})";
    struct Case {
        int column;
        std::string form;
    };
    // Columns 10 to 12 each open a dialog owned by the page, with the code handed over under the
    // 单码 key.
    for (const Case& c : std::vector<Case>{
             {10, "SingleCodeTimeDialog"}, {11, "SingleCodeDataDialog"}, {12, "SingleCodeDetailsDialog"}}) {
        SCOPED_TRACE(c.form);
        d.ClickCell(page, kCodeList, 1, c.column);
        const kit::Handle dialog = d.WindowOfForm(CodeForm(c.form, role));
        ASSERT_NE(dialog, 0);
        EXPECT_EQ(d.Win(dialog).parent(), page);
        EXPECT_EQ(d.state().handOver, record);
        d.Click(dialog, "标签_关闭");
        EXPECT_FALSE(d.IsOpen(dialog));
    }

    // The recharge log is the end users' dialog, opened with the code as the user name.
    d.ClickCell(page, kCodeList, 1, 9);
    const kit::Handle opened = d.WindowOfForm(CodeForm("UserRechargeLogDialog", role));
    ASSERT_NE(opened, 0);
    EXPECT_EQ(d.Win(opened).parent(), page);
    EXPECT_EQ(d.state().handOver, R"({"程序编号":"1002","用户名":")" + code + R"("})");

    // The plain cells do nothing.
    d.ClearRequests();
    const std::size_t open = d.desktop().Enumerate().size();
    for (int column = 2; column <= 8; ++column) d.ClickCell(page, kCodeList, 1, column);
    EXPECT_EQ(d.desktop().Enumerate().size(), open);
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
}

TEST_P(SingleCodeOperationsTest, NewCodesOpensTheGenerationAndBatchTimeOnlyTheDevelopersBatchDialog) {
    const Role role = GetParam();
    const kit::Handle page = OpenCodes(role);
    d.Click(page, "超级按钮_单码列表_新增单码");
    const kit::Handle create = d.WindowOfForm(CodeForm("SingleCodeCreateDialog", role));
    ASSERT_NE(create, 0);
    EXPECT_EQ(d.Win(create).parent(), page);
    d.Click(create, "按钮_关闭");

    d.ClearRequests();
    const std::size_t windows = d.desktop().Enumerate().size();
    // The agent's button is left out of sight: there is nothing behind it to invite a click for.
    EXPECT_EQ(d.Ctl(page, "超级按钮_单码列表_批量加时").visible(), role == Role::Developer);
    d.Click(page, "超级按钮_单码列表_批量加时");
    if (role == Role::Developer) {
        const kit::Handle batch = d.WindowOfForm("SingleCodeBatchTimeDialog");
        ASSERT_NE(batch, 0);
        EXPECT_EQ(d.Win(batch).parent(), page);
    } else {
        // On the agent console the click opens no window and sends no request.
        EXPECT_EQ(d.desktop().Enumerate().size(), windows) << "the agent's service has no batch time";
        EXPECT_TRUE(d.Requests().empty());
    }
}

// Two instances, Developer and Agent, named by RoleName.
INSTANTIATE_TEST_SUITE_P(BothConsoles, SingleCodeOperationsTest,
                         ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace cards_tests
