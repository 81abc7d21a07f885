// "注册配置": who may register accounts for the selected software, how often one user may register,
// and the trial time a new registration receives. Loaded when the dialog opens, saved whole.
#include "core/json_object.h"
#include "core/text_ops.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/help_tip.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

const ui::RadioGroup kEnroll = {"选择框_用户注册开启", "选择框_用户注册关闭"};
const ui::RadioGroup kLimit = {"选择框_注册限制开启", "选择框_注册限制关闭"};
// In each group the first box is the one read on save: 开启 sends "1", and 每天 sends "1" while 永久
// sends "2".
const ui::RadioGroup kPeriod = {"选择框_限制时间每天", "选择框_限制时间永久"};
constexpr const char* kCountBox = "编辑框_注册次数";
constexpr const char* kTrialBox = "编辑框_试用时间";
constexpr kit::Point kToastAt{39, 147};
// Tips show at x 25 while the toast starts at x 39. The panel width, 420 - 2 * 25 = 370, is taken
// from the tip point.
constexpr kit::Point kTipAt{25, 147};
constexpr int kWidth = 420;

struct Tip {
    const char* picture;
    const char* text;
};
// RulesForm places the marks by index 0 to 3, so the entry order must follow the form's rows.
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

kit::Form RulesForm() {
    kit::Form form = ui::DialogForm(kRegistrationRulesDialog, "注册配置", kWidth, 330);
    AddChoiceRow(form, "用户注册", 62, kEnroll, {"开启", "关闭"}, 1, 90);
    form.Add(HelpMark(kTips[0].picture, 300, 69));
    AddChoiceRow(form, "注册限制", 98, kLimit, {"开启", "关闭"}, 2, 90);
    form.Add(HelpMark(kTips[1].picture, 300, 105));
    AddChoiceRow(form, "限制时间", 134, kPeriod, {"每天", "永久"}, 1, 90);
    ui::AddCaptioned(form, "注册次数", 172, kit::EditBox(kCountBox, {}), 180);
    form.Add(HelpMark(kTips[2].picture, 300, 179));
    ui::AddCaptioned(form, "试用时间", 210, kit::EditBox(kTrialBox, {}), 180);
    form.Add(HelpMark(kTips[3].picture, 300, 217));
    AddDialogButtons(form, "按钮_编辑配置", "编辑", kWidth, 268);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, kWidth - 2 * kTipAt.x, 84});
    for (const ui::RadioGroup* pair : {&kEnroll, &kLimit, &kPeriod}) ui::AttachRadioPair(form, *pair);
    for (const Tip& tip : kTips) ui::AttachHelpTip(form, tip.picture, tip.text, kTipAt);
    return form;
}

// A reply that is not a JSON object returns false and leaves every control as the form set it.
bool FillRules(kit::Window& dialog, const std::string& reply) {
    core::JsonObject rules;
    if (!rules.Parse(reply) || rules.Kind() != core::JsonKind::Object) return false;
    // A code other than the two listed leaves that group's current choice in place.
    ChooseByCode(dialog, kEnroll, rules.GetText("enroll"), "1", "0");
    ChooseByCode(dialog, kLimit, rules.GetText("limit"), "1", "0");
    ChooseByCode(dialog, kPeriod, rules.GetText("regtime"), "1", "2");
    // The boxes take the texts as received, even when they are not digits. The save checks catch
    // such texts before sending.
    dialog[kCountBox].SetText(rules.GetText("amount"));
    dialog[kTrialBox].SetText(rules.GetText("tritime"));
    return true;
}

ui::DialogSpec RulesSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // The selected software's number is kept when the dialog opens, and both the load and the save
    // send it as "number".
    spec.keepSelectedSoftwareAs = kSoftwareNumber;
    spec.sampleSoftware = kSampleSoftwareNumber;
    spec.load = ui::DialogLoad{std::string(kRegistrationRulesPages.load),
                               {ui::Raw("number", ui::Kept(kSoftwareNumber))},
                               {},
                               FillRules,
                               "注册配置读取失败,请重试."};
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑配置";
    save.checks = {
        {[](kit::Window& w) { return core::IsDigitsOnly(w[kCountBox].text()); }, "注册次数请输入数字"},
        {[](kit::Window& w) { return core::IsDigitsOnly(w[kTrialBox].text()); },
         "试用时间请输入数字,单位(分钟)"},
    };
    save.pageName = std::string(kRegistrationRulesPages.save);
    // The field names and codes match those FillRules reads, so a loaded configuration saved
    // unchanged goes back as it came.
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
    // A save does not reload the opener.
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
