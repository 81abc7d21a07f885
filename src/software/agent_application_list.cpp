// The agent's own applications ("申请列表"): a paged, read-only list of the software the agent
// applied for and how each application stands; "申请代理" opens the application dialog.
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"

namespace software {
namespace {

constexpr const char* kWord = "申请列表";
constexpr const char* kList = "超级列表框_申请列表";
constexpr const char* kApplyButton = "超级按钮_申请列表_申请代理";

// A reply row: software name, state, application time, review time, reason (possibly empty).
constexpr int kRowFields = 5;

ui::ListPageSpec Spec() {
    ui::ListPageSpec spec;
    spec.role = core::Role::Agent;
    spec.pageName = std::string(pages::kAgentApplicationList);
    spec.fields = {ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},
        {"软件名称", 280, ui::FieldText(1)},
        {"申请状态", 100, ui::Coded(2, {{"0", "等待审核"}, {"1", "申请通过"}, {"2", "拒绝申请"}})},
        {"申请时间", 150, ui::FieldText(3)},
        {"审核时间", 150, ui::FieldText(4)},
        {"申请理由", 350, ui::FieldText(5)},
    };
    spec.rowFields = kRowFields;
    spec.dialogButtons = {{kApplyButton, kAgentApplyDialog}};
    return spec;
}

}  // namespace

void RegisterAgentApplicationList(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterAgentBarPage(forms, state, Spec(), {kAgentApplicationListWindow, kWord, "申请代理"});
}

}  // namespace software
