// The card purchase records "代理购卡记录" / "代理购卡记录列表": what agents bought, by software and
// agent name. Each row keeps its bought keys percent-encoded in a hidden column; "查看卡密" decodes
// them into the key view.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "cards/cards_forms.h"
#include "console/form_names.h"
#include "core/text_codec.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"

namespace agents {
namespace {

constexpr const char* kWord = "购卡记录";
constexpr const char* kList = "超级列表框_代理购卡记录";
constexpr const char* kPicker = "组合框_代理购卡记录_程序名称";
constexpr const char* kAgentNames = "组合框_代理购卡记录_代理名称";
constexpr int kKeysColumn = 9;
constexpr int kViewColumn = 10;

const ui::PerRole<std::string> kTitles{"代理购卡记录", "代理购卡记录列表"};

// A row has eight fields: software name, agent name, kind, price, count, date, remark, and the keys
// (percent-encoded "key</h>key...").
constexpr int kRowFields = 8;

std::vector<ui::ColumnSpec> Columns() {
    return {
        Column("序号", 50, ui::RowNumber()),
        Column("程序名称", 180, ui::FieldText(1)),
        Column("代理名称", 120, ui::FieldText(2)),
        Column("购卡类型", 100, ui::Coded(3, {{"1", "卡密"}, {"2", "单码"}})),
        Column("购卡价格", 100, ui::FieldText(4)),
        Column("购卡数量", 100, ui::FieldText(5)),
        Column("购卡日期", 150, ui::FieldText(6)),
        Column("购卡备注", 250, ui::FieldText(7)),
        Column("卡密", 0, ui::FieldText(8)),
        Column("操作", 80, ui::Word("查看卡密")),
    };
}

// The row's keys, decoded, go to the key view as plain text (keys joined by "</h>"); the view stands
// on its own, without a parent.
void ViewKeys(kit::Window& window, int row) {
    ui::FrameState* frame = ui::FrameOf(window);
    if (!frame || !frame->client) return;
    frame->client->handOver = core::UrlDecode(window[kList].Cell(row, kKeysColumn));
    ui::OpenDialogForRow(window, row, cards::kCardKeyViewDialog, {}, ui::DialogParent::None);
}

ui::ListPageSpec Spec(core::Role role) {
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(AgentPagesOf(role).purchaseList);
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Encoded("agent", ui::ComboText(kAgentNames)),
                   ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Keep};
    spec.nameLists = {ui::NameListSpec{kAgentNames, std::string(AgentPagesOf(role).agentNames)}};
    spec.actions = {ui::CustomOn(kViewColumn, ViewKeys)};
    return spec;
}

kit::Form Form(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kCardPurchaseLogWindow, role), kTitles.Of(role), ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_代理购卡记录_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(kPicker, 70, 150));
    form.Add(ui::BarCaption("标签_代理购卡记录_代理名称", 224, 62, "代理名称"));
    form.Add(ui::BarCombo(kAgentNames, 290, 120));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.search = kit::Rect{420, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{480, ui::kBarTop, 66, ui::kBarHeight};
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

void RegisterCardPurchaseLog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form = Form(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
