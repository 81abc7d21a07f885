// The log of credits to an agent's wallet of one software "代理充值日志", in three forms: the
// developer's for one of its agents, an agent's for a sub-agent, and the agent's own. It only reads
// and pages; nothing else refreshes it.
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/hand_over.h"
#include "ui/page_furniture.h"
#include "ui/paging.h"
#include "ui/palette.h"

namespace agents {
namespace {

constexpr const char* kList = "超级列表框_代理充值列表";

// Fields go in the order number, then agent (for the developer and sub-agent forms only), then
// page. The own form reads its own log page instead of the console's walletLog page.
ui::ListPageSpec LogList(WalletForm wallet) {
    const bool own = wallet == WalletForm::Own;
    const core::Role role = WalletRole(wallet);
    // The own log takes its page label and paging button names from a different word than the
    // other two forms.
    const ui::PageNames names = ui::PageNamesOf(own ? "代理钱包充值日志" : "代理充值日志");
    ui::ListPageSpec list;
    list.role = role;
    list.pageName = std::string(own ? kOwnWalletLogPage : AgentPagesOf(role).walletLog);
    list.fields = {ui::Raw("number", ui::Kept("程序编号"))};
    if (!own) list.fields.push_back(ui::Raw("agent", ui::Kept("代理编号")));
    list.fields.push_back(ui::Raw("page", ui::PageNumber()));
    list.list = kList;
    list.columns = {Column("序号", 50, ui::RowNumber()),       Column("程序名称", 150, ui::FieldText(1)),
                    Column("代理昵称", 100, ui::FieldText(2)), Column("充值前余额", 90, ui::FieldText(3)),
                    Column("充值金额", 80, ui::FieldText(4)),  Column("充值时间", 150, ui::FieldText(5)),
                    Column("备注", 300, ui::FieldText(6))};
    // Each reply row gives six fields, one per column after the row number.
    list.rowFields = 6;
    list.replies.keepOn = {"-1"};
    list.pageLabel = names.pageLabel;
    list.previousButton = names.previous;
    list.nextButton = names.next;
    return list;
}

}  // namespace

// The list spec is built first because the form's page label and paging buttons take their control
// names from it. It is then copied into the dialog spec.
void RegisterAgentWalletLog(kit::FormRegistry& forms, core::ClientState& state, WalletForm wallet) {
    const ui::ListPageSpec list = LogList(wallet);
    kit::Form form = ui::DialogForm(WalletFormName(kAgentWalletLogWindow, wallet), "代理充值日志", 955, 520);
    form.Add(kit::ReportList(kList, {15, 60, 925, 400}).SetBorder(true));
    // The right-aligned label ends at x 760, just left of the previous button at 766 and the next
    // button at 856.
    form.Add(kit::Label(list.pageLabel, {420, 472, 340, 30}, ui::kPageLabelFormText)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::Button(list.previousButton, {766, 472, 84, 30}, "上一页"));
    form.Add(kit::Button(list.nextButton, {856, 472, 84, 30}, "下一页"));

    ui::DialogSpec spec;
    spec.role = WalletRole(wallet);
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}};
    // The hand-over members match the request fields, so the own form needs only the software
    // number.
    if (wallet != WalletForm::Own) spec.members.push_back({"代理编号"});
    spec.closeControls = {ui::kDialogCloseLabel};
    spec.list = list;
    spec.sampleHandOver =
        wallet == WalletForm::Own ? ui::HandOverText({{"程序编号", "1001"}}) : SampleAgent(spec.role);
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace agents
