#pragma once
// The agent and finance area's forms: their names, for the windows that open them, and their
// registration. Pages and per-agent windows of both consoles are registered as
// console::TwinFormName(base, role); the agent's own wallet windows, which only the agent console's
// software list opens, under their plain names.
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace agents {

// Pages of the navigation (both consoles).
inline constexpr const char* kAgentListWindow = "AgentListWindow";
inline constexpr const char* kAgentReviewWindow = "AgentReviewWindow";
inline constexpr const char* kAgentOperationLogWindow = "AgentOperationLogWindow";
inline constexpr const char* kRechargeOrderListWindow = "RechargeOrderListWindow";
inline constexpr const char* kCardPurchaseLogWindow = "CardPurchaseLogWindow";

// Windows of one agent, opened from the agent list (both consoles: the developer's agents, an
// agent's sub-agents). The wallet credit and wallet log forms registered under these plain names
// are the agent's own, opened from the agent console's software list with the console as parent.
inline constexpr const char* kAgentCardRuleListWindow = "AgentCardRuleListWindow";
inline constexpr const char* kAgentCardRuleEditDialog = "AgentCardRuleEditDialog";
inline constexpr const char* kAgentPermissionWindow = "AgentPermissionWindow";
inline constexpr const char* kAgentWalletCreditDialog = "AgentWalletCreditDialog";
inline constexpr const char* kAgentWalletLogWindow = "AgentWalletLogWindow";

// The agent console's software list page, which the own wallet credit refreshes after a success.
inline constexpr const char* kAgentSoftwareListWindow = "AgentSoftwareListWindow";

void RegisterAgentForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace agents
