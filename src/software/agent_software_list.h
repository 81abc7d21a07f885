#pragma once
// The agent's software list ("代理软件列表"), as the windows it opens reach it: the agent's own
// wallet dialogs of one software (built with the agents' windows) reload it after a credit.
#include <cstdint>

#include "kit/desktop.h"

namespace software {

// The agent's own wallet dialogs that the list's "充值" and "充值日志" cells open, with the agent
// console's main window as parent (the own forms bear the plain names; the developer's and the
// sub-agents' forms are twins under TwinFormName).
inline constexpr const char* kOwnWalletCreditDialog = "AgentWalletCreditDialog";
inline constexpr const char* kOwnWalletLogWindow = "AgentWalletLogWindow";

// The open agent software list; 0 when none is open (the agent switched pages meanwhile).
kit::Handle OpenAgentSoftwareList(kit::Desktop& desktop);

// Loads page `page` of the open agent software list (the page it shows: ui::ShownPage). Nothing
// happens, and false comes back, when none is open.
bool LoadAgentSoftwarePage(kit::Desktop& desktop, std::int64_t page);

}  // namespace software
