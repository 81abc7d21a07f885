// "注册配置": who may register accounts for the selected software, how often one user may register,
// and the trial time a new registration receives. Loaded when the dialog opens, saved whole.
#include "core/json_object.h"
#include "core/text_ops.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/dialog_frame.h"
#include "ui/help_tip.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

const ui::RadioGroup kEnroll = {"选择框_用户注册开启", "选择框_用户注册关闭"};
const ui::RadioGroup kLimit = {"选择框_注册限制开启", "选择框_注册限制关闭"};
const ui::RadioGroup kPeriod = {"选择框_限制时间每天", "选择框_限制时间永久"};
constexpr const char* kCountBox = "编辑框_注册次数";
constexpr const char* kTrialBox = "编辑框_试用时间";
constexpr kit::Point kToastAt{39, 147};
constexpr kit::Point kTipAt{25, 147};
constexpr int kWidth = 420;

struct Tip {
    const char* picture;
    const char* text;
};
const Tip kTips[] = {
    {"图片框EX_用户注册", "开启后用户可注册,关闭后无法注册."},
    {"图片框EX_注册限制", "开启后限制用户注册次数,限制条件为时间范围和注册次数."},
    {"图片框EX_注册次数",
     "注册限制开启后有效,根据用户的IP或机器码来判断是否是同一个用户. 每天:单用户每天最多可注册的次数 "
     "永久:单用户永久最多可注册的次数."},
    {"图片框EX_试用时间",
     "用户第一次注册赠送的时间,单位是分钟.比如2018-1-01 12:00:00 试用时间为10分钟 那注册后到期时间就是"
     "2018-1-01 12:10:00"},
};

void AddChoiceRow(kit::Form& form, const char* caption, const ui::RadioGroup& pair, const char* first,
                  const char* second, int top, bool firstChecked) {
    AddRowCaption(form, std::string("标签_") + caption, top, caption);
    form.Add(kit::CheckBox(pair[0], {110, top, 80, 24}, first).SetChecked(firstChecked));
    form.Add(kit::CheckBox(pair[1], {200, top, 80, 24}, second).SetChecked(!firstChecked));
}

kit::Form RulesForm() {
    kit::Form form(kRegistrationRulesDialog, "", kWidth, 330);
    AddDialogFrame(form, "标签_注册配置", "注册配置", kWidth);
    AddChoiceRow(form, "用户注册", kEnroll, "开启", "关闭", 56, true);
    form.Add(HelpMark(kTips[0].picture, 290, 60));
    AddChoiceRow(form, "注册限制", kLimit, "开启", "关闭", 92, false);
    form.Add(HelpMark(kTips[1].picture, 290, 96));
    AddChoiceRow(form, "限制时间", kPeriod, "每天", "永久", 128, true);
    AddRowCaption(form, "标签_注册次数", 168, "注册次数");
    form.Add(kit::EditBox(kCountBox, {110, 164, 170, 28}).SetBorder(true));
    form.Add(HelpMark(kTips[2].picture, 290, 170));
    AddRowCaption(form, "标签_试用时间", 208, "试用时间");
    form.Add(kit::EditBox(kTrialBox, {110, 204, 170, 28}).SetBorder(true));
    form.Add(HelpMark(kTips[3].picture, 290, 210));
    AddDialogButtons(form, "按钮_编辑配置", "编辑", kWidth, 270);
    AddDialogToastPanel(form, kToastAt, kWidth - 2 * kTipAt.x, 84);
    for (const ui::RadioGroup* pair : {&kEnroll, &kLimit, &kPeriod}) ui::AttachRadioPair(form, *pair);
    for (const Tip& tip : kTips) ui::AttachHelpTip(form, tip.picture, tip.text, kTipAt);
    return form;
}

bool FillRules(kit::Window& dialog, const std::string& reply) {
    core::JsonObject rules;
    if (!rules.Parse(reply) || rules.Kind() != core::JsonKind::Object) return false;
    ChooseByCode(dialog, kEnroll, rules.GetText("enroll"), "1", "0");
    ChooseByCode(dialog, kLimit, rules.GetText("limit"), "1", "0");
    ChooseByCode(dialog, kPeriod, rules.GetText("regtime"), "1", "2");
    dialog[kCountBox].SetText(rules.GetText("amount"));
    dialog[kTrialBox].SetText(rules.GetText("tritime"));
    return true;
}

ui::DialogSpec RulesSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.keepSelectedSoftwareAs = kSoftwareNumber;
    spec.load = ui::DialogLoad{std::string(kRegistrationRulesPages.load),
                               {ui::Raw("number", ui::Kept(kSoftwareNumber))},
                               {},
                               FillRules};
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑配置";
    save.checks = {
        {[](kit::Window& w) { return core::IsDigitsOnly(w[kCountBox].text()); }, "注册次数请输入数字"},
        {[](kit::Window& w) { return core::IsDigitsOnly(w[kTrialBox].text()); }, "试用时间请输入数字,单位(分钟)"},
    };
    save.pageName = std::string(kRegistrationRulesPages.save);
    save.fields = {ui::Raw("number", ui::Kept(kSoftwareNumber)),
                   ui::Raw("enroll", ui::Checked(kEnroll[0], "1", "0")),
                   ui::Raw("limit", ui::Checked(kLimit[0], "1", "0")),
                   ui::Raw("regtime", ui::Checked(kPeriod[0], "1", "2")),
                   ui::Raw("amount", ui::EditText(kCountBox)),
                   ui::Raw("tritime", ui::EditText(kTrialBox))};
    save.messages = {"编辑配置成功.",
                     {{"-101", "保存失败,提交数据不合法."},
                      {"-102", "保存失败,用户已在异地登录."},
                      {"-103", "保存失败,用户存在异常,请重试."},
                      {"-104", "保存失败,用户试用时间已达到最大权限."}},
                     "编辑配置失败,请重试."};
    save.refreshOpener = ui::Reload::None;
    return spec;
}

}  // namespace

void RegisterRegistrationRulesDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = RulesForm();
    ui::AttachDialog(form, RulesSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace software
