// One agent's permissions "代理权限配置" (both consoles): the permissions the service defines, one row
// each, switched on or off by one click. A permission is named to the service by its position in the
// list; the request carries the wanted state, never a toggle.
#include <optional>

#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "core/protocol.h"
#include "core/text_ops.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"

namespace agents {
namespace {

constexpr const char* kList = "超级列表框_代理权限配置";
constexpr int kPositionColumn = 1;
constexpr int kActionColumn = 5;
constexpr kit::Point kToastAt{322, 273};

using Rows = std::vector<std::vector<std::string>>;

// Rows of name, description and state; a reply with no row, or with a row that is not whole (a
// bare reply code among them), is not used.
std::optional<Rows> PermissionRows(const std::string& reply) {
    Rows rows = core::ReadListRows(reply);
    if (rows.empty()) return std::nullopt;
    for (const auto& row : rows) {
        if (row.size() < 3) return std::nullopt;
    }
    return rows;
}

// A click on "启用" switches the permission on, on "关闭" off; an empty cell sends nothing.
void Switch(kit::Window& window, int row) {
    const kit::Control& list = window[kList];
    const std::string action = list.Cell(row, kActionColumn);
    const std::string state = action == "启用" ? "1" : action == "关闭" ? "0" : "";
    if (state.empty()) return;
    const std::string id = std::to_string(core::AsInteger(list.Cell(row, kPositionColumn)));
    ui::AskToConfirm(window, "", {{"id", id}, {"state", state}});  // no panel: recorded only
    ui::RunOperation(window, "");
}

core::ActionMessages Messages(core::Role role) {
    const std::string retry = "代理权限编辑失败,请重试.";
    return {"代理权限编辑成功",
            {{"-101", "代理权限编辑失败,提交数据不合法或登录已过期."},
             {"-102", "代理权限编辑失败,当前账户已在异地登录."},
             {"-103", "代理权限编辑失败,当前代理商存在异常或请重试."},
             {"-104", role == core::Role::Agent ? "代理权限编辑失败,当前没有获取该权限亦不能赋予代理该权限."
                                                : retry}},
            retry};
}

ui::ListPageSpec PermissionList(core::Role role) {
    const AgentPages& pages = AgentPagesOf(role);
    ui::ListPageSpec list;
    list.role = role;
    list.pageName = std::string(pages.permissions);
    list.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("agent", ui::Kept("代理编号"))};
    list.list = kList;
    list.columns = {Column("序号", 50, ui::RowNumber()), Column("代理权限", 150, ui::FieldText(1)),
                    Column("权限说明", 530, ui::FieldText(2)),
                    Column("状态", 80, ui::Coded(3, {{"0", "关闭"}, {"1", "启用"}})),
                    Column("操作", 90, ui::Coded(3, {{"0", "启用"}, {"1", "关闭"}}))};
    list.rowFields = 3;
    list.readRows = PermissionRows;
    list.actions = {ui::CustomOn(kActionColumn, Switch)};
    list.operations = {{"",
                        std::string(pages.setPermission),
                        {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("agent", ui::Kept("代理编号")),
                         ui::Raw("id", ui::Pending("id")), ui::Raw("state", ui::Pending("state"))},
                        Messages(role),
                        ui::Reload::ShownPage}};
    list.toastAt = kToastAt;
    return list;
}

}  // namespace

void RegisterAgentPermissions(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form =
        ui::DialogForm(console::TwinFormName(kAgentPermissionWindow, role), "代理权限配置", 955, 470);
    form.Add(kit::ReportList(kList, {15, 60, 925, 395}).SetBorder(true));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 311, 60});

    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"代理编号"}};
    spec.closeControls = {ui::kDialogCloseLabel};
    spec.toastAt = kToastAt;
    spec.list = PermissionList(role);
    spec.sampleHandOver = SampleAgent(role);
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
