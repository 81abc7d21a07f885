// The agent list "代理列表" (both consoles: the developer's agents, a top agent's sub-agents): four
// filters, sixteen columns, the state and top-agent toggles and the removal behind the panel, and
// the four per-agent windows opened for the clicked row.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace agents {
namespace {

constexpr const char* kWord = "代理列表";
constexpr const char* kList = "超级列表框_代理列表";
constexpr const char* kPicker = "组合框_代理列表_程序名称";
constexpr const char* kNames = "组合框_代理列表_代理名称";
constexpr const char* kState = "组合框_代理列表_代理状态";
constexpr const char* kChief = "组合框_代理列表_总代理";

// Columns of the list the actions and hand-overs read.
constexpr int kSoftwareColumn = 2;
constexpr int kAgentColumn = 3;
constexpr int kNicknameColumn = 5;
constexpr int kStateColumn = 6;
constexpr int kWalletColumn = 9;
constexpr int kChiefColumn = 10;

// Pending operations: the tag the continue button acts on.
constexpr const char* kDisable = "代理禁用";
constexpr const char* kEnable = "代理启用";
constexpr const char* kPromote = "代理升级";
constexpr const char* kDemote = "代理降低";
constexpr const char* kRemove = "删除代理";

// A reply row has fourteen fields: software and agent numbers, software name, nickname, state,
// registration codes unused / used / in all, single codes unused / used / in all, wallet, top
// agent, start date.
constexpr int kRowFields = 14;

// "未使用:5\r\n已使用:3\r\n总卡量:8\r\n" from three count fields starting at `first`.
ui::CellFill CountCell(int first) {
    return ui::Compose([first](const ui::RowView& row) {
        return "未使用:" + row.Field(first) + "\r\n已使用:" + row.Field(first + 1) +
               "\r\n总卡量:" + row.Field(first + 2) + "\r\n";
    });
}

std::vector<ui::ColumnSpec> Columns() {
    return {
        Column("序号", 40, ui::RowNumber()),
        Column("", 0, ui::FieldText(1)),
        Column("", 0, ui::FieldText(2)),
        Column("程序名称", 150, ui::FieldText(3)),
        Column("代理昵称", 100, ui::FieldText(4)),
        Column("代理状态", 80, ui::Coded(5, {{"0", "正常"}, {"1", "禁用"}})),
        Column("注册码", 100, CountCell(6)),
        Column("单码", 100, CountCell(9)),
        Column("钱包", 80, ui::FieldText(12)),
        Column("总代理", 60, ui::Coded(13, {{"0", "否"}, {"1", "是"}})),
        Column("开始合作日期", 150, ui::FieldText(14)),
        Column("", 45, ui::Word("充值")),
        Column("", 65, ui::Word("充值日志")),
        Column("", 65, ui::Word("卡密配置")),
        Column("", 45, ui::Word("权限")),
        Column("操作", 45, ui::Word("删除")),
    };
}

// The row's keys every operation sends: its software and agent numbers.
std::map<std::string, std::string> RowKeys(kit::Window& window, int row) {
    const kit::Control& list = window[kList];
    return {{"number", list.Cell(row, kSoftwareColumn)}, {"agent", list.Cell(row, kAgentColumn)}};
}

// A toggle cell asks for the operation its text names; a cell with any other text asks nothing and
// leaves the pending operation as it was.
ui::CellAction Toggle(int column, std::vector<std::pair<std::string, std::string>> operationOfText) {
    return ui::CustomOn(column, [column, operationOfText](kit::Window& window, int row) {
        const std::string text = window[kList].Cell(row, column);
        for (const auto& [shown, operation] : operationOfText) {
            if (text == shown) {
                ui::AskToConfirm(window, operation, RowKeys(window, row));
                return;
            }
        }
    });
}

// The agent's row handed to one of its windows.
ui::CellAction OpenForAgent(int column, const char* window, core::Role role, bool withNicknameAndWallet) {
    std::vector<ui::HandOverMember> members = {ui::Member("程序编号", ui::ClickedCell(kSoftwareColumn)),
                                               ui::Member("代理编号", ui::ClickedCell(kAgentColumn))};
    if (withNicknameAndWallet) {
        members.push_back(ui::Member("代理昵称", ui::ClickedCell(kNicknameColumn)));
        members.push_back(ui::Member("代理钱包", ui::ClickedCell(kWalletColumn)));
    }
    return ui::OpenDialogOn(column, console::TwinFormName(window, role), std::move(members));
}

std::vector<ui::CellAction> Actions(core::Role role) {
    return {
        Toggle(kStateColumn, {{"正常", kDisable}, {"禁用", kEnable}}),
        Toggle(kChiefColumn, {{"否", kPromote}, {"是", kDemote}}),
        OpenForAgent(12, kAgentWalletCreditDialog, role, true),
        OpenForAgent(13, kAgentWalletLogWindow, role, false),
        OpenForAgent(14, kAgentCardRuleListWindow, role, false),
        OpenForAgent(15, kAgentPermissionWindow, role, false),
        ui::ConfirmOn(
            16, kRemove,
            {{"number", ui::ClickedCell(kSoftwareColumn)}, {"agent", ui::ClickedCell(kAgentColumn)}}),
    };
}

// The three operations say the same things, each with its own subject ("代理状态操作" ...).
core::ActionMessages Messages(const std::string& subject) {
    return {subject + "成功.",
            {{"-101", subject + "失败,提交数据不合法或登录已过期."},
             {"-102", subject + "失败,当前账户已在异地登录."},
             {"-103", subject + "失败,当前代理存在异常."}},
            subject + "失败,请重试."};
}

// One operation on the pending agent; `state` is the new state or level ("" sends none).
ui::Operation AgentOperation(std::string name, std::string_view page, std::string state,
                             const std::string& subject) {
    ui::Operation operation;
    operation.name = std::move(name);
    operation.pageName = std::string(page);
    operation.fields = {ui::Raw("number", ui::Pending("number")), ui::Raw("agent", ui::Pending("agent"))};
    if (!state.empty()) operation.fields.push_back(ui::Raw("state", ui::Fixed(std::move(state))));
    operation.messages = Messages(subject);
    operation.reload = ui::Reload::ShownPage;
    return operation;
}

ui::ListPageSpec Spec(core::Role role) {
    const AgentPages& pages = AgentPagesOf(role);
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(pages.agentList);
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Encoded("name", ui::ComboText(kNames)),
                   ui::Raw("state", ui::ComboPosition(kState)), ui::Raw("agent", ui::ComboPosition(kChief)),
                   ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.filters = {{kState, {"全部", "正常", "禁用"}}, {kChief, {"全部", "是", "否"}}};
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Keep};
    spec.nameLists = {ui::NameListSpec{kNames, std::string(pages.agentNames)}};
    spec.actions = Actions(role);
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->cancel = ui::CancelPolicy::ClearAll;
    spec.operations = {
        AgentOperation(kDisable, pages.setState, "1", "代理状态操作"),
        AgentOperation(kEnable, pages.setState, "0", "代理状态操作"),
        AgentOperation(kPromote, pages.setLevel, "1", "代理级别操作"),
        AgentOperation(kDemote, pages.setLevel, "0", "代理级别操作"),
        AgentOperation(kRemove, pages.removeAgent, "", "代理删除"),
    };
    return spec;
}

kit::Form Form(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kAgentListWindow, role), "代理列表", ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    AddCaptionedCombo(form, "标签_代理列表_程序名称", kPicker, "程序名称", 10, 60, 195);
    AddCaptionedCombo(form, "标签_代理列表_代理名称", kNames, "代理名称", 280, 60, 80);
    AddCaptionedCombo(form, "标签_代理列表_代理状态", kState, "代理状态", 435, 60, 60);
    AddCaptionedCombo(form, "标签_代理列表_总代理", kChief, "总代理", 570, 60, 60);
    form.Add(kit::ReportList(kList, {10, 60, 1136, 570}).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.refresh = kit::Rect{705, 18, 65, 30};
    furniture.pageLabel = kit::Rect{753, 640, 281, 25};
    furniture.previous = kit::Rect{1035, 640, 51, 25};
    furniture.next = kit::Rect{1095, 640, 51, 25};
    furniture.confirmPrompt = ui::kPromptCurrentOperation;
    furniture.toastWidth = 311;
    furniture.toastHeight = 85;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

void RegisterAgentList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form = Form(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
