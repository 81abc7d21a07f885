#pragma once
// The registration of each window of the interface and extra forms (one per window file), and the
// caption of a box taller than one line (ui::AddCaptioned places one-line rows).
#include <string>

#include "core/service_call.h"
#include "kit/form.h"
#include "ui/list_page_spec.h"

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

// A caption at x 20, 80 wide, in the look of ui::AddCaptioned, for a box that ui::AddCaptioned does
// not place (taller than a row, or a caption text with a leading space).
kit::Control BoxCaption(const std::string& name, int top, const std::string& text);

// An agent page of one paged list whose bar holds "刷新列表" and one button that opens a dialog
// (the declaration's first dialog button); its word names the page's furniture and is its title.
struct AgentBarPage {
    const char* form;
    const char* word;
    const char* buttonCaption;
};
void RegisterAgentBarPage(kit::FormRegistry& forms, core::ClientState& state, ui::ListPageSpec spec,
                          const AgentBarPage& page);

}  // namespace software
