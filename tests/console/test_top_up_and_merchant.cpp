// Wallet top-up and merchant level, as the operator uses them from the account popup against the
// stand-in.
#include <gtest/gtest.h>

#include "console/account_forms.h"
#include "console_test_helpers.h"
#include "standin/demo_data.h"

namespace console_tests {
namespace {

// Each test gets its own ConsoleDriver, so queued replies, recorded requests and toasts never
// carry over between tests. console_ and dialog_ hold the handles the steps click on.
class MoneyDialog : public ::testing::Test {
  protected:
    // Logs in with the role, clicks the nickname label to show that role's account popup, then
    // clicks the entry control in it and looks up the named dialog. A missing dialog is only
    // recorded with EXPECT, so the test goes on with handle 0.
    kit::Handle Open(Role role, const char* entry, const std::string& form) {
        console_ = LogInConsole(d, role);
        d.Click(console_, "标签_账户信息_用户昵称");
        d.Click(d.WindowOfForm(console::TwinFormName("AccountPopup", role)), entry);
        dialog_ = d.WindowOfForm(form);
        EXPECT_NE(dialog_, 0) << form;
        return dialog_;
    }
    ConsoleDriver d;
    kit::Handle console_ = 0;
    kit::Handle dialog_ = 0;
};

TEST_F(MoneyDialog, ATopUpChecksTheMethodAndTheRangeThenOpensThePaymentPage) {
    Open(Role::Agent, "按钮_账户信息_余额充值", "WalletTopUpDialog.agent");
    d.Click(dialog_, "选择框_支付宝");
    EXPECT_TRUE(d.Ctl(dialog_, "选择框_支付宝").checked()) << "the only way to pay cannot be cleared";
    // Drops the login's requests, so the check after the loop covers only the rejected amounts.
    d.ClearRequests();
    // Empty, non-numeric, just under 1 and just over 50000 each get the same range toast, and none
    // of them is sent.
    for (const char* amount : {"", "abc", "0.99", "50000.01"}) {
        d.Type(dialog_, "编辑框_充值金额", amount);
        d.Click(dialog_, "按钮_充值");
        EXPECT_EQ(d.LastToast(), "充值金额一次性不能小于1元或大于50000元.") << amount;
    }
    EXPECT_TRUE(d.Requests().empty());
    d.Ctl(dialog_, "选择框_支付宝").SetChecked(false);  // as a broken skin might leave it
    // The amount field still holds 50000.01 here, yet the method toast appears, so the method is
    // checked before the amount.
    d.Click(dialog_, "按钮_充值");
    EXPECT_EQ(d.LastToast(), "请选择充值方式.");
    // Clicking the picture checks the method box again.
    d.Click(dialog_, "图片框_支付宝");
    d.Type(dialog_, "编辑框_充值金额", "50000");
    d.Click(dialog_, "按钮_充值");
    // The single order request carries the user, the method code 1 and the amount as typed.
    const auto sent = d.RequestsFor("sy6biu13szuvw6wb");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("uname"), standin::kDemoAgentUser);
    EXPECT_EQ(sent[0].Value("type"), "1");
    EXPECT_EQ(sent[0].Value("money"), "50000");
    ASSERT_EQ(d.OpenedAddresses().size(), 1u);
    // rfind at position 0 is a prefix test on the opened address.
    EXPECT_EQ(d.OpenedAddresses()[0].rfind("https://pay.veskar.example/order/", 0), 0u);
    EXPECT_FALSE(d.IsOpen(dialog_));
}

TEST_F(MoneyDialog, ATopUpShowsTheMessageOfEachReplyAndOpensOnlyWebAddresses) {
    Open(Role::Developer, "按钮_账户信息_余额充值", "WalletTopUpDialog.developer");
    d.Type(dialog_, "编辑框_充值金额", "1");
    // Empty and non-code text share the system message, and -101 and -104 share one text. A
    // state-0 object and a state-1 object whose data is no web address both get the retry message
    // and open nothing.
    const std::pair<const char*, const char*> replies[] = {
        {"", "系统创建充值订单异常,请重试."},
        {"oops", "系统创建充值订单异常,请重试."},
        {"-101", "创建订单失败,当前账户提交数据不合法或登录已过期."},
        {"-102", "创建订单失败,当前账户已在异地登录."},
        {"-103", "创建订单失败,当前账户有未支付的订单."},
        {"-104", "创建订单失败,当前账户提交数据不合法或登录已过期."},
        {"-105", "创建订单失败,请重试."},
        {"{\"state\":\"0\",\"data\":\"x\"}", "创建订单失败,请重试."},
        {"{\"state\":\"1\",\"data\":\"file:///etc/passwd\"}", "创建订单失败,请重试."},
    };
    for (const auto& [reply, message] : replies) {
        // The queued reply answers only the next request under that key for this role, so each
        // click uses up one entry.
        d.QueueReply(Role::Developer, "yu21nt4wm0xk7p8v", reply);
        d.Click(dialog_, "按钮_充值");
        EXPECT_EQ(d.LastToast(), message) << reply;
        EXPECT_TRUE(d.IsOpen(dialog_));
    }
    EXPECT_TRUE(d.OpenedAddresses().empty());
    d.Click(dialog_, "按钮_充值");  // the stand-in creates the order
    // The created order closed the dialog, so it is opened again from the console.
    d.Open("WalletTopUpDialog.developer", console_);
    dialog_ = d.WindowOfForm("WalletTopUpDialog.developer");
    d.Type(dialog_, "编辑框_充值金额", "5");
    d.Click(dialog_, "按钮_充值");
    // The first order is still unpaid, which gives the -103 message.
    EXPECT_EQ(d.LastToast(), "创建订单失败,当前账户有未支付的订单.");
}

TEST_F(MoneyDialog, TheMerchantDialogStartsOnTheHeldLevelAndPricesEveryChoice) {
    Open(Role::Developer, "超级按钮_开通商户", "MerchantLevelDialog");
    EXPECT_EQ(d.Text(dialog_, "标签_过期时间"), "当前有效期 2027-06-30 23:59:59");
    EXPECT_EQ(d.Text(dialog_, "编辑框_用户名"), standin::kDemoDeveloperUser);
    EXPECT_EQ(d.Ctl(dialog_, "组合框_开通商户_开通类型").selected(), 3);
    // Opening the dialog prices the held level for the first duration: type 3, time 1.
    auto prices = d.RequestsFor("9nqs802z477bmdkx");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].Value("type"), "3");
    EXPECT_EQ(prices[0].Value("time"), "1");
    EXPECT_EQ(d.Text(dialog_, "标签_所需费用"), "90.00元");
    // The chosen duration is drawn in blue and the others in grey.
    EXPECT_EQ(d.Ctl(dialog_, "超级按钮_开通时长_1月").colour(), kit::Rgb(90, 179, 254));
    EXPECT_EQ(d.Ctl(dialog_, "超级按钮_开通时长_1年").colour(), kit::Rgb(96, 96, 96));

    d.Click(dialog_, "超级按钮_开通时长_6月");
    // Six months is sent as time 4, so time is a code for the button, not a month count.
    EXPECT_EQ(d.RequestsFor("9nqs802z477bmdkx").back().Value("time"), "4");
    EXPECT_EQ(d.Ctl(dialog_, "超级按钮_开通时长_6月").colour(), kit::Rgb(90, 179, 254));
    EXPECT_EQ(d.Ctl(dialog_, "超级按钮_开通时长_1月").colour(), kit::Rgb(96, 96, 96));
    d.Select(dialog_, "组合框_开通商户_开通类型", 1);  // below the held level: an adjustment
    EXPECT_EQ(d.RequestsFor("9nqs802z477bmdkx").back().Value("type"), "1");
    // Below the held level the status reads as an adjustment, and the price label shows days of
    // extension instead of a fee: 540 for six months, 270 for three.
    EXPECT_EQ(d.Text(dialog_, "标签_状态"), "调整配置");
    EXPECT_EQ(d.Text(dialog_, "标签_所需费用"), "延长有效期 540天");

    // A reply that is no price object never leaves the last choice's price beside the button.
    for (const char* reply : {"<html>", "-101", ""}) {
        // Each round first sets a known 270-day text with three months, then feeds the bad reply
        // to the one-year price request.
        SCOPED_TRACE(reply);
        d.Click(dialog_, "超级按钮_开通时长_3月");
        ASSERT_EQ(d.Text(dialog_, "标签_所需费用"), "延长有效期 270天");
        d.QueueReply(Role::Developer, "9nqs802z477bmdkx", reply);
        d.Click(dialog_, "超级按钮_开通时长_1年");
        EXPECT_EQ(d.Text(dialog_, "标签_所需费用"), "获取价格失败");
        EXPECT_EQ(d.Text(dialog_, "标签_状态"), "调整配置") << "the kind keeps its text";
    }
    d.Click(dialog_, "超级按钮_开通时长_3月");
    // An object reply of another shape, unlike the replies above, leaves the three-month text in
    // place.
    d.QueueReply(Role::Developer, "9nqs802z477bmdkx", R"({"resr":"0","data":"1"})");
    d.Click(dialog_, "超级按钮_开通时长_2月");
    EXPECT_EQ(d.Text(dialog_, "标签_所需费用"), "延长有效期 270天")
        << "a price of another kind changes nothing";
}

TEST_F(MoneyDialog, OpeningALevelPaysFromTheWalletAndShowsEachReply) {
    Open(Role::Developer, "超级按钮_开通商户", "MerchantLevelDialog");
    // Each failure code maps to its own message and an empty reply maps to the generic one. The
    // dialog stays open, so each click reuses it.
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "开通商户失败,提交数据不合法或登录已过期."},
        {"-102", "开通商户失败,该用户已在异地登录."},
        {"-103", "开通商户失败,该用户存在异常或请重试."},
        {"-104", "开通商户失败,内部数据存在异常或请重试."},
        {"-105", "开通商户失败,当前钱包余额不足,请先进行充值."},
        {"", "开通商户失败,请重试."},
    };
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, "186damdfti96vx05", reply);
        d.Click(dialog_, "按钮_开通");
        EXPECT_EQ(d.LastToast(), message);
    }
    d.Select(dialog_, "组合框_开通商户_开通类型", 7);
    d.Click(dialog_, "超级按钮_开通时长_1年");  // 7 x 30 x 12 x 0.8 = 2016: more than the wallet holds
    d.Click(dialog_, "按钮_开通");
    // With no queued reply the balance check comes from the default reply, which refuses the 2016
    // charge.
    EXPECT_EQ(d.LastToast(), "开通商户失败,当前钱包余额不足,请先进行充值.");
    d.Select(dialog_, "组合框_开通商户_开通类型", 4);
    d.Click(dialog_, "超级按钮_开通时长_2月");
    d.Click(dialog_, "按钮_开通");
    // Level 4 for two months succeeds and closes the dialog.
    EXPECT_EQ(d.LastToast(), "开通商户成功.");
    EXPECT_FALSE(d.IsOpen(dialog_));
    const auto open = d.RequestsFor("186damdfti96vx05").back();
    EXPECT_EQ(open.Value("uname"), standin::kDemoDeveloperUser);
    EXPECT_EQ(open.Value("type"), "4");
    EXPECT_EQ(open.Value("time"), "2");

    d.Click(console_, "标签_账户信息_用户昵称");  // the next load shows the level and the wallet
    const kit::Handle popup = d.WindowOfForm("AccountPopup.developer");
    EXPECT_EQ(d.Text(popup, "标签_用户信息"), "四级商户");
    // The reopened popup shows level four and the wallet after the charge.
    EXPECT_EQ(d.Text(popup, "标签_余额"), "1048.50");
}

TEST_F(MoneyDialog, AnOrdinaryAccountStartsOnTheFirstLevelAndABrokenHandOverClosesTheDialog) {
    console_ = LogInConsole(d, Role::Developer);
    // handOver is the text the merchant dialog reads when it opens. Level 0 with an empty expiry
    // is an ordinary account.
    d.state().handOver = "{\"商户\":\"0\",\"过期时间\":\"\"}";
    dialog_ = d.Open("MerchantLevelDialog", console_);
    EXPECT_EQ(d.Text(dialog_, "标签_过期时间"), "普通用户");
    EXPECT_EQ(d.Ctl(dialog_, "组合框_开通商户_开通类型").selected(), 1);
    // An empty level and a missing level key are also read as no level.
    for (const char* handOver : {R"({"商户":"","过期时间":""})", R"({"过期时间":""})"}) {
        d.state().handOver = handOver;
        dialog_ = d.Open("MerchantLevelDialog", console_);
        EXPECT_EQ(d.Text(dialog_, "标签_过期时间"), "普通用户") << handOver << ": no level";
        EXPECT_EQ(d.Ctl(dialog_, "组合框_开通商户_开通类型").selected(), 1) << handOver;
    }
    // A reply code as hand-over closes the dialog at once, so the returned handle is not open.
    d.state().handOver = "-101";
    EXPECT_FALSE(d.IsOpen(d.Open("MerchantLevelDialog", console_)));
}

}  // namespace
}  // namespace console_tests
