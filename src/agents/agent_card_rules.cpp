// One agent's card rules "代理卡密配置" (both consoles): the purchase price, change time and change
// count of each of the nine card types, read from a JSON object of one member per card type, one
// row per card type; "编辑" opens the rule's editor.
#include <optional>

#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "core/domain_types.h"
#include "core/json_object.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"

namespace agents {
namespace {

constexpr const char* kList = "超级列表框_代理卡密配置";
constexpr int kEditColumn = 7;

using Rows = std::vector<std::vector<std::string>>;

// Nine rows in card-type order, whatever the reply holds: position, software name, card type,
// price, change time, change count (a type the reply lacks shows empty values). A reply that is no
// JSON changes nothing.
std::optional<Rows> CardRuleRows(const std::string& reply) {
    core::JsonObject rules;
    if (!rules.Parse(reply)) return std::nullopt;
    Rows rows;
    for (std::size_t i = 0; i < core::kCardTypeNames.size(); ++i) {
        const std::string type(core::kCardTypeNames[i]);
        rows.push_back({std::to_string(i + 1), rules.GetText(type + ".名称"), type,
                        rules.GetText(type + ".提卡价格"), rules.GetText(type + ".换卡时间"),
                        rules.GetText(type + ".换卡次数")});
    }
    return rows;
}

ui::ListPageSpec RuleList(core::Role role) {
    ui::ListPageSpec list;
    list.role = role;
    list.pageName = std::string(AgentPagesOf(role).cardRules);
    list.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("agent", ui::Kept("代理编号"))};
    list.list = kList;
    list.columns = {Column("序号", 50, ui::FieldText(1)),      Column("程序名称", 165, ui::FieldText(2)),
                    Column("卡类", 110, ui::FieldText(3)),     Column("购卡价格", 200, ui::FieldText(4)),
                    Column("换卡时间", 200, ui::FieldText(5)), Column("换卡次数", 110, ui::FieldText(6)),
                    Column("操作", 90, ui::Word("编辑"))};
    list.rowFields = 6;
    list.readRows = CardRuleRows;
    list.actions = {ui::OpenDialogOn(
        kEditColumn, console::TwinFormName(kAgentCardRuleEditDialog, role),
        {ui::Member("程序编号", ui::Kept("程序编号")), ui::Member("代理编号", ui::Kept("代理编号")),
         ui::Member("卡密类型", ui::ClickedCell(1)), ui::Member("购卡价格", ui::ClickedCell(4)),
         ui::Member("换卡时间", ui::ClickedCell(5)), ui::Member("换卡次数", ui::ClickedCell(6))})};
    return list;
}

}  // namespace

void RegisterAgentCardRules(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form =
        ui::DialogForm(console::TwinFormName(kAgentCardRuleListWindow, role), "代理卡密配置", 960, 420);
    form.Add(kit::ReportList(kList, {15, 60, 930, 345}).SetBorder(true));

    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"代理编号"}};
    spec.closeControls = {ui::kDialogCloseLabel};
    spec.list = RuleList(role);
    spec.sampleHandOver = SampleAgent(role);
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
