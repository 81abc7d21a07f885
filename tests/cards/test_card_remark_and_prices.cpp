// The card remark editor opened from the card-key page, and the developer's card prices with their
// edit dialog, as an operator uses them against the stand-in.
#include "card_page_fixture.h"
#include "standin/store.h"
#include "ui/dialog_frame.h"

namespace cards_tests {
namespace {

// Tests the card remark editor opened from a row of the card-key page, the developer's card price
// page with its edit dialog, and the card and single-code forms as a whole. The remark tests run
// once per role through CardRemarkTest: they open the editor, type, save, and check the recorded
// request, the toast, whether the dialog closed and the reloaded list. The price tests open the
// price page for the developer, switch software with the picker, and follow the edit dialog's
// request and the reload that comes after it. The last two tests go through every form whose name
// contains "Card" or "SingleCode".
constexpr const char* kRemarkBox = "编辑框_卡密备注";
constexpr const char* kSave = "按钮_编辑";

// The form name depends on the role, and OpenRemark finds the dialog by that name, so a wrong name
// makes it return 0 and fail its EXPECT_NE.
std::string RemarkForm(Role role) {
    return role == Role::Developer ? "CardKeyRemarkDialog.developer" : "CardKeyRemarkDialog.agent";
}

class CardRemarkTest : public CardPageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // Opens the remark editor of a row of the card-key page.
    kit::Handle OpenRemark(int row) {
        // Column 11 of the row is the cell whose click opens the editor; the new window is then
        // found by form name, not by the handle a click would give back.
        d.ClickCell(page_, kList, row, 11);
        const kit::Handle dialog = d.WindowOfForm(RemarkForm(role_));
        EXPECT_NE(dialog, 0);
        return dialog;
    }
    // Only requests to the role's remark page count as saves, so a remark refused locally leaves
    // this list unchanged.
    std::vector<standin::RecordedRequest> Saves() { return d.RequestsFor(Pages(role_).remark); }
};

TEST_P(CardRemarkTest, ARemarkRoundTripsThroughTheServiceAndTheListShowsIt) {
    OpenAs(GetParam());
    // The developer first moves to page 2, so the later check on the reload's page field can tell
    // a reload of the current page from a reset to page 1; the agent stays on page 1.
    if (GetParam() == Role::Developer) d.Click(page_, "按钮_卡密列表_下一页");
    const int row = 2;
    const std::string key = Cell(row, 2);
    const kit::Handle dialog = OpenRemark(row);
    EXPECT_EQ(d.Win(dialog).parent(), page_);
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "卡密备注");
    EXPECT_EQ(d.Text(dialog, "编辑框_当前卡密"), key);
    EXPECT_EQ(d.Text(dialog, kRemarkBox), Cell(row, 7));

    const std::string remark = "a&b=c %41+ 中文备注";
    d.Type(dialog, kRemarkBox, remark);
    // The request names the key the editor was opened for, whatever its key box shows.
    d.Ctl(dialog, "编辑框_当前卡密").SetText("SOMETHING-ELSE");
    d.ClearToasts();
    d.Click(dialog, kSave);

    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    // The names are compared as an ordered list, so both the order of the fields and their count
    // are part of the check.
    EXPECT_EQ(FieldNames(saves[0]), (std::vector<std::string>{"token", "number", "card", "data"}));
    EXPECT_EQ(saves[0].Value("number"), "1001");
    EXPECT_EQ(saves[0].Value("card"), key);
    EXPECT_TRUE(saves[0].Field("card")->encoded);
    EXPECT_EQ(saves[0].Value("data"), remark);
    EXPECT_TRUE(saves[0].Field("data")->encoded);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"卡密备注编辑成功"});
    EXPECT_FALSE(d.IsOpen(dialog));
    // A successful save reloads the list at the page it showed: "2" for the developer, who moved
    // on, and "1" for the agent.
    EXPECT_EQ(LastListRequest().Value("page"), GetParam() == Role::Developer ? "2" : "1");
    EXPECT_EQ(Cell(row, 7), remark);

    // Opened again, the editor shows the remark as the list does.
    const kit::Handle again = OpenRemark(row);
    EXPECT_EQ(d.Text(again, kRemarkBox), remark);
}

TEST_P(CardRemarkTest, ARemarkOfMoreThan100BytesIsRefusedLocally) {
    OpenAs(GetParam());
    const kit::Handle dialog = OpenRemark(1);
    std::string fifty;
    // Fifty of these characters pass and one more ASCII letter is refused. The limit therefore
    // counts 2 bytes for each such character (50 × 2 = 100 passes, 101 fails); counted as UTF-8
    // bytes, the fifty alone would already be 150.
    for (int i = 0; i < 50; ++i) fifty += "备";
    d.Type(dialog, kRemarkBox, fifty + "x");
    d.Click(dialog, kSave);
    EXPECT_EQ(d.LastToast(), "卡密备注不能大于100字符");
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(d.IsOpen(dialog));

    d.Type(dialog, kRemarkBox, fifty);
    d.Click(dialog, kSave);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(d.LastToast(), "卡密备注编辑成功");

    const kit::Handle cleared = OpenRemark(1);
    // An empty remark passes the local check and is sent, and it clears the list's remark cell.
    d.Type(cleared, kRemarkBox, "");
    d.Click(cleared, kSave);
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_EQ(Saves()[1].Value("data"), "") << "an empty remark is allowed";
    EXPECT_EQ(Cell(1, 7), "");
}

TEST_P(CardRemarkTest, EachFailureReplyHasItsMessageAndKeepsTheDialogOpen) {
    OpenAs(GetParam());
    const kit::Handle dialog = OpenRemark(1);
    d.Type(dialog, kRemarkBox, "typed");
    // Only the text for -105 depends on the role; an empty reply, "0" and the developer's -105 all
    // fall back to the generic retry message.
    const bool agent = GetParam() == Role::Agent;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "卡密备注编辑失败,提交数据不合法."},
        {"-102", "卡密备注编辑失败,用户已在异地登录."},
        {"-103", "卡密备注编辑失败,程序不存在."},
        {"-104", "卡密备注编辑失败,卡密不存在."},
        {"-105", agent ? "卡密备注编辑失败,当前没有操作权限." : "卡密备注编辑失败,请重试."},
        {"", "卡密备注编辑失败,请重试."},
        {"0", "卡密备注编辑失败,请重试."},
    };
    // The list request count is taken before the loop, so the final check proves no failure reply
    // reloaded the list.
    const std::size_t loads = ListRequests().size();
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE("reply \"" + reply + "\"");
        d.QueueReply(role_, Pages(role_).remark, reply);
        d.ClearToasts();
        d.Click(dialog, kSave);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{message});
        EXPECT_TRUE(d.IsOpen(dialog));
        EXPECT_EQ(d.Text(dialog, kRemarkBox), "typed");
    }
    EXPECT_EQ(ListRequests().size(), loads);
    // Failure toasts belong to the dialog window, not to the page behind it.
    EXPECT_EQ(d.Toasts().back().window, dialog);
    // The dialog's tip panel sits at y 162, so a change to the remark dialog's layout shows up
    // here.
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 162);
}

// The name generator turns each Role into a readable suffix for the test name.
INSTANTIATE_TEST_SUITE_P(BothConsoles, CardRemarkTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(CardPageTest, TheRemarkEditorClosesOnAHandOverThatIsNoJsonObject) {
    OpenAs(Role::Developer);
    // Each hand-over is not a JSON object: it is empty, not JSON, a JSON array, or a bare reply
    // code. The editor must close itself as it opens, before any operator input.
    for (const char* text : {"", "not json", "[1,2]", "-101"}) {
        d.state().handOver = text;
        const kit::Handle dialog = d.Open("CardKeyRemarkDialog.developer", page_);
        EXPECT_FALSE(d.IsOpen(dialog)) << text;
    }
}

// --- card prices ---

constexpr const char* kPriceList = "超级列表框_卡密配置";
constexpr const char* kPricePicker = "组合框_卡密配置_程序名称";
// These page ids select the recorded requests of the price load and of the price edit.
constexpr const char* kPricesPage = "du3hp7n3dcuw400c";
constexpr const char* kPriceEditPage = "at162fz51wucqd2s";

class CardPriceTest : public CardPageTest {
  protected:
    kit::Handle OpenPrices() { return OpenFromNavigation(Role::Developer, "卡密", "卡密配置"); }
    std::string PriceCell(int row, int column) { return d.Ctl(page_, kPriceList).Cell(row, column); }
    std::vector<std::string> Prices() {
        std::vector<std::string> prices;
        // Column 3 of each row is the price; Rows indexes columns from 0, while PriceCell counts
        // rows from 1.
        for (const auto& row : d.Rows(page_, kPriceList)) prices.push_back(row[3]);
        return prices;
    }
};

TEST_F(CardPriceTest, ThePageShowsTheNineCardTypesOfThePickedSoftware) {
    const kit::Handle page = OpenPrices();
    EXPECT_EQ(d.Win(page).title(), "卡密配置");
    const auto loads = d.RequestsFor(kPricesPage);
    ASSERT_EQ(loads.size(), 1u);
    // A price load sends only the token and the software number.
    EXPECT_EQ(FieldNames(loads[0]), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(loads[0].Value("number"), "1001");
    const auto rows = d.Rows(page, kPriceList);
    ASSERT_EQ(rows.size(), 9u);
    // The hidden last column keeps the number of the software the prices belong to.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "演示网络验证", "月卡", "30.00", "编辑", "1001"}));
    EXPECT_EQ(rows[8], (std::vector<std::string>{"9", "演示网络验证", "终身卡", "888.00", "编辑", "1001"}));
    const kit::Control& list = d.Ctl(page, kPriceList);
    EXPECT_EQ(list.columns()[3].title, "默认卡密价格");
    EXPECT_EQ(list.columns()[3].width, 500);
    // A width of 0 hides the column that holds the software number.
    EXPECT_EQ(list.columns()[5].width, 0);

    // Another software: its prices, under its name.
    d.Select(page, kPricePicker, 2);
    EXPECT_EQ(d.RequestsFor(kPricesPage).back().Value("number"), "1002");
    EXPECT_EQ(Prices(), (std::vector<std::string>{"25.00", "8.00", "1.50", "", "", "200.00", "", "", ""}));
    EXPECT_EQ(PriceCell(1, 2), "演示卡密工具");
}

TEST_F(CardPriceTest, AReplyThatIsNoJsonObjectLeavesTheRowsAsTheyAre) {
    const kit::Handle page = OpenPrices();
    const auto before = d.Rows(page, kPriceList);
    // For each bad reply the switch to 1002 fails, and switching back to 1001 loads normally, so
    // the page survives every kind of bad reply.
    for (const char* reply : {"", "-101", "<html>error</html>", "[1,2]"}) {
        SCOPED_TRACE(reply);
        d.QueueReply(Role::Developer, kPricesPage, reply);
        d.Select(page, kPricePicker, 2);
        d.Select(page, kPricePicker, 1);  // the second load answers normally
        EXPECT_TRUE(d.IsOpen(page));
    }
    // The reply has two known members and one member that is not a card type.
    d.QueueReply(Role::Developer, kPricesPage, R"({"月卡":"1.00","周卡":"2","其他":"9"})");
    d.Select(page, kPricePicker, 2);
    EXPECT_EQ(Prices(), (std::vector<std::string>{"1.00", "2", "", "", "", "", "", "", ""}))
        << "members missing are empty, other members are ignored, there are always nine rows";
    d.QueueReply(Role::Developer, kPricesPage, "-101");
    d.Select(page, kPricePicker, 1);
    // A failed load after a good one keeps the rows of the good one, which are no longer those of
    // the first load.
    EXPECT_EQ(Prices(), (std::vector<std::string>{"1.00", "2", "", "", "", "", "", "", ""}));
    EXPECT_NE(before, d.Rows(page, kPriceList));
}

TEST_F(CardPriceTest, APriceEditRoundTripsAndReloadsThePrices) {
    const kit::Handle page = OpenPrices();
    d.Select(page, kPricePicker, 2);
    // Row 3, column 5 is the edit cell of the third card type of software 1002.
    d.ClickCell(page, kPriceList, 3, 5);
    const kit::Handle dialog = d.WindowOfForm("CardPriceEditDialog");
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Win(dialog).parent(), page);
    // The hand-over is built from the row: the software number from the hidden column, the card
    // type from the row's position, and the shown price.
    EXPECT_EQ(d.state().handOver, R"({"程序编号":"1002","卡类":"3","价格":"1.50"})");
    EXPECT_EQ(d.Text(dialog, "编辑框_卡密类型"), "天卡");
    EXPECT_EQ(d.Text(dialog, "编辑框_卡密价格"), "1.50");

    d.Type(dialog, "编辑框_卡密价格", "3.5");
    d.ClearToasts();
    d.Click(dialog, kSave);
    const auto edits = d.RequestsFor(kPriceEditPage);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(FieldNames(edits[0]), (std::vector<std::string>{"token", "number", "card", "price"}));
    EXPECT_EQ(edits[0].Value("number"), "1002");
    EXPECT_EQ(edits[0].Value("card"), "3");
    // The request carries the price as typed ("3.5"), while the reloaded row shows "3.50".
    EXPECT_EQ(edits[0].Value("price"), "3.5");
    EXPECT_TRUE(edits[0].Field("price")->encoded);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"卡密编辑成功"});
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(d.RequestsFor(kPricesPage).back().Value("number"), "1002");
    EXPECT_EQ(PriceCell(3, 4), "3.50");
}

// When the picker moves on and the new software's prices fail to load, the rows of the earlier
// software stay, and an edit of one of them changes that software's price, not the one picked.
TEST_F(CardPriceTest, AnEditNamesTheSoftwareOfTheRowsShownWhenAReloadFailed) {
    const kit::Handle page = OpenPrices();
    // The empty reply makes the load of 1002 fail, so the rows of 1001 stay on the page.
    d.QueueReply(Role::Developer, kPricesPage, "");
    d.Select(page, kPricePicker, 2);
    EXPECT_EQ(d.RequestsFor(kPricesPage).back().Value("number"), "1002");
    EXPECT_EQ(PriceCell(3, 2), "演示网络验证");
    EXPECT_EQ(PriceCell(3, 4), "2.00");

    d.ClickCell(page, kPriceList, 3, 5);
    const kit::Handle dialog = d.WindowOfForm("CardPriceEditDialog");
    ASSERT_NE(dialog, 0);
    // The number comes from the row's hidden column (1001), not from the picker, which already
    // shows 1002.
    EXPECT_EQ(d.state().handOver, R"({"程序编号":"1001","卡类":"3","价格":"2.00"})");
    d.Type(dialog, "编辑框_卡密价格", "6");
    d.Click(dialog, kSave);
    const auto edits = d.RequestsFor(kPriceEditPage);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].Value("number"), "1001");
    EXPECT_EQ(d.LastToast(), "卡密编辑成功");

    // The reload after the edit asks for the software picked, whose prices then show.
    EXPECT_EQ(d.RequestsFor(kPricesPage).back().Value("number"), "1002");
    EXPECT_EQ(PriceCell(3, 4), "1.50");
    EXPECT_EQ(PriceCell(3, 6), "1002");
    d.Select(page, kPricePicker, 1);
    // Going back to 1001 shows the price edited through the stale rows.
    EXPECT_EQ(PriceCell(3, 4), "6.00");
}

TEST_F(CardPriceTest, EachFailedEditHasItsMessageAndKeepsTheDialogOpen) {
    const kit::Handle page = OpenPrices();
    // Row 9 is the last of the nine card types.
    d.ClickCell(page, kPriceList, 9, 5);
    const kit::Handle dialog = d.WindowOfForm("CardPriceEditDialog");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "卡密编辑失败,当前数据提交不合法."},
        {"-102", "卡密编辑失败,该账户已在异地登录."},
        {"-103", "卡密编辑失败,该程序存在异常,请重试."},
        {"", "卡密编辑失败,请重试."},
    };
    for (const auto& [reply, message] : cases) {
        d.QueueReply(Role::Developer, kPriceEditPage, reply);
        d.Click(dialog, kSave);
        EXPECT_EQ(d.LastToast(), message) << reply;
        EXPECT_TRUE(d.IsOpen(dialog));
    }
    // The stand-in judges the price: an empty one is sent as it is and refused.
    d.Type(dialog, "编辑框_卡密价格", "");
    d.Click(dialog, kSave);
    EXPECT_EQ(d.RequestsFor(kPriceEditPage).back().Value("price"), "");
    EXPECT_EQ(d.LastToast(), "卡密编辑失败,当前数据提交不合法.");
    // After failures the price dialog's tip panel sits at y 95.
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 95);

    d.state().handOver = "not json";
    // Like the remark editor, the price dialog closes at once on a hand-over that is not a JSON
    // object.
    EXPECT_FALSE(d.IsOpen(d.Open("CardPriceEditDialog", page)));
}

TEST(CardForms, EveryCardFormIsWellFormed) {
    ConsoleDriver d;
    for (const std::string& name : d.forms().Names()) {
        // Only forms whose name contains "Card" or "SingleCode" are checked.
        if (name.find("Card") == std::string::npos && name.find("SingleCode") == std::string::npos) continue;
        const kit::Form* form = d.forms().Find(name);
        EXPECT_TRUE(form->Problems().empty()) << name << ": " << ::testing::PrintToString(form->Problems());
    }
}

// The records the screenshots hand the dialogs of rows name demo records both consoles see, so each
// dialog opens with them and stays open (a data dialog that found no record would close).
TEST(CardForms, EachDialogOpensWithItsSampleRecord) {
    for (Role role : {Role::Developer, Role::Agent}) {
        ConsoleDriver d;
        ASSERT_NE(d.LogIn(role), 0);
        const std::string suffix = role == Role::Developer ? ".developer" : ".agent";
        for (const std::string& name : d.forms().Names()) {
            const kit::Form* form = d.forms().Find(name);
            // A form with no sample hand-over has nothing to open with and is skipped.
            const auto sample = form->samples().find(ui::kSampleHandOver);
            if (sample == form->samples().end()) continue;
            if (name.find("Card") == std::string::npos && name.find("SingleCode") == std::string::npos)
                continue;
            // A name without a dot is opened only for the developer; a dotted name is opened only
            // for the role whose suffix it carries.
            const bool plain = name.find('.') == std::string::npos;
            if (plain ? role != Role::Developer : name.find(suffix) == std::string::npos) continue;
            SCOPED_TRACE(name);
            d.state().handOver = sample->second;
            const kit::Handle dialog = d.Open(name);
            EXPECT_TRUE(d.IsOpen(dialog));
            // Each dialog is destroyed before the next one is opened, so the forms are opened one
            // at a time.
            d.desktop().Destroy(dialog);
        }
    }
}

}  // namespace
}  // namespace cards_tests
