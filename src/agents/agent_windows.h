#pragma once
// The registration of each window of the agent and finance area (agents_forms.cpp calls them), and
// the small pieces its declarations share.
#include <string>

#include "core/client_state.h"
#include "core/service_call.h"
#include "kit/form.h"
#include "ui/list_page_cells.h"

namespace agents {

void RegisterAgentList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterRechargeOrderList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterAgentReview(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterAgentOperationLog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterCardPurchaseLog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterAgentCardRules(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterAgentCardRuleEdit(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterAgentPermissions(kit::FormRegistry& forms, core::ClientState& state, core::Role role);

// The wallet windows come in three forms: the developer's for one of its agents, an agent's for one
// of its sub-agents, and the agent's own wallet of one software.
enum class WalletForm { Developer, SubAgent, Own };
void RegisterAgentWalletCredit(kit::FormRegistry& forms, core::ClientState& state, WalletForm wallet);
void RegisterAgentWalletLog(kit::FormRegistry& forms, core::ClientState& state, WalletForm wallet);
// The form name of each (TwinFormName for the developer and sub-agent forms, the plain name for the
// own form) and the console its requests go to.
std::string WalletFormName(const std::string& base, WalletForm wallet);
core::Role WalletRole(WalletForm wallet);

// Records of the demo data that the windows opened on their own (screenshots) are handed: the
// demo agent on the first demo software, and one of its sub-agents.
std::string SampleAgent(core::Role role);

// A list column with a plain cell.
inline ui::ColumnSpec Column(std::string title, int width, ui::CellFill text) {
    return {std::move(title), width, std::move(text), {}, {}};
}

// A caption and the combo box beside it, as the filter bars of this area place them.
void AddCaptionedCombo(kit::Form& form, const std::string& caption, const std::string& combo,
                       const std::string& text, int x, int captionWidth, int comboWidth);

}  // namespace agents
