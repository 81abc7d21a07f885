#pragma once
// The agent's software list ("代理软件列表") opens the agent's own wallet windows of one software,
// built with the agents' windows: a credit there reloads this list through the dialog frame (the
// credit dialog names the list as its opener while it is the page on show).

namespace software {

// The agent's own wallet dialogs that the list's "充值" and "充值日志" cells open, with the agent
// console's main window as parent (the own forms bear the plain names; the developer's and the
// sub-agents' forms are twins under TwinFormName).
inline constexpr const char* kOwnWalletCreditDialog = "AgentWalletCreditDialog";
inline constexpr const char* kOwnWalletLogWindow = "AgentWalletLogWindow";

}  // namespace software
