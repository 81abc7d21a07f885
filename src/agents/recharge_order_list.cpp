// The recharge orders "充值记录" / "代理充值记录": the operator's own wallet recharge orders with a
// search by order number. A waiting order is paid in the browser at the address the service gives,
// or voided behind the panel; orders that are paid or cancelled keep their action cells disabled.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "core/service_call.h"
#include "core/text_ops.h"
#include "ui/frame_toast.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"
#include "ui/web_address.h"

namespace agents {
namespace {

constexpr const char* kWord = "充值记录";
constexpr const char* kList = "超级列表框_充值记录";
constexpr const char* kKeyword = "编辑框_充值记录_搜索关键字";
constexpr int kOrderColumn = 2;
constexpr int kPayColumn = 8;
constexpr int kVoidColumn = 9;
constexpr const char* kPayFailed = "支付订单失败,请重试.";

const ui::PerRole<std::string> kTitles{"充值记录", "代理充值记录"};

// A row has six fields: order number, source, amount, credited amount, status, time.
constexpr int kRowFields = 6;
const core::CodeTable kStatusNames = {{"0", "等待付款"}, {"1", "充值成功"}, {"2", "订单取消"}};

bool KnownStatus(const ui::RowView& row) {
    return !core::NameForCode(kStatusNames, row.Field(5)).empty();
}

// A cell shown only for an order of a known status.
ui::CellFill ForKnownStatus(ui::CellFill fill) {
    return ui::Compose([fill = std::move(fill)](const ui::RowView& row) {
        return KnownStatus(row) ? fill(row) : std::string();
    });
}

// An amount with exactly two decimals, whatever the service wrote.
ui::CellFill Amount(int field) {
    return ui::Compose(
        [field](const ui::RowView& row) { return core::DecimalText(core::AsDouble(row.Field(field)), 2); });
}

std::vector<ui::ColumnSpec> Columns() {
    // The action cells take clicks only for waiting orders (and stay empty, not disabled, for an
    // order of an unknown status).
    const ui::RowTest actionable = ui::Not(ui::FieldIs(5, {"1", "2"}));
    return {
        Column("序号", 50, ui::RowNumber()),
        Column("订单编号", 200, ui::FieldText(1)),
        Column("交易来源", 120, ui::Coded(2, {{"1", "支付宝"}, {"2", "微信"}, {"3", "代理充值"}})),
        Column("充值金额", 110, Amount(3)),
        Column("到账金额", 110, Amount(4)),
        Column("充值状态", 120, ui::Coded(5, kStatusNames)),
        Column("充值时间", 260, ForKnownStatus(ui::FieldText(6))),
        {"", 80, ForKnownStatus(ui::Word("支付此单")), {}, actionable},
        {"操作", 80, ForKnownStatus(ui::Word("此单作废")), {}, actionable},
    };
}

// The login user name without its spaces, ASCII and full-width alike: the pay page's `uname`.
std::string WithoutSpaces(std::string name) {
    for (const std::string_view space : {std::string_view(" "), std::string_view("\xE3\x80\x80")}) {
        for (std::size_t at = name.find(space); at != std::string::npos; at = name.find(space, at))
            name.erase(at, space.size());
    }
    return name;
}

// The pay page answers the address as plain text: white space around it (a line end after it)
// belongs to the reply, not to the address.
std::string_view WithoutSurroundingBlanks(std::string_view reply) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = reply.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return reply.substr(first, reply.find_last_not_of(kBlanks) - first + 1);
}

// Asks the service for the order's payment address and opens it in the browser; anything but a
// web address is a failure.
void Pay(kit::Window& window, int row, core::Role role) {
    const std::string order = window[kList].Cell(row, kOrderColumn);
    if (window[kList].Cell(row, kPayColumn).empty()) return;  // an order of an unknown status
    ui::FrameState* frame = ui::FrameOf(window);
    if (!frame || !frame->client) return;
    const core::ClientState& state = *frame->client;
    core::FormBody body(state.login.token);
    body.Encoded("uname", WithoutSpaces(state.login.loginUserName)).Encoded("order", order);
    const std::string reply = core::PostPage(state, role, AgentPagesOf(role).payOrder, body);
    if (!window.alive()) return;
    if (!ui::OpenServiceAddress(window, std::string(WithoutSurroundingBlanks(reply))))
        ui::Toast(window, kPayFailed);
}

// The void cell of a waiting order asks to confirm; an empty cell does nothing.
void AskToVoid(kit::Window& window, int row) {
    const kit::Control& list = window[kList];
    if (list.Cell(row, kVoidColumn).empty()) return;
    ui::AskToConfirm(window, "", {{"order", list.Cell(row, kOrderColumn)}});
}

ui::ListPageSpec Spec(core::Role role) {
    const AgentPages& pages = AgentPagesOf(role);
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(pages.orderList);
    spec.fields = {ui::Encoded("uname", ui::LoginUserName()), ui::Encoded("data", ui::EditText(kKeyword)),
                   ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.actions = {ui::CustomOn(kPayColumn, [role](kit::Window& w, int row) { Pay(w, row, role); }),
                    ui::CustomOn(kVoidColumn, AskToVoid)};
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->moveTo = kit::Point{424, 265};
    spec.confirm->cancel = ui::CancelPolicy::KeepPending;
    spec.operations = {{"",
                        std::string(pages.voidOrder),
                        {ui::Encoded("order", ui::Pending("order"))},
                        {"订单取消成功", {}, "订单取消失败,请重试."},
                        ui::Reload::FirstPage}};
    return spec;
}

kit::Form Form(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kRechargeOrderListWindow, role), kTitles.Of(role), ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_充值记录_订单编号", 4, 62, "订单编号"));
    form.Add(ui::BarEdit(kKeyword, 70, 220));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.search = kit::Rect{300, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{360, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptCurrentOperation;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

void RegisterRechargeOrderList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form = Form(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
