// The agents' operation records "代理操作记录" (both consoles): by software and agent nickname, with
// the remark copied on the copy gesture. The developer's nickname list holds all its agents and is
// filled once; the agent's holds the agents of the picked software and follows the picker.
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

constexpr const char* kWord = "代理操作记录";
constexpr const char* kList = "超级列表框_操作记录";
constexpr const char* kPicker = "组合框_代理操作记录_程序名称";
constexpr const char* kNicknames = "组合框_代理操作记录_代理昵称";

// The request carries the picked software's number, the nickname combo's text (encoded), and the
// page number. Each reply row gives four fields, which fill the four columns after the row number.
ui::ListPageSpec Spec(core::Role role) {
    const bool agent = role == core::Role::Agent;
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(AgentPagesOf(role).operationLog);
    // Only the nickname is encoded; the number and page go raw.
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Encoded("name", ui::ComboText(kNicknames)),
                   ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {Column("序号", 50, ui::RowNumber()), Column("程序名称", 180, ui::FieldText(1)),
                    Column("代理昵称", 100, ui::FieldText(2)), Column("操作时间", 155, ui::FieldText(3)),
                    Column("操作备注", 650, ui::FieldText(4))};
    spec.rowFields = 4;
    // The agent console's picker uses PickerRows::Skip and the developer's uses Keep, so the two
    // consoles differ here.
    spec.picker = ui::PickerSpec{kPicker, agent ? ui::PickerRows::Skip : ui::PickerRows::Keep};
    // Both middle flags take the console test, so they are set only for the agent console; the
    // last flag is true for both consoles.
    spec.nameLists = {
        ui::NameListSpec{kNicknames, std::string(AgentPagesOf(role).operationNicknames), agent, agent, true}};
    // Column 5, counting the row number as 1, is the remark column, so the copy gesture copies
    // 操作备注.
    spec.copies = {{5, "已复制代理操作备注"}};
    return spec;
}

// The nickname combo spans x 290 to 410, so search at 420 and refresh at 480 follow it on the same
// bar.
kit::Form Form(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kAgentOperationLogWindow, role), "代理操作记录", ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_代理操作记录_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(kPicker, 70, 150));
    form.Add(ui::BarCaption("标签_代理操作记录_代理昵称", 224, 62, "代理昵称"));
    form.Add(ui::BarCombo(kNicknames, 290, 120));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.search = kit::Rect{420, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{480, ui::kBarTop, 66, ui::kBarHeight};
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

// Spec is built first because Form reads it to add the furniture. It is moved into AttachListPage
// only after Form has used it.
void RegisterAgentOperationLog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form = Form(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
