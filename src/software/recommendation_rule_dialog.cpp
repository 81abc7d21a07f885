// "推荐编辑": the reward rule of one card type of one software, handed over by the recommendation
// list's row. The rewards go out as whole numbers (a box without leading digits sends 0); after a
// success the list reloads the rules of its picked software.
#include "core/text_ops.h"
#include "software/recommendation_rules.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/help_tip.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

constexpr const char* kReferrerBox = "编辑框_推荐人赠送";
constexpr const char* kPayerBox = "编辑框_充值人赠送";
// The first box of each pair is the one read on save: 首充赠送 sends mode "1" and 开启 sends state "1".
const ui::RadioGroup kMode = {"选择框_首充赠送", "选择框_每次赠送"};
const ui::RadioGroup kState = {"选择框_开启", "选择框_关闭"};
// The help tips appear at this point as well, and the toast panel is 400 - 2 * 39 = 322 wide from
// here.
constexpr kit::Point kToastAt{39, 127};
constexpr int kWidth = 400;

struct Tip {
    const char* picture;
    const char* text;
};
// RuleForm places the marks by index 0 to 2, so each entry's picture name must match the mark at
// its index.
const Tip kTips[] = {
    {"图片框EX_推荐人", "用户充值后,推荐人奖励的时间  单位为 分钟"},
    {"图片框EX_充值人", "用户充值后,用户自己奖励的时间  单位为 分钟"},
    {"图片框EX_奖励方式",
     "每次赠送 用户每次充值如果有推荐人都进行赠送   首充赠送 用户只有在第一次充值时进行赠送       "},
};

kit::Form RuleForm() {
    kit::Form form = ui::DialogForm(kRecommendationRuleDialog, "推荐编辑", kWidth, 300);
    ui::AddCaptioned(form, "推荐赠送", 62, kit::EditBox(kReferrerBox, {}), 200);
    form.Add(HelpMark(kTips[0].picture, 320, 69));
    ui::AddCaptioned(form, "充值赠送", 100, kit::EditBox(kPayerBox, {}), 200);
    form.Add(HelpMark(kTips[1].picture, 320, 107));
    AddChoiceRow(form, "奖励方式", 138, kMode, {"首充赠送", "每次赠送"}, 1);
    form.Add(HelpMark(kTips[2].picture, 320, 145));
    AddChoiceRow(form, "状态", 174, kState, {"开启", "关闭"}, 2);
    AddDialogButtons(form, "按钮_编辑", "编辑", kWidth, 240);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, kWidth - 2 * kToastAt.x, 60});
    ui::AttachRadioPair(form, kMode);
    ui::AttachRadioPair(form, kState);
    for (const Tip& tip : kTips) ui::AttachHelpTip(form, tip.picture, tip.text, kToastAt);
    return form;
}

// The handed-over rule: the rewards as they are, the mode and state by their names (any other
// text leaves the form's choice).
void ShowHandedOverRule(kit::Window& dialog) {
    // operator[] adds an empty entry for a member that was not handed over, so a missing reward
    // leaves its box empty.
    std::map<std::string, std::string>& kept = ui::Frame(dialog).kept;
    dialog[kReferrerBox].SetText(kept["推荐人"]);
    dialog[kPayerBox].SetText(kept["充值人"]);
    // The list hands over the words its Coded cells show, not the codes, so the choices are
    // matched by name here.
    ChooseByCode(dialog, kMode, kept["充值方式"], "首充赠送", "每次赠送");
    ChooseByCode(dialog, kState, kept["状态"], "开启", "关闭");
}

// A box's text as a whole number in decimal: its leading digits, 0 when it starts with none.
ui::Source WholeNumber(std::string box) {
    // The source carries the name of the box it reads alongside the reader itself.
    std::vector<std::string> controls{box};
    return {[box = std::move(box)](const ui::SourceContext& c) {
                // For example, "1440" sends "1440", "90m" sends "90" and an empty box sends "0".
                return std::to_string(core::AsInteger(c.window[box].text()));
            },
            std::move(controls)};
}

// Rules are handed over as a JSON object whose six members must carry the names the recommendation
// list hands over, or the kept lookups come out empty. The 卡类 member is the row number the list
// sends.
ui::DialogSpec RuleSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{kSoftwareNumber}, {"卡类"}, {"推荐人"}, {"充值人"}, {"充值方式"}, {"状态"}};
    spec.onCreated = ShowHandedOverRule;
    // This sample hand-over uses the same six members, with the mode and state as words just like
    // the list sends them.
    spec.sampleHandOver = ui::HandOverText({{kSoftwareNumber, kSampleSoftwareNumber},
                                            {"卡类", "1"},
                                            {"推荐人", "1440"},
                                            {"充值人", "720"},
                                            {"充值方式", "首充赠送"},
                                            {"状态", "开启"}});
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑";
    save.pageName = std::string(kRecommendationPages.save);
    save.fields = {
        ui::Raw("number", ui::Kept(kSoftwareNumber)),     ui::Raw("card", ui::Kept("卡类")),
        ui::Raw("refe", WholeNumber(kReferrerBox)),       ui::Raw("rech", WholeNumber(kPayerBox)),
        ui::Raw("mode", ui::Checked(kMode[0], "1", "2")), ui::Raw("state", ui::Checked(kState[0], "1", "0"))};
    save.messages = {"规则编辑成功",
                     {{"-101", "规则编辑失败,当前提交数据不合法."},
                      {"-102", "规则编辑失败,该账户已在异地登录."},
                      {"-103", "规则编辑失败,该程序不存在."},
                      {"-104", "规则编辑失败,该程序规则不存在,请重试."}},
                     "规则编辑失败,请重试."};
    // After a success the opener reloads the page it shows, for the software it has picked.
    save.refreshOpener = ui::Reload::ShownPage;
    return spec;
}

}  // namespace

// Function-local statics are built once, so the returned references stay valid for the whole run.
const core::CodeTable& RewardModeNames() {
    static const core::CodeTable names = {{"1", "首充赠送"}, {"2", "每次赠送"}};
    return names;
}

const core::CodeTable& RuleStateNames() {
    static const core::CodeTable names = {{"1", "开启"}, {"0", "关闭"}};
    return names;
}

void RegisterRecommendationRuleDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = RuleForm();
    ui::AttachDialog(form, RuleSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace software
