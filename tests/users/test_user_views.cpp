// The dialogs that load one user's record: the data editor (machine code, remark, data), the
// details view and the recharge log (of an end user, and of a single code).
#include "users/users_forms.h"
#include "users_fixture.h"

namespace users_tests {
namespace {

constexpr const char* kMachineCodeBox = "编辑框_机器码";
constexpr const char* kRemarkBox = "编辑框_用户备注";
constexpr const char* kDataBox = "编辑框_用户数据";
constexpr const char* kLogList = "超级列表框_用户充值日志";
constexpr const char* kLogLabel = "标签_用户充值日志_记录页数";

// Each test runs once per console role, Developer and Agent, through the parameter. The helpers
// here build on the list, cell and reply helpers of UsersTest.
class UserViewTest : public UsersTest, public ::testing::WithParamInterface<Role> {
  protected:
    // Opens the user list and the dialog of `column` for the demo user `name`.
    kit::Handle OpenFor(Role role, const std::string& name, int column, const char* dialog) {
        // The requests are cleared only after the list has loaded. That way Last() and
        // PagesRequested() see only what the dialog asked for. When the user is missing, the
        // EXPECT reports the name and no cell is clicked, so the result is 0.
        OpenUserList(role);
        const int row = RowOf(name);
        EXPECT_NE(row, 0) << name;
        d.ClearRequests();
        return row ? OpenFromCell(row, column, Twin(dialog, role)) : 0;
    }
    // Each role's console lists a different demo user. The tests look that user up in the store
    // under software 1001.
    std::string DemoUser(Role role) { return role == Role::Developer ? "zhangwei88" : "wanglei666"; }
};

// --- the data editor ---

TEST_P(UserViewTest, TheDataEditorShowsTheDecodedTextsAndSavesThemPercentEncodedWithoutReloadingTheList) {
    const Role role = GetParam();
    const std::string name = DemoUser(role);
    // The record is read before the dialog opens, so the boxes can be compared with what the store
    // held.
    const standin::EndUserRecord stored = StoredUser(1001, name);
    const kit::Handle dialog = OpenFor(role, name, 10, users::kUserDataDialog);
    ASSERT_NE(dialog, 0);
    // The load request carries exactly token, number and name, in that order.
    const auto load = Last(Pages(role).loadData);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_EQ(load.Value("number"), "1001");
    EXPECT_EQ(load.Value("name"), name);
    EXPECT_EQ(d.Text(dialog, kMachineCodeBox), stored.machineCode);
    EXPECT_EQ(d.Text(dialog, kRemarkBox), stored.remark);
    EXPECT_EQ(d.Text(dialog, kDataBox), stored.data);

    d.Type(dialog, kMachineCodeBox, "ABCDEF0123456789");
    d.Type(dialog, kRemarkBox, "两行\r\n备注&=");
    d.Type(dialog, kDataBox, "");
    // After clearing, a single entry in PagesRequested() shows that the save made no other
    // request, so the user list was not reloaded.
    d.ClearRequests();
    d.Click(dialog, "按钮_编辑");
    EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(Pages(role).saveData)}));
    const auto save = Last(Pages(role).saveData);
    EXPECT_EQ(FieldNames(save),
              (std::vector<std::string>{"token", "number", "name", "code", "remark", "data"}));
    // Only name, code and remark are checked for the encoded flag; data is not.
    for (const char* field : {"name", "code", "remark"}) EXPECT_TRUE(save.Field(field)->encoded) << field;
    // The remark follows `&remark=` in percent-encoded bytes, with its line break as `%0D%0A`, not
    // as raw text.
    EXPECT_NE(save.rawBody.find("&remark=%C1%BD%D0%D0%0D%0A"), std::string::npos);
    EXPECT_NE(save.rawBody.find("&data="), std::string::npos);
    // A successful save shows one toast and closes the dialog. The store then holds the texts
    // exactly as typed, decoded.
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"修改用户数据成功"}));
    EXPECT_FALSE(d.IsOpen(dialog));
    const standin::EndUserRecord saved = StoredUser(1001, name);
    EXPECT_EQ(saved.machineCode, "ABCDEF0123456789");
    EXPECT_EQ(saved.remark, "两行\r\n备注&=");
    EXPECT_EQ(saved.data, "");
}

TEST_P(UserViewTest, TheDataEditorClosesOnALoadThatGaveNoRecordSoNothingEmptyIsEverSaved) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    const char* kLoadFailed = "用户数据读取失败,请重试.";
    // Each case pairs a load reply with whether the dialog stays open and which toast appears.
    // Only the JSON object keeps the dialog, even with an empty machine code and no data member.
    // Code replies, an empty reply, HTML and a JSON array all close it. Only the Agent gets a
    // message of its own for -104.
    const struct {
        const char* reply;
        bool stays;
        const char* toast;
    } cases[] = {
        {R"({"机器码":"","用户备注":"%B2%E2%CA%D4"})", true, ""},
        {"-101", false, kLoadFailed},
        {"", false, kLoadFailed},
        {"<html>busy</html>", false, kLoadFailed},
        {"[1,2]", false, kLoadFailed},
        {"-104", false, agent ? "当前没有查看用户数据权限" : kLoadFailed},
    };
    // The list is opened once. Each case queues its reply, then clicks row 1, column 10.
    OpenUserList(role);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Toasts are cleared so that LastToast() reflects this case alone. For the case that stays
        // open, the expected "" means no toast at all.
        d.ClearToasts();
        Answer(Pages(role).loadData, c.reply);
        const kit::Handle dialog = OpenFromCell(1, 10, Twin(users::kUserDataDialog, role));
        EXPECT_EQ(dialog != 0, c.stays);
        EXPECT_EQ(d.LastToast(), c.toast);
        if (c.stays) {
            // The percent-encoded remark of the reply is shown decoded, and the missing data
            // member leaves its box empty.
            EXPECT_EQ(d.Text(dialog, kRemarkBox), "测试");
            EXPECT_EQ(d.Text(dialog, kDataBox), "");
            // The dialog is destroyed so the next case's lookup by form name cannot find this
            // window.
            d.desktop().Destroy(dialog);
        }
    }
}

TEST_P(UserViewTest, EverySaveReplyOfTheDataEditorShowsItsMessageAndKeepsTheTexts) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    const kit::Handle dialog = OpenFor(role, DemoUser(role), 10, users::kUserDataDialog);
    ASSERT_NE(dialog, 0);
    // The remark is typed once, before the loop, to show it survives every failed save.
    d.Type(dialog, kRemarkBox, "备注");
    const struct {
        const char* reply;
        const char* message;
    } cases[] = {
        {"-101", "修改用户数据失败,提交数据不合法或登录已过期."},
        {"-102", "修改用户数据失败,该账户已在异地登录."},
        {"-103", "修改用户数据失败,程序不存在或请重试."},
        {"-104", "修改用户数据失败,用户数据长度不能大于200."},
        {"-105", "修改用户数据失败,用户机器码长度不能大于32小于16."},
        {"-106", "修改用户数据失败,用户备注长度不能大于50."},
        {"-107", agent ? "修改用户数据失败,当前没有修改用户数据权限." : "修改用户数据失败,请重试."},
        {"", "修改用户数据失败,请重试."},
    };
    // Codes -101 to -106 each map to their own message, and the empty reply gets the generic one.
    // -107 names the permission only for the Agent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(Pages(role).saveData, c.reply);
        d.Click(dialog, "按钮_编辑");
        EXPECT_EQ(d.LastToast(), c.message);
        // This is an ASSERT, so a closed dialog stops the loop before later clicks go to a window
        // that is gone.
        ASSERT_TRUE(d.IsOpen(dialog));
        EXPECT_EQ(d.Text(dialog, kRemarkBox), "备注");
    }
    // The stand-in's own limit: a machine code of fewer than 16 bytes.
    d.Type(dialog, kMachineCodeBox, "SHORT");
    // No reply is queued here. The service itself rejects the 5-character machine code and answers
    // with the -105 message.
    d.Click(dialog, "按钮_编辑");
    EXPECT_EQ(d.LastToast(), "修改用户数据失败,用户机器码长度不能大于32小于16.");
}

// --- the details view ---

TEST_P(UserViewTest, TheDetailsViewShowsWhatTheServiceKnowsOfTheUserAndNoMessage) {
    const Role role = GetParam();
    const std::string name = DemoUser(role);
    const standin::EndUserRecord stored = StoredUser(1001, name);
    // Column 11 of the user list opens the details view.
    const kit::Handle dialog = OpenFor(role, name, 11, users::kUserDetailsDialog);
    ASSERT_NE(dialog, 0);
    const auto sent = Last(Pages(role).details);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "name"}));
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户名"), name);
    EXPECT_EQ(d.Text(dialog, "编辑框_注册时间"), stored.registeredAt);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户邮箱"), stored.email);
    EXPECT_EQ(d.Text(dialog, "编辑框_到期时间"), stored.expiry);
    EXPECT_EQ(d.Text(dialog, "编辑框_最近登录"), stored.lastLoginAt);
    EXPECT_EQ(d.Text(dialog, "编辑框_登录IP"), stored.ip);
    EXPECT_EQ(d.Text(dialog, "编辑框_登录位置"), stored.place);
    EXPECT_FALSE(d.HasControl(dialog, "分组框_提示"));
    d.Click(dialog, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(dialog));
}

TEST_P(UserViewTest, TheDetailsViewReadsTheExpiryFromItsOwnMemberAndClosesOnlyWithoutAJsonValue) {
    const Role role = GetParam();
    OpenUserList(role);
    // The name is taken from the list now, to check later that a failed load still shows it.
    const std::string name = Cell(kUserList, 1, 4);
    Answer(Pages(role).details,
           R"({"到期时间":"2030-01-01","注册时间":"2024-01-01%2012%3A00","登录位置":"%B1%B1%BE%A9"})");
    kit::Handle dialog = OpenFromCell(1, 11, Twin(users::kUserDetailsDialog, role));
    ASSERT_NE(dialog, 0);
    // The reply has a 到期时间 member, yet the expiry box stays empty. The other members are
    // percent-decoded (`%20` becomes a space, `%3A` a colon), and the missing email member leaves
    // an empty box.
    EXPECT_EQ(d.Text(dialog, "编辑框_到期时间"), "");
    EXPECT_EQ(d.Text(dialog, "编辑框_注册时间"), "2024-01-01 12:00");
    EXPECT_EQ(d.Text(dialog, "编辑框_用户邮箱"), "");
    EXPECT_EQ(d.Text(dialog, "编辑框_登录位置"), "北京");
    d.desktop().Destroy(dialog);

    // A `-101` reply still opens the dialog, with the list's name and otherwise empty fields.
    Answer(Pages(role).details, "-101");
    dialog = OpenFromCell(1, 11, Twin(users::kUserDetailsDialog, role));
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户名"), name);
    EXPECT_EQ(d.Text(dialog, "编辑框_注册时间"), "");
    d.desktop().Destroy(dialog);

    // Of these three replies, only the empty one stops the dialog from opening, and no toast is
    // shown.
    Answer(Pages(role).details, "");
    EXPECT_EQ(OpenFromCell(1, 11, Twin(users::kUserDetailsDialog, role)), 0);
    EXPECT_TRUE(d.Toasts().empty());
}

// --- the recharge log ---

TEST_P(UserViewTest, TheRechargeLogOfAUserShowsItsEntriesNewestFirst) {
    const Role role = GetParam();
    const std::string name = DemoUser(role);
    // Column 8 opens the recharge log. Its first request asks for page 1.
    const kit::Handle dialog = OpenFor(role, name, 8, users::kUserRechargeLogDialog);
    ASSERT_NE(dialog, 0);
    const auto sent = Last(Pages(role).rechargeLog);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "name", "page"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("name"), name);
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(sent.Value("page"), "1");

    std::vector<std::string> titles;
    std::vector<int> widths;
    for (const auto& column : d.Ctl(dialog, kLogList).columns()) {
        titles.push_back(column.title);
        widths.push_back(column.width);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"序号", "用户名", "类型", "操作者", "卡密",
                                                "操作时间/操作前到期时间", "备注"}));
    EXPECT_EQ(widths, (std::vector<int>{50, 100, 80, 80, 180, 170, 310}));
    ASSERT_GT(RowCount(dialog, kLogList), 0);
    // Column 2 of the log shows the user name.
    EXPECT_EQ(d.Ctl(dialog, kLogList).Cell(1, 2), name);
    // The label shows the page numbers, here the only page of one.
    EXPECT_EQ(d.Text(dialog, kLogLabel), "当前显示第 1 页记录,共 1 页记录");

    // A top-up shows in the log the next time it is opened.
    d.desktop().Destroy(dialog);
    // Column 9 opens the time dialog. Saving 2 there adds an entry, and on reopening it is in row
    // 1 because newest entries come first.
    const kit::Handle topUp = OpenFromCell(RowOf(name), 9, Twin(users::kUserTimeDialog, role));
    ASSERT_NE(topUp, 0);
    d.Type(topUp, "编辑框_操作数值", "2");
    d.Click(topUp, "按钮_编辑");
    const kit::Handle again = OpenFromCell(RowOf(name), 8, Twin(users::kUserRechargeLogDialog, role));
    ASSERT_NE(again, 0);
    const kit::Control& log = d.Ctl(again, kLogList);
    // The type, operator and remark columns depend on which role made the top-up.
    EXPECT_EQ(log.Cell(1, 3), role == Role::Developer ? "作者操作" : "代理操作");
    EXPECT_EQ(log.Cell(1, 4), role == Role::Developer ? "演示开发者" : "演示代理商");
    EXPECT_EQ(log.Cell(1, 7), std::string(role == Role::Developer ? "作者" : "代理") + "加时2分钟");
}

TEST_P(UserViewTest, TheRechargeLogPagesEmptiesItselfOnAFailedLoadAndCopiesThreeColumns) {
    const Role role = GetParam();
    OpenUserList(role);
    // Builds a log reply: rows are separated by `</h>`, the list ends with `</y>`, and the total
    // page count follows. The three-field row is dropped, which leaves 4 rows.
    const auto page = [&](const std::string& number, const std::string& pages) {
        return Row({"甲", "1", "作者", "", "2026-01-0" + number + " 10:00:00", "2025-12-31 00:00:00",
                    "作者加时"}) +
               "</h>" + Row({"甲", "2", "代理", "", "t2", "e2", ""}) + "</h>" +
               Row({"甲", "3", "", "CARDKEY0001", "t3", "e3", "卡密充值"}) + "</h>" +
               Row({"甲", "4", "", "", "t4", "e4", "备注4"}) + "</h>" + Row({"甲", "9", "short"}) + "</y>" +
               pages;
    };
    Answer(Pages(role).rechargeLog, page("1", "3"));
    const kit::Handle dialog = OpenFromCell(1, 8, Twin(users::kUserRechargeLogDialog, role));
    ASSERT_NE(dialog, 0);
    const kit::Control& log = d.Ctl(dialog, kLogList);
    ASSERT_EQ(log.rowCount(), 4);
    // Type column results: 作者 gives 作者操作 and 代理 gives 代理操作. The row with an empty third field and
    // a code shows 卡密充值. Row 4, which has neither, shows 其他类型.
    EXPECT_EQ(log.Cell(1, 3), "作者操作");
    EXPECT_EQ(log.Cell(2, 3), "代理操作");
    EXPECT_EQ(log.Cell(3, 3), "卡密充值");
    EXPECT_EQ(log.Cell(4, 3), "其他类型");
    // Column 6 joins the two times with a CR LF after each, for example `2026-01-01
    // 10:00:00\r\n2025-12-31 00:00:00\r\n`.
    EXPECT_EQ(log.Cell(1, 6), "2026-01-01 10:00:00\r\n2025-12-31 00:00:00\r\n");

    Answer(Pages(role).rechargeLog, page("2", "3"));
    // Next asks for page 2. The label takes the total, 3, from the reply's trailing number.
    d.Click(dialog, "按钮_用户充值日志_下一页");
    EXPECT_EQ(Last(Pages(role).rechargeLog).Value("page"), "2");
    EXPECT_EQ(d.Text(dialog, kLogLabel), "当前显示第 2 页记录,共 3 页记录");
    Answer(Pages(role).rechargeLog, "-101");
    // A failed load empties the list, but the label keeps page 2 of 3.
    d.Click(dialog, "按钮_用户充值日志_下一页");
    EXPECT_EQ(log.rowCount(), 0);
    EXPECT_EQ(d.Text(dialog, kLogLabel), "当前显示第 2 页记录,共 3 页记录");
    Answer(Pages(role).rechargeLog, page("1", "3"));
    // The page counter stayed at 2 after the failure, so Previous asks for page 1.
    d.Click(dialog, "按钮_用户充值日志_上一页");
    EXPECT_EQ(Last(Pages(role).rechargeLog).Value("page"), "1");
    ASSERT_EQ(log.rowCount(), 4);

    // Only columns 2, 5 and 7 copy, and each gives its own toast. Row 3 is the row with the code.
    const struct {
        int column;
        const char* clipboard;
        const char* toast;
    } copies[] = {
        {2, "甲", "已复制用户名"}, {5, "CARDKEY0001", "已复制充值卡密"}, {7, "卡密充值", "已复制充值备注"}};
    for (const auto& copy : copies) {
        d.CopyCell(dialog, kLogList, 3, copy.column);
        EXPECT_EQ(d.Clipboard(), copy.clipboard);
        EXPECT_EQ(d.LastToast(), copy.toast);
    }
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").left(), 342);
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").top(), 292);
    d.ClearToasts();
    // Clicking to copy the other columns puts up no toast.
    for (int column : {1, 3, 4, 6}) d.CopyCell(dialog, kLogList, 3, column);
    EXPECT_TRUE(d.Toasts().empty());
}

TEST_P(UserViewTest, TheRechargeLogOfASingleCodeIsAskedForLikeAUsers) {
    // The single-code list hands over its picked software and the row's code.
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    // The hand-over JSON is set before the dialog is opened directly on the page, so the dialog
    // takes number and name from it instead of from a list row.
    d.state().handOver = R"({"程序编号":"1001","用户名":"DM7K2QX9PA4R"})";
    d.ClearRequests();
    const kit::Handle dialog = d.Open(Twin(users::kUserRechargeLogDialog, role), page);
    ASSERT_TRUE(d.IsOpen(dialog));
    const auto sent = Last(Pages(role).rechargeLog);
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("name"), "DM7K2QX9PA4R");
    // The demo codes' logs are the developer's own.
    EXPECT_EQ(RowCount(dialog, kLogList), role == Role::Developer ? 2 : 0);
}

// Test names get the role's name as their suffix.
INSTANTIATE_TEST_SUITE_P(BothConsoles, UserViewTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace users_tests
