// "账户充值": an amount between 1 and 50000 yuan becomes a top-up order with the service, whose
// payment page opens in the browser. Payment happens there; the wallet shows it at the next load.
#include "console/account_forms.h"
#include "core/json_object.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "ui/per_role.h"
#include "ui/web_address.h"

namespace console {
namespace {

constexpr const char* kAmount = "编辑框_充值金额";
constexpr const char* kAlipay = "选择框_支付宝";
constexpr const char* kAlipayPicture = "图片框_支付宝";
constexpr const char* kTopUp = "按钮_充值";
constexpr int kAmountInputStyle = 33132;  // the kit's amount entry
constexpr const char* kRetry = "创建订单失败,请重试.";

const ui::PerRole<std::string> kOrderPages{"yu21nt4wm0xk7p8v", "sy6biu13szuvw6wb"};

kit::Form TopUpForm(core::Role role) {
    kit::Form form = ui::DialogForm(WalletTopUpDialogName(role), "账户充值", 420, 300);
    ui::AddCaptioned(form, "充值金额", 70, kit::EditBox(kAmount, {}).SetInputStyle(kAmountInputStyle), 220);
    form.Add(
        kit::GroupBox("分组框_充值方式", {30, 120, 360, 70}).SetBorder(true).SetColour(ui::palette::kPage));
    form.Add(kit::Label("标签_充值方式", {12, 4, 100, 22}, "充值方式")
                 .In("分组框_充值方式")
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::CheckBox(kAlipay, {20, 32, 24, 24}).In("分组框_充值方式").SetChecked(true));
    form.Add(kit::Label(kAlipayPicture, {48, 30, 120, 28}, "支付宝")
                 .In("分组框_充值方式")
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(kit::Rgb(0x16, 0x77, 0xFF)));
    form.Add(ui::AccentButton(kTopUp, {100, 225, 90, 34}, "充值"));
    form.Add(ui::CloseButton({220, 225, 90, 34}));
    ui::AddToastPanel(form, {59, 95, 300, 40});
    return form;
}

// The order reply: an object with "state" "1" and the payment address, or a bare code.
void ReadOrderReply(kit::Window& dialog, const std::string& reply) {
    core::JsonObject json;
    if (!json.Parse(reply)) {
        ui::Toast(dialog, "系统创建充值订单异常,请重试.");
        return;
    }
    if (json.GetText("state") == "1") {
        // Only a web address is opened; anything else is no order.
        if (!ui::OpenServiceAddress(dialog, json.GetText("data"))) {
            ui::Toast(dialog, kRetry);
            return;
        }
        dialog.Destroy();
        return;
    }
    const core::ActionOutcome outcome =
        core::ReadActionReply(reply, {"",
                                      {{"-101", "创建订单失败,当前账户提交数据不合法或登录已过期."},
                                       {"-102", "创建订单失败,当前账户已在异地登录."},
                                       {"-103", "创建订单失败,当前账户有未支付的订单."},
                                       {"-104", "创建订单失败,当前账户提交数据不合法或登录已过期."}},
                                      kRetry});
    ui::Toast(dialog, outcome.message);
}

bool AmountInRange(kit::Window& dialog) {
    const double amount = core::AsDouble(dialog[kAmount].text());
    return !(amount - 1 < -0.0000001 || amount - 50000 > 0.0000001);
}

ui::DialogSpec TopUpSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.toastAt = kit::Point{59, 95};
    ui::DialogSubmit& order = spec.submits.emplace_back();
    order.button = kTopUp;
    order.checks = {{[](kit::Window& w) { return w[kAlipay].checked(); }, "请选择充值方式."},
                    {AmountInRange, "充值金额一次性不能小于1元或大于50000元."}};
    order.pageName = kOrderPages.Of(role);
    order.fields = {ui::Encoded("uname", ui::Custom([](const ui::SourceContext& c) {
                                    return core::StripSpaces(c.state.login.loginUserName);
                                })),
                    ui::Raw("type", ui::Fixed("1")), ui::Encoded("money", ui::EditText(kAmount))};
    order.handleReply = ReadOrderReply;
    return spec;
}

}  // namespace

void RegisterWalletTopUpDialogs(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        kit::Form form = TopUpForm(role);
        // Alipay is the only way to pay: its box cannot be cleared, and its picture checks it.
        const kit::Handler check = [](kit::Window& w, const kit::Event&) { w[kAlipay].SetChecked(true); };
        form.On(kAlipay, kit::EventKind::Click, check);
        form.On(kAlipayPicture, kit::EventKind::Click, check);
        ui::AttachDialog(form, TopUpSpec(role), state);
        forms.Add(std::move(form));
    }
}

}  // namespace console
