#pragma once
// The registration of each window of the interface and extra forms (one per window file), and the
// look the dialogs share: a heading at the top left and the close label at the top right.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace software {

void RegisterInterfaceList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterInterfaceEditDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAlgorithmListDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAlgorithmCodeDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterVariableList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterVariableDialogs(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAgentSoftwareList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAgentApplicationList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAgentApplyDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterFeedbackList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterFeedbackViewDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterErrorCodeWindow(kit::FormRegistry& forms, core::ClientState& state);

// A dialog form of the console's look: white, with its heading "标签_标题" at the top left and the
// close label "标签_关闭" ("╳") at the top right.
kit::Form DialogForm(const std::string& name, const std::string& heading, int width, int height);
// A caption beside an input box of a dialog, right-aligned in the console's caption colour.
kit::Control FieldCaption(const std::string& name, kit::Rect place, const std::string& text);

}  // namespace software
