#pragma once
// The console area's forms: both console main windows, both home pages, and a bare page for every
// navigation page not built yet.
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

void RegisterConsoleForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
