// The editor of one card rule of one agent (both consoles): purchase price, change time and change
// count, each with a help tip; the price is kept with two decimals and the other two as whole
// numbers, both when a box is left and when the rule is sent. A saved rule reloads the rule list.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/hand_over.h"
#include "ui/help_tip.h"
#include "ui/list_page_state.h"
#include "ui/number_boxes.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace agents {
namespace {

constexpr const char* kPrice = "编辑框_购卡价格";
constexpr const char* kChangeTime = "编辑框_换卡时间";
constexpr const char* kChangeCount = "编辑框_换卡次数";
constexpr kit::Point kTipAt{39, 97};
constexpr kit::Point kToastAt{39, 127};

// One row of the editor: its edit box, the caption that is also the hand-over member it is filled
// from, its help picture and tip, and whether it holds money (two decimals) or a whole count.
struct RuleBox {
    const char* box;
    const char* caption;
    const char* picture;
    const char* tip;
    bool money;
};
// The order here is the order on the form: rows start at top 65 and step 45, so price sits at 65,
// change time at 110 and change count at 155.
const RuleBox kBoxes[] = {
    {kPrice, "购卡价格", "图片框EX_购卡价格", "代理购买卡密的价格,0为不允许购买此卡.", true},
    {kChangeTime, "换卡时间", "图片框EX_换卡时间",
     "代理购买卡密后的换卡时间,超出后代理将不能换卡,0为不允许代理换卡  单位为 小时", false},
    {kChangeCount, "换卡次数", "图片框EX_换卡次数",
     "代理购买卡密后的换卡次数,超出后将不能换卡,0为不允许代理换卡", false},
};

// The box's text as the rule sends it: normalised like the box itself when it is left.
ui::Source Normalised(const char* box, bool money) {
    // The box name and kind are captured by value, and the text is read only when the rule is
    // sent, so a value typed but never left is still normalised before it goes out.
    return ui::Custom([box, money](const ui::SourceContext& c) {
        const std::string& text = c.window[box].text();
        return money ? ui::MoneyText(text) : ui::CountText(text);
    });
}

ui::DialogSpec Spec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"代理编号"}, {"卡密类型"}, {"购卡价格"}, {"换卡时间"}, {"换卡次数"}};
    // Each box is filled from the handed-over member named by its caption; a member missing from
    // the hand-over empties the box instead of keeping its "0" default.
    spec.onCreated = [](kit::Window& w) {
        const auto& kept = ui::Frame(w).kept;
        for (const RuleBox& box : kBoxes) {
            const auto value = kept.find(box.caption);
            w[box.box].SetText(value == kept.end() ? std::string() : value->second);
        }
    };
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑";
    save.pageName = std::string(AgentPagesOf(role).saveCardRule);
    // The program, agent and card numbers go out as handed over, unchanged; only the three box
    // values are encoded.
    save.fields = {ui::Raw("number", ui::Kept("程序编号")),
                   ui::Raw("agent", ui::Kept("代理编号")),
                   ui::Raw("card", ui::Kept("卡密类型")),
                   ui::Encoded("price", Normalised(kPrice, true)),
                   ui::Encoded("time", Normalised(kChangeTime, false)),
                   ui::Encoded("amo", Normalised(kChangeCount, false))};
    // Three kinds of reply map to texts: the success text, the failure text for codes -101 to
    // -104, and the last text for any other reply.
    save.messages = {"规则编辑成功",
                     {{"-101", "规则编辑失败,当前提交数据不合法."},
                      {"-102", "规则编辑失败,该账户已在异地登录."},
                      {"-103", "规则编辑失败,该程序不存在."},
                      {"-104", "规则编辑失败,该程序规则不存在,请重试."}},
                     "规则编辑失败,请重试."};
    // On success the opener reloads its shown page, so the rule list shows the saved values, and
    // this dialog closes.
    save.refreshOpener = ui::Reload::ShownPage;
    save.closeOnSuccess = true;
    spec.sampleHandOver = ui::HandOverText({{"程序编号", "1001"},
                                            {"代理编号", role == core::Role::Developer ? "20001" : "30001"},
                                            {"卡密类型", "1"},
                                            {"购卡价格", "30.00"},
                                            {"换卡时间", "48"},
                                            {"换卡次数", "3"}});
    return spec;
}

}  // namespace

void RegisterAgentCardRuleEdit(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    // The form name is made per role, so each console registers its own copy of this dialog.
    kit::Form form =
        ui::DialogForm(console::TwinFormName(kAgentCardRuleEditDialog, role), "编辑代理卡密规则", 390, 300);
    int top = 65;
    for (const RuleBox& box : kBoxes) {
        // AddCaptioned gives the box's left edge; the help picture at left + 210 sits just past
        // the 200-wide box, 7 below the row top.
        const int left = ui::AddCaptioned(form, box.caption, top, kit::EditBox(box.box, {}, "0"), 200, 70);
        form.Add(kit::Picture(box.picture, {left + 210, top + 7, 16, 16}, "help.png"));
        ui::AttachHelpTip(form, box.picture, box.tip, kTipAt);
        // The money or count rule is attached to the box too, so it is normalised when left as
        // well as when sent.
        if (box.money) {
            ui::AttachMoneyBox(form, box.box);
        } else {
            ui::AttachCountBox(form, box.box);
        }
        top += 45;
    }
    form.Add(ui::AccentButton("按钮_编辑", {95, 235, 90, 34}, "编辑"));
    form.Add(ui::CloseButton({205, 235, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 311, 60});
    ui::AttachDialog(form, Spec(role), state);
    forms.Add(std::move(form));
}

}  // namespace agents
