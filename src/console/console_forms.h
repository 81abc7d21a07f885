#pragma once
// The console area's forms: both console main windows, both home pages and the operator's own
// account windows.
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

void RegisterConsoleForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
