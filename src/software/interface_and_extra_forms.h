#pragma once
// The forms of a software's interfaces and algorithms, its remote variables, the agent's software
// and applications, the end users' feedback and the service's error codes: their names, for the
// windows that open them, and their registration.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace software {

// Pages of the developer console.
inline constexpr const char* kInterfaceListWindow = "InterfaceListWindow";
inline constexpr const char* kVariableListWindow = "VariableListWindow";
inline constexpr const char* kErrorCodeWindow = "ErrorCodeWindow";
// Pages of the agent console.
inline constexpr const char* kAgentSoftwareListWindow = "AgentSoftwareListWindow";
inline constexpr const char* kAgentApplicationListWindow = "AgentApplicationListWindow";
// The feedback page of both consoles, registered as TwinFormName(kFeedbackListWindow, role).
inline constexpr const char* kFeedbackListWindow = "FeedbackListWindow";

// Dialogs.
inline constexpr const char* kInterfaceEditDialog = "InterfaceEditDialog";
inline constexpr const char* kAlgorithmListDialog = "AlgorithmListDialog";
inline constexpr const char* kAlgorithmCodeDialog = "AlgorithmCodeDialog";
inline constexpr const char* kVariableAddDialog = "VariableAddDialog";
inline constexpr const char* kVariableEditDialog = "VariableEditDialog";
inline constexpr const char* kAgentApplyDialog = "AgentApplyDialog";
inline constexpr const char* kFeedbackViewDialog = "FeedbackViewDialog";  // one form for both consoles

std::string FeedbackListFormName(core::Role role);

void RegisterInterfaceAndExtraForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace software
