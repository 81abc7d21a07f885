#pragma once
// The page of every navigation label that no other work has built yet: a window with the page's
// title, the page size, the page placement and the current-page record, showing only its title.
// It closes on a posted close message like every page.
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

// Registers a bare page for every page of both page tables whose form name is not registered
// yet. A page's own form registered later replaces its bare page (a form registered again under
// the same name replaces the first), so the order of registration does not matter.
void RegisterBarePages(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
