// The per-user editors that change a user and reload the list: the password and state editor, the
// time top-up of one user and the developer's batch top-up.
#include "users/users_forms.h"
#include "users_fixture.h"

namespace users_tests {
namespace {

// Each editor test runs once per console role.
class UserEditorTest : public UsersTest, public ::testing::WithParamInterface<Role> {};

// --- the password and state editor ---

TEST_P(UserEditorTest, TheEditorOpensWithTheRowsStateAndSavesTheChoiceAndThePasswordAsTyped) {
    // Row 1 of the disabled-user list opens the editor from column 12. The editor shows the row's
    // name, an empty masked password, and 禁用 checked to match the row.
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    d.Select(page, "组合框_" + UserWord(role) + "_用户状态", 2);  // disabled users
    ASSERT_GT(RowCount(page, kUserList), 0);
    const std::string name = Cell(kUserList, 1, 4);
    const kit::Handle dialog = OpenFromCell(1, 12, Twin(users::kUserEditDialog, role));
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户名"), name);
    EXPECT_TRUE(d.Ctl(dialog, "编辑框_用户密码").masked());
    EXPECT_EQ(d.Text(dialog, "编辑框_用户密码"), "");
    EXPECT_FALSE(d.Ctl(dialog, "选择框_正常").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_禁用").checked());

    d.Click(dialog, "选择框_禁用");  // a click on the checked box keeps it
    EXPECT_TRUE(d.Ctl(dialog, "选择框_禁用").checked());
    d.Click(dialog, "选择框_正常");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_正常").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_禁用").checked());
    // The password mixes form-encoding characters and a non-ASCII letter. The stored value must
    // equal this text exactly.
    d.Type(dialog, "编辑框_用户密码", "p&w%1=+中");
    d.ClearRequests();
    // Saving sends the edit and then reloads the list. Name and password are sent encoded, the
    // state goes out as "0" for 正常, and the dialog closes after the toast.
    d.Click(dialog, "按钮_编辑");

    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{std::string(Pages(role).edit), std::string(Pages(role).list)}));
    const auto sent = Last(Pages(role).edit);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "name", "state", "pw"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("name"), name);
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(sent.Value("state"), "0");
    EXPECT_TRUE(sent.Field("pw")->encoded);
    EXPECT_EQ(StoredUser(1001, name).password, "p&w%1=+中");
    EXPECT_EQ(StoredUser(1001, name).state, standin::kEndUserNormal);
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"用户编辑成功."}));
    EXPECT_FALSE(d.IsOpen(dialog));
    // The reload keeps the disabled filter, so the user now 正常 drops out of the page.
    EXPECT_EQ(RowOf(name), 0) << "the disabled users' page reloaded without the user";
}

// Each reply shows its own message, and the editor stays open with no reload following. Only
// "-105" differs by role.
TEST_P(UserEditorTest, EveryEditReplyShowsItsMessageAndTheEditorStaysOpen) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    OpenUserList(role);
    const kit::Handle dialog = OpenFromCell(1, 12, Twin(users::kUserEditDialog, role));
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(d.Ctl(dialog, "选择框_正常").checked());
    const struct {
        const char* reply;
        const char* message;
    } cases[] = {
        {"-101", "用户编辑失败,数据提交不合法或登录已过期."},
        {"-102", "用户编辑失败,该账户已在异地登录."},
        {"-103", "用户编辑失败,程序不存在,请重试."},
        {"-104", "用户编辑失败,用户密码必须大于6位小于16位字符."},
        {"-105", agent ? "用户编辑失败,当前没有编辑用户权限." : "用户编辑失败,请重试."},
        {"", "用户编辑失败,请重试."},
    };
    // Choosing 禁用 makes every attempt send state "1". The 3-byte password is kept in the box
    // between attempts.
    d.Click(dialog, "选择框_禁用");
    d.Type(dialog, "编辑框_用户密码", "abc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(Pages(role).edit, c.reply);
        d.ClearRequests();
        d.Click(dialog, "按钮_编辑");
        EXPECT_EQ(d.LastToast(), c.message);
        EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(Pages(role).edit)}));
        EXPECT_EQ(Last(Pages(role).edit).Value("state"), "1");
        ASSERT_TRUE(d.IsOpen(dialog));
        EXPECT_EQ(d.Text(dialog, "编辑框_用户密码"), "abc");
    }
    // The stand-in's own rule: a password of 3 bytes.
    d.Click(dialog, "按钮_编辑");
    EXPECT_EQ(d.LastToast(), "用户编辑失败,用户密码必须大于6位小于16位字符.");
}

// --- the time top-up of one user ---

TEST_P(UserEditorTest, ATopUpOpensWithMinutesAndZeroAndTheListShowsTheNewExpiryAtTheSamePage) {
    // A user whose time has not run out opens the top-up from column 9, with the unit 分 checked
    // and the amount "0".
    const Role role = GetParam();
    OpenUserList(role);
    // A user whose time has not run out: the time is added to the expiry.
    const std::string name = role == Role::Developer ? "zhangwei88" : "wanglei666";
    const std::string expected = role == Role::Developer ? "2027-01-31 08:00:00" : "2027-05-04 11:39:00";
    const int row = RowOf(name);
    ASSERT_NE(row, 0);
    const kit::Handle dialog = OpenFromCell(row, 9, Twin(users::kUserTimeDialog, role));
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, "编辑框_用户名"), name);
    EXPECT_EQ(d.Text(dialog, "编辑框_操作数值"), "0");
    const std::vector<std::string> units = {"选择框_分", "选择框_时", "选择框_天",
                                            "选择框_周", "选择框_月", "选择框_年"};
    for (const std::string& unit : units)
        EXPECT_EQ(d.Ctl(dialog, unit).checked(), unit == "选择框_分") << unit;

    d.Click(dialog, "选择框_年");
    d.Click(dialog, "选择框_年");  // stays ticked
    // Only 天 is left checked, and it is sent as mode "3".
    d.Click(dialog, "选择框_天");
    for (const std::string& unit : units)
        EXPECT_EQ(d.Ctl(dialog, unit).checked(), unit == "选择框_天") << unit;
    d.Type(dialog, "编辑框_操作数值", "30");
    d.ClearRequests();
    d.Click(dialog, "按钮_编辑");

    // Success sends the top-up and then reloads page 1 of the list. The row's column 6 shows the
    // new expiry.
    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{std::string(Pages(role).addTime), std::string(Pages(role).list)}));
    const auto sent = Last(Pages(role).addTime);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "name", "mode", "data"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("name"), name);
    EXPECT_TRUE(sent.Field("name")->encoded);
    EXPECT_EQ(sent.Value("mode"), "3");
    EXPECT_EQ(sent.Value("data"), "30");
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"用户时间添加成功."}));
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(Last(Pages(role).list).Value("page"), "1");
    EXPECT_EQ(Cell(kUserList, RowOf(name), 6), expected);
}

// The typed amount goes through the same whole-number reading as TimeAmountText, so "99999999999"
// is sent as "2147483647". The unit is never changed here, so mode stays "1". A reply of "0" also
// gives the generic failure message.
TEST_P(UserEditorTest, TheAmountIsSentAsAnIntegerAndEveryReplyShowsItsMessage) {
    const Role role = GetParam();
    const bool agent = role == Role::Agent;
    OpenUserList(role);
    const kit::Handle dialog = OpenFromCell(1, 9, Twin(users::kUserTimeDialog, role));
    ASSERT_NE(dialog, 0);
    const struct {
        const char* amount;
        const char* sent;
        const char* reply;
        const char* message;
    } cases[] = {
        {"  +25", "25", "-101", "用户时间添加失败,数据提交不合法或登录已过期."},
        {"２５", "25", "-102", "用户时间添加失败,该账户已在异地登录."},
        {"", "0", "-103", "用户时间添加失败,程序不存在,请重试."},
        {"12天", "12", "-104", agent ? "用户时间添加失败,没有给用户充值权限." : "用户时间添加失败,请重试."},
        {"-3", "-3", "", "用户时间添加失败,请重试."},
        {"99999999999", "2147483647", "0", "用户时间添加失败,请重试."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Answer(Pages(role).addTime, c.reply);
        d.Type(dialog, "编辑框_操作数值", c.amount);
        d.ClearRequests();
        d.Click(dialog, "按钮_编辑");
        EXPECT_EQ(Last(Pages(role).addTime).Value("data"), c.sent);
        EXPECT_EQ(Last(Pages(role).addTime).Value("mode"), "1");
        EXPECT_EQ(d.LastToast(), c.message);
        // On failure only the top-up page is requested, and the dialog stays open for the next
        // case.
        EXPECT_EQ(d.PagesRequested().size(), 1u);
        ASSERT_TRUE(d.IsOpen(dialog));
    }
}

// For each of the five user dialogs, an empty hand-over, JSON null or text that is not JSON closes
// the dialog as soon as it opens, and no request is sent.
TEST_P(UserEditorTest, AnEditorWhoseHandOverIsNoJsonValueClosesAtOnceAndSendsNothing) {
    const Role role = GetParam();
    const kit::Handle page = OpenUserList(role);
    for (const char* base : {users::kUserEditDialog, users::kUserTimeDialog, users::kUserDataDialog,
                             users::kUserDetailsDialog, users::kUserRechargeLogDialog}) {
        for (const char* text : {"", "null", "not json"}) {
            SCOPED_TRACE(std::string(base) + " " + text);
            d.state().handOver = text;
            d.ClearRequests();
            EXPECT_FALSE(d.IsOpen(d.Open(Twin(base, role), page)));
            EXPECT_TRUE(d.Requests().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothConsoles, UserEditorTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// --- the developer's batch top-up ---

class BatchTimeTest : public UsersTest {};

// The list is filtered to expired users. The batch dialog then asks only the software-name page
// and opens with the first software, scope 全部, unit 分 and amount "0".
TEST_F(BatchTimeTest, OpensWithAllMinutesAndTheFirstSoftwareAndTopsUpTheExpiredUsersOfTheChosenSoftware) {
    page_ = OpenUserList(Role::Developer);
    d.Select(page_, "组合框_用户列表_用户时间", 3);  // expired users
    ASSERT_GT(RowCount(page_, kUserList), 0);
    d.Select(page_, "组合框_用户列表_程序名称", 2);  // the list's own software plays no part
    d.Select(page_, "组合框_用户列表_程序名称", 1);
    d.ClearRequests();
    d.Click(page_, "超级按钮_用户列表_批量加时");
    const kit::Handle dialog = d.WindowOfForm(users::kUserBatchTimeDialog);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{SoftwareNamesPage(Role::Developer)}));
    EXPECT_EQ(d.Ctl(dialog, "组合框_用户充值_程序范围").selectedItem()->text, "演示网络验证");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_全部").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_已过期").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_分").checked());
    EXPECT_EQ(d.Text(dialog, "编辑框_操作数值"), "0");

    // 已过期 is sent as range "2", 月 as mode "5" and the amount "1". Success is followed by a reload
    // of the list.
    d.Click(dialog, "选择框_已过期");
    d.Click(dialog, "选择框_月");
    d.Type(dialog, "编辑框_操作数值", "1");
    d.ClearRequests();
    d.Click(dialog, "按钮_编辑");
    EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(users::kBatchAddTimePage),
                                                            std::string(Pages(Role::Developer).list)}));
    const auto sent = Last(users::kBatchAddTimePage);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "range", "mode", "data"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("range"), "2");
    EXPECT_EQ(sent.Value("mode"), "5");
    EXPECT_EQ(sent.Value("data"), "1");
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"用户时间添加成功."}));
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(RowCount(page_, kUserList), 0) << "no user of the reloaded expired page has run out of time";
}

// Rows are split on "</h>" and fields on "</f>". 乙 with one field and 丙 with three are skipped,
// leaving 甲 (11) and 丁 (13).
TEST_F(BatchTimeTest, ThePickerSkipsRowsWithoutExactlyTwoFieldsAndEveryReplyShowsItsMessage) {
    page_ = OpenUserList(Role::Developer);
    Answer(SoftwareNamesPage(Role::Developer), "甲</f>11</h>乙</h>丙</f>12</f>x</h>丁</f>13");
    d.Click(page_, "超级按钮_用户列表_批量加时");
    const kit::Handle again = d.WindowOfForm(users::kUserBatchTimeDialog);
    ASSERT_NE(again, 0);
    const auto& items = d.Ctl(again, "组合框_用户充值_程序范围").items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "甲");
    EXPECT_EQ(items[1].text, "丁");

    const struct {
        const char* reply;
        const char* message;
    } cases[] = {{"-101", "用户时间添加失败,数据提交不合法或登录已过期."},
                 {"-102", "用户时间添加失败,该账户已在异地登录."},
                 {"-103", "用户时间添加失败,程序不存在,请重试."},
                 {"-104", "用户时间添加失败,请重试."},
                 {"", "用户时间添加失败,请重试."}};
    // Every attempt sends the first item's number 11. The dialog stays open whatever the reply,
    // and this developer-only dialog maps "-104" to the generic message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(users::kBatchAddTimePage, c.reply);
        d.Click(again, "按钮_编辑");
        EXPECT_EQ(Last(users::kBatchAddTimePage).Value("number"), "11");
        EXPECT_EQ(d.LastToast(), c.message);
        ASSERT_TRUE(d.IsOpen(again));
    }
}

}  // namespace
}  // namespace users_tests
