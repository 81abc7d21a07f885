/*
 * Registers the agent and finance windows and holds the small helpers their files share. Each
 * role-parameterised window is registered once for the developer console and once for the agent
 * console, and then each wallet window once in each of its three forms. The sample hand-over and
 * the captioned filter combo are shared by the individual window files.
 */
#include "agents/agents_forms.h"

#include "agents/agent_windows.h"
#include "ui/hand_over.h"
#include "ui/page_furniture.h"

namespace agents {

// The combo starts 4 px right of its caption; for example, x 10 with a 60-wide caption puts the
// combo at 74. Both rects are reset to top 18, overriding the bar's own placement.
void AddCaptionedCombo(kit::Form& form, const std::string& caption, const std::string& combo,
                       const std::string& text, int x, int captionWidth, int comboWidth) {
    constexpr int kTop = 18;  // the agent list's filter groups stand a little lower than the bar
    form.Add(ui::BarCaption(caption, x, captionWidth, text).SetRect({x, kTop, captionWidth, ui::kBarHeight}));
    const int comboX = x + captionWidth + 4;
    form.Add(ui::BarCombo(combo, comboX, comboWidth).SetRect({comboX, kTop, comboWidth, ui::kBarHeight}));
}

// The agent number is 20001 on the developer console and 30001 on the agent console, the same
// records the wallet credit samples use.
std::string SampleAgent(core::Role role) {
    return ui::HandOverText(
        {{"程序编号", "1001"}, {"代理编号", role == core::Role::Developer ? "20001" : "30001"}});
}

void RegisterAgentForms(kit::FormRegistry& forms, core::ClientState& state) {
    // Every window in this loop is registered for both consoles; the wallet windows are keyed by
    // WalletForm instead of console role.
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        RegisterAgentList(forms, state, role);
        RegisterRechargeOrderList(forms, state, role);
        RegisterAgentReview(forms, state, role);
        RegisterAgentOperationLog(forms, state, role);
        RegisterCardPurchaseLog(forms, state, role);
        RegisterAgentCardRules(forms, state, role);
        RegisterAgentCardRuleEdit(forms, state, role);
        RegisterAgentPermissions(forms, state, role);
    }
    for (WalletForm wallet : {WalletForm::Developer, WalletForm::SubAgent, WalletForm::Own}) {
        RegisterAgentWalletCredit(forms, state, wallet);
        RegisterAgentWalletLog(forms, state, wallet);
    }
}

}  // namespace agents
