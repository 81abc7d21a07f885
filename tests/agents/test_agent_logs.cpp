// The two read-only agent pages: the operation records (picker and nickname list per console, the
// remark copied) and the card purchase records (kind words, the bought keys in the key view).
#include "agent_page_fixture.h"
#include "cards/cards_forms.h"

namespace agents_tests {
namespace {

// Names of the controls on the operation-record and card-purchase pages.
constexpr const char* kLogList = "超级列表框_操作记录";
constexpr const char* kLogPicker = "组合框_代理操作记录_程序名称";
constexpr const char* kNicknames = "组合框_代理操作记录_代理昵称";
constexpr const char* kPurchaseList = "超级列表框_代理购卡记录";
constexpr const char* kPurchasePicker = "组合框_代理购卡记录_程序名称";
constexpr const char* kAgentNames = "组合框_代理购卡记录_代理名称";

// The operation records open from the 代理 group and the purchases from the 财务 group of the
// navigation.
class OperationLogTest : public AgentPageTest {
  protected:
    kit::Handle Open(Role role) { return OpenAs(role, "代理", "代理操作记录"); }
};

class PurchaseLogTest : public AgentPageTest {
  protected:
    kit::Handle Open(Role role) { return OpenAs(role, "财务", "代理购卡记录"); }
};

TEST_F(OperationLogTest, TheDeveloperFormFillsItsNicknamesOnceAndLoadsOnEveryChange) {
    d.LogIn(Role::Developer);
    // Clearing after login leaves only the page's own requests: software names, nicknames, then
    // the log.
    d.ClearRequests();
    const kit::Handle page = Open(Role::Developer);
    EXPECT_EQ(d.Win(page).title(), "代理操作记录");
    EXPECT_EQ(d.PagesRequested(),
              (std::vector<std::string>{SoftwareNamesPage(Role::Developer),
                                        std::string(Pages(Role::Developer).operationNicknames),
                                        std::string(Pages(Role::Developer).operationLog)}));
    const auto first = Last(Pages(Role::Developer).operationLog);
    EXPECT_EQ(FieldNames(first), (std::vector<std::string>{"token", "number", "name", "page"}));
    EXPECT_EQ(first.Value("number"), "1001");
    EXPECT_EQ(first.Value("name"), d.Ctl(page, kNicknames).items().at(0).text);
    EXPECT_TRUE(first.Field("name")->encoded);
    EXPECT_GT(d.Ctl(page, kLogList).rowCount(), 0);

    const auto nicknames = d.Ctl(page, kNicknames).items();
    // The third nickname is items()[2]. Every row of the reloaded page then shows it in column 3.
    d.Select(page, kNicknames, 3);
    auto request = Last(Pages(Role::Developer).operationLog);
    EXPECT_EQ(request.Value("name"), nicknames[2].text);
    EXPECT_EQ(request.Value("page"), "1");
    for (const std::string& nickname : Column(page, kLogList, 3)) EXPECT_EQ(nickname, nicknames[2].text);

    d.ClearRequests();
    // On the developer console a software change asks only for the log. The nickname list keeps
    // its items and its selection.
    d.Select(page, kLogPicker, 2);
    EXPECT_EQ(d.PagesRequested(), std::vector<std::string>{std::string(Pages(Role::Developer).operationLog)});
    request = Last(Pages(Role::Developer).operationLog);
    EXPECT_EQ(request.Value("number"), "1002");
    EXPECT_EQ(request.Value("name"), nicknames[2].text) << "the nickname still shown";
    EXPECT_EQ(d.Ctl(page, kNicknames).items().size(), nicknames.size());

    d.Click(page, "超级按钮_代理操作记录_搜索");
    EXPECT_EQ(Last(Pages(Role::Developer).operationLog).Value("page"), "1");
}

// On the agent console the nicknames depend on the software. A software change refetches them for
// that number, selects the first, and only then loads page 1.
TEST_F(OperationLogTest, TheAgentFormRefillsItsNicknamesForEachSoftwareBeforePageOne) {
    const kit::Handle page = Open(Role::Agent);
    const auto names = Last(Pages(Role::Agent).operationNicknames);
    EXPECT_EQ(FieldNames(names), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(names.Value("number"), "1001");

    // Nicknames in a reply are separated by "</f>", so this reply gives two items.
    d.QueueReply(Role::Agent, Pages(Role::Agent).operationNicknames, "李记数码</f>阿明");
    d.ClearRequests();
    d.Select(page, kLogPicker, 2);
    ASSERT_EQ(d.PagesRequested(),
              (std::vector<std::string>{std::string(Pages(Role::Agent).operationNicknames),
                                        std::string(Pages(Role::Agent).operationLog)}));
    // Requests()[0] is the nickname request, and it carries the newly picked number.
    EXPECT_EQ(d.Requests()[0].Value("number"), "1002");
    EXPECT_EQ(d.Ctl(page, kNicknames).items().size(), 2u);
    EXPECT_EQ(d.Ctl(page, kNicknames).selected(), 1);
    const auto request = Last(Pages(Role::Agent).operationLog);
    EXPECT_EQ(request.Value("number"), "1002");
    EXPECT_EQ(request.Value("name"), "李记数码");
    // On the wire the name goes out as GBK bytes, each as an upper-case %XX group.
    EXPECT_NE(request.rawBody.find("&name=%C0%EE%BC%C7%CA%FD%C2%EB&"), std::string::npos) << request.rawBody;
}

// Picker entries are separated by "</h>", and each entry's name and number by "</f>". An entry
// without a number is kept by the developer, whose log request then sends "0", and skipped by the
// agent, which falls back to 1002.
TEST_F(OperationLogTest, OddPickerRowsAreKeptByTheDeveloperAndSkippedByTheAgent) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        d.QueueReply(role, SoftwareNamesPage(role), "单列</h>软件乙</f>1002");
        const kit::Handle page = Open(role);
        const auto& items = d.Ctl(page, kLogPicker).items();
        if (role == Role::Developer) {
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].text, "单列");
            EXPECT_EQ(Last(Pages(role).operationLog).Value("number"), "0");
        } else {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(Last(Pages(role).operationLog).Value("number"), "1002");
        }
    }
}

TEST_F(OperationLogTest, TheCopyGestureCopiesOnlyTheRemark) {
    // A log row needs four fields. The three-field row is dropped, and the fifth field of the last
    // row is ignored.
    d.QueueReply(
        Role::Developer, Pages(Role::Developer).operationLog,
        Rows({Row({"软件甲", "甲", "2024-09-01 10:00:00", "生成月卡 10 张"}), Row({"软件甲", "乙", "t"}),
              Row({"软件乙", "丙", "2024-09-02 11:00:00", "删除卡密&备注", "extra"})}) +
            "</y>2");
    const kit::Handle page = Open(Role::Developer);
    EXPECT_EQ(d.Rows(page, kLogList), (std::vector<std::vector<std::string>>{
                                          {"1", "软件甲", "甲", "2024-09-01 10:00:00", "生成月卡 10 张"},
                                          {"2", "软件乙", "丙", "2024-09-02 11:00:00", "删除卡密&备注"}}));
    // Copying columns 1 to 4 puts nothing on the clipboard and shows no toast.
    for (int column = 1; column <= 4; ++column) d.CopyCell(page, kLogList, 2, column);
    EXPECT_TRUE(d.Clipboard().empty());
    EXPECT_TRUE(d.Toasts().empty());
    // Only column 5, the remark, copies. The "&" comes through intact, and the toast group sits at
    // 424, 295.
    d.CopyCell(page, kLogList, 2, 5);
    EXPECT_EQ(d.Clipboard(), "删除卡密&备注");
    EXPECT_EQ(d.LastToast(), "已复制代理操作备注");
    EXPECT_EQ(d.Ctl(page, kToastGroup).left(), 424);
    EXPECT_EQ(d.Ctl(page, kToastGroup).top(), 295);
}

TEST_F(OperationLogTest, WhatATopAgentDoesToItsSubAgentsShowsInItsRecords) {
    // The top agent disables its first sub-agent through the list's state cell. The first remark
    // of its own records then names that sub-agent.
    const kit::Handle agents = OpenAs(Role::Agent, "代理", "代理列表");
    const std::string nickname = d.Ctl(agents, "超级列表框_代理列表").Cell(1, 5);
    d.ClickCell(agents, "超级列表框_代理列表", 1, 6);
    d.Click(agents, kContinue);
    const kit::Handle page = Open(Role::Agent);
    const auto remarks = Column(page, kLogList, 5);
    ASSERT_FALSE(remarks.empty());
    EXPECT_NE(remarks[0].find(nickname), std::string::npos) << remarks[0];
}

class PurchaseBothConsoles : public PurchaseLogTest, public ::testing::WithParamInterface<Role> {};

// The purchase page in both consoles: its request fields, a hidden column 9 holding the keys as
// sent, and column 10 opening the key view.
TEST_P(PurchaseBothConsoles, OpensWithPickerAndAgentNamesAndShowsTheBoughtKeysInTheKeyView) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    // Only the window title differs between the two consoles.
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "代理购卡记录" : "代理购卡记录列表");
    const auto request = Last(Pages(role).purchaseList);
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "number", "agent", "page"}));
    EXPECT_EQ(request.Value("number"), "1001");
    EXPECT_EQ(request.Value("agent"), d.Ctl(page, kAgentNames).items().at(0).text);
    EXPECT_TRUE(request.Field("agent")->encoded);
    EXPECT_EQ(FieldNames(Last(Pages(role).agentNames)), std::vector<std::string>{"token"});
    const auto& columns = d.Ctl(page, kPurchaseList).columns();
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[8].width, 0);
    ASSERT_GT(d.Ctl(page, kPurchaseList).rowCount(), 0);

    const std::string count = d.Ctl(page, kPurchaseList).Cell(1, 6);
    // The key view opens as a top-level window with parent 0, not as a child of the page.
    d.ClickCell(page, kPurchaseList, 1, 10);
    const kit::Handle view = d.WindowOfForm(cards::kCardKeyViewDialog);
    ASSERT_NE(view, 0);
    EXPECT_EQ(d.Win(view).parent(), 0);
    const std::string keys = d.Text(view, "编辑框_卡密");
    // The keys show one per line, so the line count equals the count in column 6, and no escape is
    // left in them.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n') + 1, std::stoi(count)) << keys;
    EXPECT_EQ(keys.find('%'), std::string::npos);

    // Changing either filter reloads the list but leaves the key view open.
    d.Select(page, kPurchasePicker, 2);
    EXPECT_EQ(Last(Pages(role).purchaseList).Value("number"), "1002");
    d.Select(page, kAgentNames, 2);
    EXPECT_EQ(Last(Pages(role).purchaseList).Value("agent"), d.Ctl(page, kAgentNames).items().at(1).text);
    EXPECT_TRUE(d.IsOpen(view)) << "the key view stands on its own";
}

INSTANTIATE_TEST_SUITE_P(Purchases, PurchaseBothConsoles, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(PurchaseLogTest, KindsBecomeWordsAndKeysAreDecodedOnlyForTheView) {
    // The one-name reply "ab" is still sent with every byte escaped, ASCII included, as checked
    // below.
    d.QueueReply(Role::Developer, Pages(Role::Developer).agentNames, "ab");
    // Column 4 maps kind "1" to 卡密, "2" to 单码 and any other kind to an empty cell. The seven-field
    // row is dropped, which leaves three rows.
    d.QueueReply(Role::Developer, Pages(Role::Developer).purchaseList,
                 Rows({Row({"软件", "甲", "1", "9.9", "2", "d1", "备注", "%4B%31%3C%2F%68%3E%4B%2B%32"}),
                       Row({"软件", "乙", "2", "1", "1", "d2", "", "A+B%20C"}),
                       Row({"软件", "丙", "3", "1", "0", "d3", "", ""}),
                       Row({"软件", "丁", "0", "1", "1", "d4", "x"})}) +  // seven fields: left out
                     "</y>1");
    const kit::Handle page = Open(Role::Developer);
    EXPECT_NE(Last(Pages(Role::Developer).purchaseList).rawBody.find("&agent=%61%62&"), std::string::npos);
    // Column 9 keeps the keys exactly as the reply sent them.
    EXPECT_EQ(Column(page, kPurchaseList, 4), (std::vector<std::string>{"卡密", "单码", ""}));
    EXPECT_EQ(Column(page, kPurchaseList, 9),
              (std::vector<std::string>{"%4B%31%3C%2F%68%3E%4B%2B%32", "A+B%20C", ""}));

    struct Case {
        int row;
        const char* shown;
    };
    // Only the view decodes them. A key separator becomes "\r\n" and %XX groups are decoded, while
    // a literal "+" stays "+", as case 2 shows.
    for (const Case& c : {Case{1, "K1\r\nK+2"}, Case{2, "A+B C"}, Case{3, ""}}) {
        SCOPED_TRACE(c.row);
        d.ClickCell(page, kPurchaseList, c.row, 10);
        const kit::Handle view = d.WindowOfForm(cards::kCardKeyViewDialog);
        ASSERT_NE(view, 0);
        EXPECT_EQ(d.Text(view, "编辑框_卡密"), c.shown);
        // Each view is destroyed so the next click's view is the only one found.
        d.Win(view).Destroy();
    }
    d.ClearRequests();
    // Clicking or copying columns 1 to 9 opens no view, copies nothing and sends no request.
    for (int column = 1; column <= 9; ++column) {
        d.ClickCell(page, kPurchaseList, 1, column);
        d.CopyCell(page, kPurchaseList, 1, column);
    }
    EXPECT_EQ(d.WindowOfForm(cards::kCardKeyViewDialog), 0);
    EXPECT_TRUE(d.Clipboard().empty());
    EXPECT_TRUE(d.Requests().empty());
}

}  // namespace
}  // namespace agents_tests
