#pragma once
// The card-key area's forms: their names, for the windows that open them, and their registration.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace cards {

// The card-key list page; registered once per console as TwinFormName(kCardKeyListWindow, role).
inline constexpr const char* kCardKeyListWindow = "CardKeyListWindow";
// The key view: one form for both consoles. Its opener writes the keys (plain text, several keys
// joined by "</h>") into the hand-over slot and opens it without a parent.
inline constexpr const char* kCardKeyViewDialog = "CardKeyViewDialog";
// Opened from the list page; built elsewhere, registered under TwinFormName(base, role).
inline constexpr const char* kCardKeyCreateDialog = "CardKeyCreateDialog";
inline constexpr const char* kCardKeyRemarkDialog = "CardKeyRemarkDialog";

std::string CardKeyListFormName(core::Role role);

void RegisterCardForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace cards
