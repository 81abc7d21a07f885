// The agent's software ("代理软件列表"): the software the agent sells, with its superior, wallet
// balance, state and cooperation time. Two cells open the agent's own wallet credit dialog and
// wallet log of that software, and "申请软件" the application dialog.
#include "software/agent_software_list.h"

#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"

namespace software {
namespace {

constexpr const char* kWord = "代理软件列表";
constexpr const char* kList = "超级列表框_代理软件列表";
constexpr const char* kApplyButton = "超级按钮_代理软件列表_申请软件";

// A reply row: software name, software number, superior's nickname, wallet balance, agent state,
// cooperation time.
constexpr int kRowFields = 6;
constexpr int kNameColumn = 2;
constexpr int kNumberColumn = 3;
constexpr int kBalanceColumn = 5;
constexpr int kCreditColumn = 8;
constexpr int kLogColumn = 9;

// A cell that opens one of the agent's own wallet windows, hung on the console's main window.
ui::CellAction OpenWalletWindow(int column, const char* form, std::vector<ui::HandOverMember> members) {
    ui::CellAction action = ui::OpenDialogOn(column, form, std::move(members));
    action.parent = ui::DialogParent::ListWindowParent;
    return action;
}

ui::ListPageSpec Spec() {
    using ui::ClickedCell;
    using ui::Member;
    ui::ListPageSpec spec;
    spec.role = core::Role::Agent;
    spec.pageName = std::string(pages::kAgentSoftwareList);
    spec.fields = {ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},       {"软件名称", 130, ui::FieldText(1)},
        {"软件编号", 285, ui::FieldText(2)}, {"上级昵称", 100, ui::FieldText(3)},
        {"钱包余额", 100, ui::FieldText(4)}, {"代理状态", 100, ui::Coded(5, {{"0", "正常"}, {"1", "禁用"}})},
        {"合作时间", 150, ui::FieldText(6)}, {"", 70, ui::Word("充值")},
        {"", 70, ui::Word("充值日志")},
    };
    spec.rowFields = kRowFields;
    spec.actions = {
        OpenWalletWindow(
            kCreditColumn, kOwnWalletCreditDialog,
            {Member("程序名称", ClickedCell(kNameColumn)), Member("程序编号", ClickedCell(kNumberColumn)),
             Member("钱包余额", ClickedCell(kBalanceColumn))}),
        OpenWalletWindow(kLogColumn, kOwnWalletLogWindow, {Member("程序编号", ClickedCell(kNumberColumn))}),
    };
    spec.copies = {{kNameColumn, "已复制软件名称"}, {kNumberColumn, "已复制软件编号"}};
    spec.dialogButtons = {{kApplyButton, kAgentApplyDialog}};
    return spec;
}

}  // namespace

void RegisterAgentSoftwareList(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterAgentBarPage(forms, state, Spec(), {kAgentSoftwareListWindow, kWord, "申请软件"});
}

}  // namespace software
