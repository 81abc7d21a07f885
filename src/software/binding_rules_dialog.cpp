// "绑机配置": how the service binds the selected software's single codes to a machine code or an IP
// address, and its registration codes' logins to a machine code; per binding how many rebinds are
// allowed, how many are free and what a further one costs. Loaded when the dialog opens and saved
// whole as one JSON text, the console's only request whose body is not a form. The period members
// are named "...option" in the load reply and "...potion" in the save body: the service reads them so.
#include <optional>

#include "core/json_object.h"
#include "core/service_call.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/help_tip.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

constexpr kit::Point kToastAt{154, 210};
constexpr int kWidth = 700;
constexpr const char* kSaveButton = "按钮_编辑配置";

// One binding: its control names follow "选择框_" / "编辑框_" + `key` + the setting, its members
// `member` + the setting. Only the registration codes' binding has the rebind switch.
struct Binding {
    std::string key;      // "单码_机器码"
    std::string caption;  // "机器码", the start of its row captions
    std::string member;   // "d"
    bool rebindSwitch;
    std::string notDigits;
    std::string belowFree;

    ui::RadioGroup Verification() const {
        return {"选择框_" + key + "验证开启", "选择框_" + key + "验证关闭"};
    }
    ui::RadioGroup Period() const { return {"选择框_" + key + "选项每天", "选择框_" + key + "选项永久"}; }
    ui::RadioGroup Rebind() const { return {"选择框_" + key + "重绑开启", "选择框_" + key + "重绑关闭"}; }
    std::string FreeBox() const { return "编辑框_" + key + "免费次数"; }
    std::string CountBox() const { return "编辑框_" + key + "重绑次数"; }
    std::string DeductBox() const { return "编辑框_" + key + "重绑扣除"; }
    std::vector<std::string> NumberBoxes() const { return {FreeBox(), CountBox(), DeductBox()}; }
};

const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = {
        {"单码_机器码", "机器码", "d", false, "单码机器码配置内容只能为数字.",
         "单码机器码重绑次数不能小于免费重绑次数."},
        {"单码_ip地址", "IP地址", "ip", false, "单码ip地址配置内容只能为数字.",
         "单码IP地址重绑次数不能小于免费重绑次数."},
        {"注册码_机器码", "机器码", "z", true, "注册码机器码配置内容只能为数字.",
         "注册码机器码重绑次数不能小于免费重绑次数."},
    };
    return bindings;
}
const Binding& SingleCodeMachine() {
    return Bindings()[0];
}
const Binding& SingleCodeAddress() {
    return Bindings()[1];
}
const Binding& RegistrationCodeMachine() {
    return Bindings()[2];
}

constexpr const char* kFreeTip = "设置程序免费重绑的次数 当设置为每天时,则按天计算.";
constexpr const char* kDeductTip = "单位为分钟  当免费重绑次数用完后,将扣除用户到期时间.";

// --- form ---

struct Column {
    int caption;  // left edge of the captions
    int control;  // left edge of the controls
};

// The captions repeat between the groups, so each is named after the control it captions.
void AddCaption(kit::Form& form, const Column& at, int top, const std::string& caption,
                const std::string& control, const std::string& kindPrefix) {
    form.Add(kit::Label("标签_" + control.substr(kindPrefix.size()),
                        {at.caption, top, at.control - 10 - at.caption, 26}, caption)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
}

int AddChoiceRow(kit::Form& form, const Column& at, int top, const std::string& caption,
                 const ui::RadioGroup& pair, const char* first, const char* second, bool firstChecked) {
    AddCaption(form, at, top, caption, pair[0], "选择框_");
    form.Add(kit::CheckBox(pair[0], {at.control, top, 64, 24}, first).SetChecked(firstChecked));
    form.Add(kit::CheckBox(pair[1], {at.control + 70, top, 64, 24}, second).SetChecked(!firstChecked));
    return top + 30;
}

int AddNumberRow(kit::Form& form, const Column& at, int top, const std::string& caption,
                 const std::string& box) {
    AddCaption(form, at, top, caption, box, "编辑框_");
    form.Add(kit::EditBox(box, {at.control, top - 2, 120, 26}).SetBorder(true));
    return top + 30;
}

// The binding's rows from `top`; the help marks beside the free and deduction rows when given.
int AddBindingRows(kit::Form& form, const Binding& binding, const Column& at, int top, const char* freeTip,
                   const char* deductTip) {
    top =
        AddChoiceRow(form, at, top, binding.caption + "验证:", binding.Verification(), "开启", "关闭", false);
    top = AddChoiceRow(form, at, top, binding.caption + "选项:", binding.Period(), "每天", "永久", true);
    if (binding.rebindSwitch)
        top = AddChoiceRow(form, at, top, binding.caption + "重绑:", binding.Rebind(), "开启", "关闭", false);
    if (freeTip) form.Add(HelpMark(freeTip, at.control + 128, top + 4));
    top = AddNumberRow(form, at, top, binding.caption + "免费次数:", binding.FreeBox());
    top = AddNumberRow(form, at, top, binding.caption + "重绑次数:", binding.CountBox());
    if (deductTip) form.Add(HelpMark(deductTip, at.control + 128, top + 4));
    return AddNumberRow(form, at, top, binding.caption + "重绑扣除:", binding.DeductBox());
}

kit::Control GroupHeading(const std::string& name, int left, const std::string& text) {
    return kit::Label(name, {left, 58, 200, 26}, text).SetBold(true).SetTextColour(ui::palette::kHeading);
}

kit::Form RulesForm() {
    kit::Form form = ui::DialogForm(kBindingRulesDialog, "绑机配置", kWidth, 480);
    const Column left{20, 150};
    const Column right{370, 500};
    form.Add(GroupHeading("标签_单码配置", left.caption + 20, "单码配置"));
    int top = AddBindingRows(form, SingleCodeMachine(), left, 92, "图片框EX_免费次数", "图片框EX_重绑扣除");
    AddBindingRows(form, SingleCodeAddress(), left, top + 10, nullptr, nullptr);
    form.Add(GroupHeading("标签_注册配置", right.caption + 20, "注册配置"));
    AddBindingRows(form, RegistrationCodeMachine(), right, 92, "图片框EX_免费次数1", "图片框EX_重绑扣除1");
    AddDialogButtons(form, kSaveButton, "编辑", kWidth, 420);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, kWidth - 2 * kToastAt.x, 60});
    return form;
}

// --- choices ---

// Single codes bind to the machine code or to the IP address, not both: turning one verification
// on turns the other off. A click on either "关闭" box is a plain pair with its own "开启" box.
void AttachVerificationSwitches(kit::Form& form) {
    const ui::RadioGroup machine = SingleCodeMachine().Verification();
    const ui::RadioGroup address = SingleCodeAddress().Verification();
    const auto exclusive = [](const ui::RadioGroup& own, const ui::RadioGroup& other) {
        return [own, other](kit::Window& dialog, const kit::Event&) {
            if (!dialog[own[0]].checked()) {
                dialog[own[0]].SetChecked(true);
                return;
            }
            ui::SetRadioChoice(dialog, own, 1);
            ui::SetRadioChoice(dialog, other, 2);
        };
    };
    form.On(machine[0], kit::EventKind::Click, exclusive(machine, address));
    form.On(address[0], kit::EventKind::Click, exclusive(address, machine));
    for (const ui::RadioGroup& pair : {machine, address}) {
        form.On(pair[1], kit::EventKind::Click,
                [pair](kit::Window& dialog, const kit::Event&) { ui::SetRadioChoice(dialog, pair, 2); });
    }
    for (const Binding& binding : Bindings()) {
        ui::AttachRadioPair(form, binding.Period());
        if (binding.rebindSwitch) ui::AttachRadioPair(form, binding.Rebind());
    }
    ui::AttachRadioPair(form, RegistrationCodeMachine().Verification());
}

// --- load ---

bool FillRules(kit::Window& dialog, const std::string& reply) {
    core::JsonObject rules;
    if (!rules.Parse(reply) || rules.Kind() != core::JsonKind::Object) return false;
    for (const Binding& binding : Bindings()) {
        ChooseByCode(dialog, binding.Verification(), rules.GetText(binding.member + "test"), "1", "0");
        ChooseByCode(dialog, binding.Period(), rules.GetText(binding.member + "option"), "1", "2");
        if (binding.rebindSwitch)
            ChooseByCode(dialog, binding.Rebind(), rules.GetText(binding.member + "allow"), "1", "0");
        dialog[binding.FreeBox()].SetText(rules.GetText(binding.member + "free"));
        dialog[binding.CountBox()].SetText(rules.GetText(binding.member + "again"));
        dialog[binding.DeductBox()].SetText(rules.GetText(binding.member + "deduct"));
    }
    return true;
}

// --- save ---

// The first refusal of the inputs, in order: every binding's boxes all digits, then every binding's
// rebind count not below its free rebinds; none when they pass.
std::optional<std::string> Refusal(kit::Window& dialog) {
    for (const Binding& binding : Bindings()) {
        for (const std::string& box : binding.NumberBoxes()) {
            if (!core::IsDigitsOnly(dialog[box].text())) return binding.notDigits;
        }
    }
    for (const Binding& binding : Bindings()) {
        if (core::AsInteger(dialog[binding.CountBox()].text()) <
            core::AsInteger(dialog[binding.FreeBox()].text()))
            return binding.belowFree;
    }
    return std::nullopt;
}

std::string SaveBody(kit::Window& dialog, const core::ClientState& state) {
    core::JsonObject body;
    body.SetMember("token", state.login.token);
    body.SetMember("number", ui::Frame(dialog).kept[kSoftwareNumber]);
    for (const Binding& binding : Bindings()) {
        const std::string& m = binding.member;
        body.SetMember(m + "test", dialog[binding.Verification()[0]].checked() ? "1" : "0");
        body.SetMember(m + "potion", dialog[binding.Period()[0]].checked() ? "1" : "2");
        if (binding.rebindSwitch)
            body.SetMember(m + "allow", dialog[binding.Rebind()[0]].checked() ? "1" : "0");
        body.SetMember(m + "free", dialog[binding.FreeBox()].text());
        body.SetMember(m + "again", dialog[binding.CountBox()].text());
        body.SetMember(m + "deduct", dialog[binding.DeductBox()].text());
    }
    return body.ToText();
}

const core::ActionMessages& SaveMessages() {
    static const core::ActionMessages messages{"编辑配置成功.",
                                               {{"-100", "提交的参数格式错误,请重试."},
                                                {"-101", "提交的数据不合法."},
                                                {"-102", "编辑配置失败,该用户已在异地登录."},
                                                {"-103", "编辑配置失败,该程序不存在."}},
                                               "编辑配置失败,请重试."};
    return messages;
}

void Save(kit::Window& dialog, const core::ClientState& state) {
    if (const std::optional<std::string> refusal = Refusal(dialog)) {
        ui::Toast(dialog, *refusal);
        return;
    }
    const std::string reply = core::PostPage(state, core::Role::Developer, kBindingRulesPages.save,
                                             core::ToGbk(SaveBody(dialog, state)));
    if (!dialog.alive()) return;
    const core::ActionOutcome outcome = core::ReadActionReply(reply, SaveMessages());
    ui::Toast(dialog, outcome.message);
    if (outcome.succeeded && dialog.alive()) dialog.Destroy();
}

}  // namespace

void RegisterBindingRulesDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = RulesForm();
    AttachVerificationSwitches(form);
    for (const char* picture : {"图片框EX_免费次数", "图片框EX_免费次数1"})
        ui::AttachHelpTip(form, picture, kFreeTip, kToastAt);
    for (const char* picture : {"图片框EX_重绑扣除", "图片框EX_重绑扣除1"})
        ui::AttachHelpTip(form, picture, kDeductTip, kToastAt);

    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.keepSelectedSoftwareAs = kSoftwareNumber;
    spec.sampleSoftware = kSampleSoftwareNumber;
    spec.load = ui::DialogLoad{std::string(kBindingRulesPages.load),
                               {ui::Raw("number", ui::Kept(kSoftwareNumber))},
                               {},
                               FillRules,
                               "绑机配置读取失败,请重试."};
    spec.toastAt = kToastAt;
    ui::AttachDialog(form, std::move(spec), state);
    form.On(kSaveButton, kit::EventKind::Click,
            [&state](kit::Window& dialog, const kit::Event&) { Save(dialog, state); });
    forms.Add(std::move(form));
}

}  // namespace software
