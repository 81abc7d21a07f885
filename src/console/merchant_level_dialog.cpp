// "开通商户" (developer): a merchant level and a duration; the service prices every choice as it
// changes, and the level is opened (paid from the wallet) on request.
#include "console/account_forms.h"
#include "core/json_object.h"
#include "core/service_call.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace console {
namespace {

constexpr const char* kState = "标签_过期时间";
constexpr const char* kUser = "编辑框_用户名";
constexpr const char* kLevel = "组合框_开通商户_开通类型";
constexpr const char* kPriceKind = "标签_状态";
constexpr const char* kPrice = "标签_所需费用";
constexpr const char* kOpen = "按钮_开通";
constexpr const char* kPricePage = "9nqs802z477bmdkx";
constexpr const char* kOpenPage = "186damdfti96vx05";
// SelectDuration paints the chosen duration button in kSelected and all the others in kUnselected.
constexpr kit::Colour kSelected = kit::Rgb(90, 179, 254);
constexpr kit::Colour kUnselected = kit::Rgb(96, 96, 96);

// A duration button's control name and its caption.
struct Duration {
    const char* button;
    const char* caption;
};
// In code order: the first selected button gives its position as the duration code.
constexpr Duration kDurations[] = {{"超级按钮_开通时长_1月", "1月"},
                                   {"超级按钮_开通时长_2月", "2月"},
                                   {"超级按钮_开通时长_3月", "3月"},
                                   {"超级按钮_开通时长_6月", "6月"},
                                   {"超级按钮_开通时长_1年", "1年"}};

// The code is the 1-based position of the first checked button. For example, "3月" checked gives
// index 2, so "3"; "1年" gives "5". When no button is checked, the code is "1".
std::string SelectedDurationCode(kit::Window& dialog) {
    for (std::size_t i = 0; i < std::size(kDurations); ++i) {
        if (dialog[kDurations[i].button].checked()) return std::to_string(i + 1);
    }
    return "1";
}

// The token comes from the login. The user name is added only when withUser is set, and the price
// query passes false. "type" is the combo's selected() value as is, and "time" is the duration
// code.
core::FormBody ChoiceBody(kit::Window& dialog, const core::ClientState& state, bool withUser) {
    core::FormBody body(state.login.token);
    if (withUser) body.Encoded("uname", state.login.loginUserName);
    body.Raw("type", std::to_string(dialog[kLevel].selected())).Raw("time", SelectedDurationCode(dialog));
    return body;
}

// Any duration click or level change calls this to ask the service to price the current choice.
void QueryMerchantPrice(kit::Window& dialog, core::ClientState& state) {
    const std::string reply =
        core::PostPage(state, core::Role::Developer, kPricePage, ChoiceBody(dialog, state, false));
    // The dialog can close while PostPage is waiting, so no control is touched after that.
    if (!dialog.alive()) return;
    // A price is an object; anything else (no reply, a page, a bare code) is no price.
    core::JsonObject json;
    if (!json.Parse(reply) || json.Kind() != core::JsonKind::Object) {
        dialog[kPrice].SetText("获取价格失败");
        return;
    }
    // "1" shows a price in yuan, for example data "30" shows as "30元". "2" shows the extension
    // text. Any other code leaves both labels as the previous query set them.
    const std::string kind = json.GetText("resr");
    if (kind == "1") {
        dialog[kPriceKind].SetText("所需费用");
        dialog[kPrice].SetText(json.GetText("data") + "元");
    } else if (kind == "2") {
        dialog[kPriceKind].SetText("调整配置");
        dialog[kPrice].SetText("延长有效期 " + json.GetText("data"));
    }
}

void SelectDuration(kit::Window& dialog, core::ClientState& state, const char* chosen) {
    kit::Control& button = dialog[chosen];
    // The one-selection pass below runs only if the button reads checked after this call.
    button.SetChecked(true);
    if (button.checked()) {
        for (const Duration& duration : kDurations) {
            const bool selected = duration.button == std::string_view(chosen);
            // Buttons are compared by name text, not by pointer. The price query below runs on
            // every click, even a repeat click on the current button.
            dialog[duration.button].SetChecked(selected).SetColour(selected ? kSelected : kUnselected);
        }
    }
    QueryMerchantPrice(dialog, state);
}

void Created(kit::Window& dialog, core::ClientState& state) {
    const ui::FrameState& frame = ui::Frame(dialog);
    // The level and expiry come from the hand-over object, whose members MerchantSpec lists.
    const std::string level = frame.kept.at("商户");
    // No level (code "0", or none at all) reads as an ordinary account.
    const bool noLevel = level.empty() || level == "0";
    // For example, level "3" shows "当前有效期 " followed by the expiry; "" or "0" shows "普通用户".
    dialog[kState].SetText(noLevel ? "普通用户" : "当前有效期 " + frame.kept.at("过期时间"));
    dialog[kUser].SetText(state.login.loginUserName);
    kit::Control& combo = dialog[kLevel];
    combo.ClearItems();
    for (const char* name :
         {"一级商户", "二级商户", "三级商户", "四级商户", "五级商户", "六级商户", "七级商户"})
        combo.AddItem(name);
    // An account without a level (or with one the combo lacks) starts on the first level.
    const std::int64_t held = core::AsInteger(level);
    // For example, "3" selects 3, while "0", "9" or text that is not a number selects 1.
    combo.SetSelected(held >= 1 && held <= 7 ? static_cast<int>(held) : 1);
    // Choosing the first duration also sends the dialog's first price query.
    SelectDuration(dialog, state, kDurations[0].button);
}

kit::Form MerchantForm() {
    kit::Form form = ui::DialogForm(kMerchantLevelDialog, "开通商户", 520, 420);
    ui::AddCaptioned(form, "用户状态", 62, kit::Label(kState, {}).SetTextColour(ui::palette::kAccent), 300);
    ui::AddCaptioned(form, "用户名", 100, kit::EditBox(kUser, {}).SetReadOnly(true), 240);
    ui::AddCaptioned(form, "开通类型", 140, kit::ComboBox(kLevel, {}).SetBorder(true), 240);
    form.Add(kit::Label("标签_开通时长", {20, 180, 80, 30}, "开通时长")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    // The buttons are 64 wide at a 72 step: x 110, 182, 254, 326 and 398. The last one ends at
    // 462, inside the 520-pixel dialog.
    int x = 110;
    for (const Duration& duration : kDurations) {
        form.Add(kit::SuperButton(duration.button, {x, 180, 64, 30}, duration.caption)
                     .SetColour(kUnselected)
                     .SetTextColour(ui::palette::kOnAccent));
        x += 72;
    }
    form.Add(kit::Label(kPriceKind, {20, 222, 80, 30}, "所需费用")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::Label(kPrice, {110, 222, 300, 30})
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(kit::Rgb(0xF5, 0x6C, 0x1D)));
    form.Add(kit::Label("标签_开通方式", {20, 262, 80, 30}, "开通方式")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    // Starts checked. The open request sends no field for it.
    form.Add(kit::CheckBox("选择框_支付宝", {110, 265, 24, 24}).SetChecked(true));
    form.Add(kit::Label("图片框EX1", {138, 262, 120, 30}, "支付宝")
                 .SetFontSize(14)
                 .SetBold(true)
                 .SetTextColour(kit::Rgb(0x16, 0x77, 0xFF)));
    form.Add(ui::AccentButton(kOpen, {150, 340, 90, 34}, "开通"));
    form.Add(ui::CloseButton({270, 340, 90, 34}));
    // Placed at 59,175 to match spec.toastAt.
    ui::AddToastPanel(form, {59, 175, 300, 40});
    return form;
}

ui::DialogSpec MerchantSpec(core::ClientState& state) {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // The hand-over arrives as a JSON object. Its "商户" and "过期时间" members fill frame.kept, which
    // Created reads.
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"商户"}, {"过期时间"}};
    spec.onCreated = [&state](kit::Window& dialog) { Created(dialog, state); };
    spec.toastAt = kit::Point{59, 175};
    spec.sampleHandOver = R"({"商户":"3","过期时间":"2027-06-30 23:59:59"})";
    ui::DialogSubmit& open = spec.submits.emplace_back();
    open.button = kOpen;
    open.pageName = kOpenPage;
    // "time" is computed by the same SelectedDurationCode as the price query, so the level that is
    // opened matches the choice that was priced.
    open.fields = {ui::Encoded("uname", ui::LoginUserName()), ui::Raw("type", ui::ComboPosition(kLevel)),
                   ui::Raw("time", ui::Custom([](const ui::SourceContext& c) {
                               return SelectedDurationCode(c.window);
                           }))};
    // A success text, the texts for codes -101 to -105, and a fallback text for any other reply.
    open.messages = {"开通商户成功.",
                     {{"-101", "开通商户失败,提交数据不合法或登录已过期."},
                      {"-102", "开通商户失败,该用户已在异地登录."},
                      {"-103", "开通商户失败,该用户存在异常或请重试."},
                      {"-104", "开通商户失败,内部数据存在异常或请重试."},
                      {"-105", "开通商户失败,当前钱包余额不足,请先进行充值."}},
                     "开通商户失败,请重试."};
    open.refreshOpener = ui::Reload::None;
    return spec;
}

}  // namespace

void RegisterMerchantLevelDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = MerchantForm();
    for (const Duration& duration : kDurations) {
        form.On(duration.button, kit::EventKind::Click,
                [&state, button = duration.button](kit::Window& w, const kit::Event&) {
                    SelectDuration(w, state, button);
                });
    }
    form.On(kLevel, kit::EventKind::SelectionChanged,
            [&state](kit::Window& w, const kit::Event&) { QueryMerchantPrice(w, state); });
    // The Alipay box carries no data; its picture flips it.
    form.On("图片框EX1", kit::EventKind::Click, [](kit::Window& w, const kit::Event&) {
        // Clicking the "支付宝" label flips the check box beside it.
        w["选择框_支付宝"].SetChecked(!w["选择框_支付宝"].checked());
    });
    ui::AttachDialog(form, MerchantSpec(state), state);
    forms.Add(std::move(form));
}

}  // namespace console
