// The review of agent applications "代理审核" / "代理审核列表": applications filtered by review state,
// approved or refused behind the panel while they wait. Both consoles read the list from the
// developer service; each sends its decisions to its own.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"

namespace agents {
namespace {

constexpr const char* kWord = "审核列表";
constexpr const char* kList = "超级列表框_审核列表";
constexpr const char* kStateFilter = "组合框_代理审核_审核状态";
constexpr const char* kApprove = "通过审核";
constexpr const char* kRefuse = "拒绝申请";
// This is the text colour of the refuse cell while the application waits; the approve cell uses
// the palette accent.
constexpr kit::Colour kRefuseColour = kit::Rgb(230, 67, 64);

// Of(role) picks one title per console, so the twin forms are captioned differently.
const ui::PerRole<std::string> kTitles{"代理审核", "代理审核列表"};

// A row has eight fields: software number, application id, software name, applicant, state, time
// applied, time reviewed, reason.
constexpr int kRowFields = 8;

// Columns are counted from 1 with the row number as column 1. The zero-width columns 2 and 3 hide
// the software number and application id, and approve and refuse land in columns 10 and 11.
std::vector<ui::ColumnSpec> Columns() {
    // The decision cells take clicks, and their colour, only while the application waits.
    const ui::RowTest waiting = ui::FieldIs(5, {"0"});
    return {
        Column("序号", 50, ui::RowNumber()),
        Column("", 0, ui::FieldText(1)),
        Column("", 0, ui::FieldText(2)),
        Column("软件名称", 180, ui::FieldText(3)),
        Column("代理昵称", 90, ui::FieldText(4)),
        Column("申请状态", 130, ui::Coded(5, {{"0", "等待审核"}, {"1", "申请通过"}, {"2", "拒绝申请"}})),
        Column("申请时间", 150, ui::FieldText(6)),
        Column("审核时间", 150, ui::FieldText(7)),
        Column("申请理由", 240, ui::FieldText(8)),
        {"", 70, ui::Word(kApprove), ui::ColourWhen(waiting, ui::palette::kAccent), waiting},
        {"操作", 70, ui::Word(kRefuse), ui::ColourWhen(waiting, kRefuseColour), waiting},
    };
}

// On a click, hidden cells 2 and 3 of the clicked row are kept as the pending "number" and "apply"
// that Decision sends.
std::vector<ui::PendingKey> RowKeys() {
    return {{"number", ui::ClickedCell(2)}, {"apply", ui::ClickedCell(3)}};
}

// Decision posts to the console's own decision page with the pending keys and a fixed state code:
// "1" approves and "2" refuses, the same codes the state column decodes. The list then reloads
// from its first page.
ui::Operation Decision(std::string name, const AgentPages& pages, std::string code,
                       core::ActionMessages messages) {
    ui::Operation operation;
    operation.name = std::move(name);
    operation.pageName = std::string(pages.reviewDecision);
    operation.fields = {ui::Raw("number", ui::Pending("number")), ui::Raw("apply", ui::Pending("apply")),
                        ui::Raw("state", ui::Fixed(std::move(code)))};
    operation.messages = std::move(messages);
    operation.reload = ui::Reload::FirstPage;
    return operation;
}

ui::ListPageSpec Spec(core::Role role) {
    const AgentPages& pages = AgentPagesOf(role);
    ui::ListPageSpec spec;
    spec.role = role;
    // The list is always read from the developer service, while pageName still comes from the
    // console's own pages, as the header notes for the agent console.
    spec.listRole = core::Role::Developer;
    spec.pageName = std::string(pages.reviewList);
    // The filter sends the combo's position: 0 全部, 1 等待审核, 2 审核通过, 3 拒绝申请.
    spec.fields = {ui::Raw("state", ui::ComboPosition(kStateFilter)), ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.filters = {{kStateFilter, {"全部", "等待审核", "审核通过", "拒绝申请"}}};
    spec.actions = {ui::ConfirmOn(10, kApprove, RowKeys()), ui::ConfirmOn(11, kRefuse, RowKeys())};
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->moveTo = kit::Point{424, 265};
    spec.confirm->cancel = ui::CancelPolicy::ClearAll;
    const std::string invalid = "操作失败,提交数据不合法或登录过期.";
    const std::string elsewhere = "操作失败,该账户已在异地登录.";
    const std::string abnormal = "操作失败,该申请存在异常,请重试.";
    const std::string retry = "操作失败,,请重试.";  // the service's own text, two commas and all
    // The two decisions read the same codes differently: for approve, -103 means already an agent
    // and -104 means an abnormal application. For refuse, -103 is abnormal and -104 gets the retry
    // text. Any unlisted code also falls back to retry.
    spec.operations = {
        Decision(kApprove, pages, "1",
                 {"代理已通过审核.",
                  {{"-101", invalid},
                   {"-102", elsewhere},
                   {"-103", "操作失败,该账户已经是代理,属于重复提交."},
                   {"-104", abnormal}},
                  retry}),
        Decision(kRefuse, pages, "2",
                 {"已拒绝该代理申请.",
                  {{"-101", invalid}, {"-102", elsewhere}, {"-103", abnormal}, {"-104", retry}},
                  retry}),
    };
    return spec;
}

// Only the state filter sits on the bar, from x 70 to 180, so refresh starts at 190. No search
// button is given, and the confirm prompt names the current user's operation.
kit::Form Form(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kAgentReviewWindow, role), kTitles.Of(role), ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_代理审核_审核状态", 4, 62, "审核状态"));
    form.Add(ui::BarCombo(kStateFilter, 70, 110));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.refresh = kit::Rect{190, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptCurrentUserOperation;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

// Spec is built first because Form reads it for the furniture. It is moved into AttachListPage
// last, after Form has used it.
void RegisterAgentReview(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form = Form(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
