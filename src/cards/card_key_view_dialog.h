#pragma once
// The key view dialog's registration (its form name is kCardKeyViewDialog in cards_forms.h).
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace cards {

void RegisterCardKeyViewDialog(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace cards
