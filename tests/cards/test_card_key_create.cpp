// The card-key generation dialog as an operator uses it from the card-key page of either console:
// its defaults, its checks in order, the request, every reply, and a generation that shows the new
// keys in the key view and the list at page 1.
#include "card_page_fixture.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/store.h"

namespace cards_tests {
namespace {

constexpr const char* kPrefix = "编辑框_新增卡密_自定义头";
constexpr const char* kCount = "编辑框_新增卡密_数量";
constexpr const char* kRemark = "编辑框_新增卡密_备注";
constexpr const char* kPaid = "选择框_新增卡密_付费生成";
constexpr const char* kAdd = "按钮_添加";

// The dialog's form name differs by console, and both the developer-only checks and the wallet
// tests look the window up by it.
std::string CreateForm(Role role) {
    return role == Role::Developer ? "CardKeyCreateDialog.developer" : "CardKeyCreateDialog.agent";
}

class CardKeyCreateTest : public CardPageTest, public ::testing::WithParamInterface<Role> {
  protected:
    // Opens the card-key page as the test's role, clicks the "新增卡密" button and keeps the dialog's
    // handle in dialog_ for Generate.
    kit::Handle OpenDialog() {
        OpenAs(GetParam());
        d.Click(page_, "超级按钮_卡密列表_新增卡密");
        dialog_ = d.WindowOfForm(CreateForm(GetParam()));
        EXPECT_NE(dialog_, 0);
        return dialog_;
    }
    std::vector<standin::RecordedRequest> Generations() { return d.RequestsFor(Pages(role_).create); }
    // Fills the dialog and clicks "添加".
    void Generate(const std::string& length, const std::string& prefix, const std::string& count,
                  const std::string& remark = "") {
        // The length checkbox name is built from its label, so `length` must be "8位", "16位" or
        // "32位".
        d.Click(dialog_, "选择框_新增卡密_" + length);
        d.Type(dialog_, kPrefix, prefix);
        d.Type(dialog_, kCount, count);
        // The remark is typed even when it is empty, so a remark left over from an earlier case is
        // cleared.
        d.Type(dialog_, kRemark, remark);
        d.Click(dialog_, kAdd);
    }
    kit::Handle dialog_ = 0;
};

TEST_P(CardKeyCreateTest, OpensWithItsDefaultsAndTheFirstSoftwarePicked) {
    const kit::Handle dialog = OpenDialog();
    EXPECT_EQ(d.Win(dialog).parent(), page_);
    const kit::Control& types = d.Ctl(dialog, "组合框_新增卡密_卡密类型");
    ASSERT_EQ(types.items().size(), 9u);
    EXPECT_EQ(types.items()[8].text, "终身卡");
    // Selections are 1-based: the first of the nine card types and the first software start
    // picked.
    EXPECT_EQ(types.selected(), 1);
    const kit::Control& picker = d.Ctl(dialog, "组合框_新增卡密_程序名称");
    // The developer console offers three software names and the agent console two.
    EXPECT_EQ(picker.items().size(), GetParam() == Role::Developer ? 3u : 2u);
    EXPECT_EQ(picker.selected(), 1);
    EXPECT_FALSE(d.Ctl(dialog, "选择框_新增卡密_8位").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_新增卡密_16位").checked());
    EXPECT_TRUE(d.Ctl(dialog, "选择框_新增卡密_32位").checked());
    EXPECT_EQ(d.Text(dialog, kCount), "1");
    EXPECT_EQ(d.Text(dialog, "标签_标题"), "新增卡密");
    EXPECT_EQ(d.HasControl(dialog, kPaid), GetParam() == Role::Developer);
    EXPECT_EQ(d.HasControl(dialog, "图片框EX_付费生成"), GetParam() == Role::Developer);
    if (GetParam() == Role::Developer) {
        EXPECT_FALSE(d.Ctl(dialog, kPaid).checked());
        EXPECT_EQ(d.Ctl(dialog, kPaid).text(), "付费生成卡密,每张卡密0.1元");
    }

    // The length boxes act as one choice: clicking the checked one leaves it checked, and checking
    // another unchecks it.
    d.Click(dialog, "选择框_新增卡密_32位");  // the checked length stays checked
    EXPECT_TRUE(d.Ctl(dialog, "选择框_新增卡密_32位").checked());
    d.Click(dialog, "选择框_新增卡密_8位");
    EXPECT_TRUE(d.Ctl(dialog, "选择框_新增卡密_8位").checked());
    EXPECT_FALSE(d.Ctl(dialog, "选择框_新增卡密_32位").checked());
    d.Click(dialog, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_TRUE(Generations().empty());
}

TEST_P(CardKeyCreateTest, ChecksRunInOrderAndOnlyTheFirstFailureIsShown) {
    const kit::Handle dialog = OpenDialog();
    const std::string prefix = "自定义头超过限制或不为字母";
    const std::string count = "一次性生成卡密不能大于100张或小于1张";
    const std::string remark = "卡密备注不能大于100字符";
    struct Case {
        std::string length, prefix, count, remark, toast;  // toast "": the request is sent
    };
    std::string chinese50, chinese51;
    for (int i = 0; i < 50; ++i) chinese50 += "卡";
    chinese51 = chinese50 + "卡";
    // The cases fix each limit by its edges. With 8位 a two-letter prefix passes and three letters
    // fail; with 32位 six pass and seven fail. A prefix starting with a digit fails, while "a1",
    // "b-" and an empty prefix pass. A count of 0, 101 or empty fails, while 100 and "5abc" pass.
    // A remark of fifty 卡 passes and fifty-one fails. The cases with two faults show the checks
    // run prefix first, then count, then remark.
    const std::vector<Case> cases = {
        {"8位", "ab", "1", "", ""},          {"8位", "abc", "1", "", prefix},
        {"32位", "abcdef", "1", "", ""},     {"32位", "abcdefg", "1", "", prefix},
        {"16位", "1a", "1", "", prefix},     {"8位", "", "1", "", ""},
        {"16位", "a1", "1", "", ""},         {"16位", "b-", "1", "", ""},
        {"32位", "1a", "0", "", prefix},     {"32位", "", "0", "", count},
        {"32位", "", "101", "", count},      {"32位", "", "", "", count},
        {"32位", "", "100", "", ""},         {"32位", "", "5abc", "", ""},
        {"32位", "", "5", chinese50, ""},    {"32位", "", "5", chinese51, remark},
        {"32位", "", "0", chinese51, count},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length + " \"" + c.prefix + "\" \"" + c.count + "\" remark of " +
                     std::to_string(c.remark.size()) + " bytes");
        // Cases that pass every check get a "-103" reply, so the request is sent and its failure
        // toast shows the checks let it through.
        if (c.toast.empty()) d.QueueReply(role_, Pages(role_).create, "-103");
        const std::size_t sent = Generations().size();
        d.ClearToasts();
        Generate(c.length, c.prefix, c.count, c.remark);
        if (c.toast.empty()) {
            EXPECT_EQ(Generations().size(), sent + 1);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"生成卡密失败,该用户不存在."});
        } else {
            EXPECT_EQ(Generations().size(), sent);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.toast});
        }
        EXPECT_TRUE(d.IsOpen(dialog)) << "a failure leaves the dialog open";
    }
    // The validation toast belongs to the dialog and shows its tip panel at (59, 272).
    const kit::ToastRecord& toast = d.Toasts().back();
    EXPECT_EQ(toast.window, dialog);
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().x, 59);
    EXPECT_EQ(d.Ctl(dialog, "分组框_提示").rect().y, 272);
}

TEST_P(CardKeyCreateTest, SendsItsFieldsInOrderWithFreeTextEncoded) {
    const kit::Handle dialog = OpenDialog();
    d.Select(dialog, "组合框_新增卡密_程序名称", 2);
    d.Select(dialog, "组合框_新增卡密_卡密类型", 3);
    if (GetParam() == Role::Developer) d.Click(dialog, kPaid);
    d.QueueReply(role_, Pages(role_).create, "-101");
    Generate("16位", "ab", "5abc", "活动&赠送=1");

    const auto sent = Generations();
    ASSERT_EQ(sent.size(), 1u);
    const standin::RecordedRequest& r = sent[0];
    if (GetParam() == Role::Developer) {
        // On the developer console "pay" comes between amount and remark and is "1" when paid
        // generation is checked; the agent console has no such field.
        EXPECT_EQ(FieldNames(r), (std::vector<std::string>{"token", "number", "card", "length", "head",
                                                           "amount", "pay", "remark"}));
        EXPECT_EQ(r.Value("pay"), "1");
    } else {
        EXPECT_EQ(FieldNames(r), (std::vector<std::string>{"token", "number", "card", "length", "head",
                                                           "amount", "remark"}));
    }
    // Software item 2 is sent as its number 1002, card type item 3 as "3", and 16位 as length "2".
    EXPECT_EQ(r.Value("number"), "1002");
    EXPECT_EQ(r.Value("card"), "3");
    EXPECT_EQ(r.Value("length"), "2");
    EXPECT_EQ(r.Value("head"), "ab");
    EXPECT_EQ(r.Value("amount"), "5abc") << "the count goes as typed";
    EXPECT_EQ(r.Value("remark"), "活动&赠送=1");
    // Only the free-text fields go percent-encoded, so the '&' and '=' in the remark cannot split
    // the request body.
    for (const char* key : {"head", "amount", "remark"}) EXPECT_TRUE(r.Field(key)->encoded) << key;
    EXPECT_EQ(d.LastToast(), "生成卡密失败,用户提交数据非法或登录超时.");
}

// The count reads full-width digits as every typed number of the console does, and the service is
// sent the number the check read.
TEST_P(CardKeyCreateTest, AFullWidthCountIsTheNumberItShows) {
    OpenDialog();
    const std::string refused = "一次性生成卡密不能大于100张或小于1张";
    const struct {
        std::string typed, sent;  // sent "": refused before sending
    } cases[] = {
        {"１２", "12"},
        {"１００", "100"},
        {"\xE3\x80\x80７张", " 7张"},  // an ideographic space before it, a word after it
        {"１０１", ""},
        {"０", ""},
        {"－３", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.sent.empty()) d.QueueReply(role_, Pages(role_).create, "-103");
        const std::size_t sent = Generations().size();
        d.ClearToasts();
        Generate("32位", "", c.typed);
        if (c.sent.empty()) {
            EXPECT_EQ(Generations().size(), sent);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{refused});
        } else {
            ASSERT_EQ(Generations().size(), sent + 1);
            EXPECT_EQ(Generations().back().Value("amount"), c.sent);
            EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{"生成卡密失败,该用户不存在."});
        }
    }
    // The stand-in makes as many keys as the count shows.
    Generate("32位", "", "３");
    const kit::Handle view = d.WindowOfForm(kKeyView);
    ASSERT_NE(view, 0);
    // Keys in the view are separated by CRLF.
    EXPECT_EQ(core::SplitByDelimiter(d.Text(view, "编辑框_卡密"), "\r\n").size(), 3u);
}

TEST_P(CardKeyCreateTest, EachFailureReplyHasItsMessage) {
    const kit::Handle dialog = OpenDialog();
    const bool developer = GetParam() == Role::Developer;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-101", "生成卡密失败,用户提交数据非法或登录超时."},
        {"-102", "生成卡密失败,用户已在异地登录."},
        {"-103", "生成卡密失败,该用户不存在."},
        {"-104", "生成卡密失败,用户程序不存在."},
        {"-105", "生成卡密失败,已达到最大生成数量."},
        {"-106", "生成卡密失败,当前钱包余额不足."},
        {"-107", developer ? "生成卡密失败,当前没有购买此卡类型的权限." : "生成卡密失败,没有购买此卡权限."},
        {"-108", "生成卡密失败,请重试"},
        {"", "生成卡密失败,请重试"},
        {R"({"state":"0","data":"%41%42"})", "生成卡密失败,请重试"},
        {"<html>502</html>", "生成卡密失败,请重试"},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE("reply \"" + reply + "\"");
        d.QueueReply(role_, Pages(role_).create, reply);
        d.ClearToasts();
        d.Click(dialog, kAdd);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{message});
        EXPECT_TRUE(d.IsOpen(dialog));
        // A failure leaves the dialog open and never opens the key view.
        EXPECT_EQ(d.WindowOfForm(kKeyView), 0);
    }
}

TEST_P(CardKeyCreateTest, NewKeysShowInTheKeyViewAndTheListShowsPage1) {
    OpenDialog();
    // Only the developer data has a second page, so the page check is asserted on that console
    // alone.
    d.Click(page_, "按钮_卡密列表_下一页");
    if (GetParam() == Role::Developer) {
        ASSERT_EQ(LastListRequest().Value("page"), "2");
    }
    d.ClearToasts();
    Generate("16位", "ab", "3", "新批次");

    EXPECT_FALSE(d.IsOpen(dialog_));
    EXPECT_TRUE(d.ToastTexts().empty()) << "a generation shows no toast";
    const kit::Handle view = d.WindowOfForm(kKeyView);
    ASSERT_NE(view, 0);
    // The key view has no parent window, so it is not owned by the page or by the dialog that just
    // closed.
    EXPECT_EQ(d.Win(view).parent(), 0);
    const std::vector<std::string> keys = core::SplitByDelimiter(d.Text(view, "编辑框_卡密"), "\r\n");
    ASSERT_EQ(keys.size(), 3u);
    for (const std::string& key : keys) {
        EXPECT_EQ(key.size(), 16u);
        EXPECT_EQ(key.rfind("ab", 0), 0u);
    }
    // After a generation the list reloads at page 1, even on the developer console where page 2
    // was showing.
    EXPECT_EQ(LastListRequest().Value("page"), "1");
    EXPECT_EQ(Cell(1, 2), keys[0]) << "the newest keys lead the list";
    EXPECT_EQ(Cell(1, 7), "新批次");
    // Column 3 names the creating account for the console that made the keys.
    EXPECT_NE(Cell(1, 3).find(GetParam() == Role::Developer ? "演示开发者" : "演示代理商"),
              std::string::npos);
}

// Each instance is named after its role, so the suites read as developer and agent.
INSTANTIATE_TEST_SUITE_P(BothConsoles, CardKeyCreateTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

// The stand-in's wallets and limits, as the operator meets them.

// The wallet holds the price of two keys: three are refused, two are made and the dialog closes.
void ThreeKeysAreTooDearButTwoAreBought(ConsoleDriver& d, kit::Handle dialog) {
    d.Type(dialog, kCount, "3");
    d.Click(dialog, kAdd);
    EXPECT_EQ(d.LastToast(), "生成卡密失败,当前钱包余额不足.");
    d.Type(dialog, kCount, "2");
    d.Click(dialog, kAdd);
    EXPECT_FALSE(d.IsOpen(dialog));
}

TEST_F(CardPageTest, PaidGenerationGoesBeyondTheFreeCountAndIsChargedToTheWallet) {
    OpenAs(Role::Developer);
    d.standin().service().store().With([](standin::StoreData& data) {
        // A free limit of 32 against the 31 existing keys leaves room for one, so two free keys
        // are refused at the limit.
        data.cardKeys.generation.freeKeysPerSoftware = 32;  // the software has 31 keys
        data.developer.accounts.front().balance = 0.25;
    });
    d.Click(page_, "超级按钮_卡密列表_新增卡密");
    const kit::Handle dialog = d.WindowOfForm("CardKeyCreateDialog.developer");
    d.Type(dialog, kCount, "2");
    d.Click(dialog, kAdd);
    EXPECT_EQ(d.LastToast(), "生成卡密失败,已达到最大生成数量.");
    d.Click(dialog, kPaid);
    // At 0.1 each, three keys cost 0.30, which is more than the 0.25 balance. Two cost 0.20 and
    // leave 0.05, and the software then has 31 + 2 = 33 keys.
    ThreeKeysAreTooDearButTwoAreBought(d, dialog);
    EXPECT_NE(d.WindowOfForm(kKeyView), 0);
    d.standin().service().store().With([](standin::StoreData& data) {
        EXPECT_DOUBLE_EQ(data.developer.accounts.front().balance, 0.05);
        EXPECT_EQ(data.cardKeys.bySoftware[1001].size(), 33u);
    });
}

TEST_F(CardPageTest, AnAgentBuysOnlyTheCardTypesItMayAtTheDevelopersPrice) {
    OpenAs(Role::Agent);
    d.standin().service().store().With(
        [](standin::StoreData& data) { data.agent.accounts.front().balance = 60; });
    d.Click(page_, "超级按钮_卡密列表_新增卡密");
    const kit::Handle dialog = d.WindowOfForm("CardKeyCreateDialog.agent");
    // Type 9 is not among the types this agent may buy, so the request is refused with the agent's
    // wording of -107.
    d.Select(dialog, "组合框_新增卡密_卡密类型", 9);
    d.Click(dialog, kAdd);
    EXPECT_EQ(d.LastToast(), "生成卡密失败,没有购买此卡权限.");
    d.Select(dialog, "组合框_新增卡密_卡密类型", 1);  // 30.00 each
    // At 30.00 each, three keys cost 90 against a balance of 60, while two cost exactly 60 and
    // leave 0.
    ThreeKeysAreTooDearButTwoAreBought(d, dialog);
    d.standin().service().store().With(
        [](standin::StoreData& data) { EXPECT_DOUBLE_EQ(data.agent.accounts.front().balance, 0); });
}

TEST_F(CardPageTest, ThePaidGenerationHelpTipShowsWhileThePointerIsOverItsPicture) {
    OpenAs(Role::Developer);
    d.Click(page_, "超级按钮_卡密列表_新增卡密");
    const kit::Handle dialog = d.WindowOfForm("CardKeyCreateDialog.developer");
    // Hovering the picture shows the same tip panel that validation toasts use, but fully opaque
    // at (39, 185) and with the help text instead.
    d.Hover(dialog, "图片框EX_付费生成");
    const kit::Control& panel = d.Ctl(dialog, "分组框_提示");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.fade(), 255);
    EXPECT_EQ(panel.rect().x, 39);
    EXPECT_EQ(panel.rect().y, 185);
    EXPECT_EQ(d.Text(dialog, "标签_提示"), "超过最大生成数后可勾选此选项来额外生成卡密.");
    d.Leave(dialog, "图片框EX_付费生成");
    EXPECT_FALSE(panel.visible());
    // Leaving the picture hides the panel and resets its fade to 0.
    EXPECT_EQ(panel.fade(), 0);
}

}  // namespace
}  // namespace cards_tests
