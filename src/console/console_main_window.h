#pragma once
// The console main windows (developer and agent): title bar, navigation column and the page on
// show beside it.
#include "core/client_state.h"
#include "kit/desktop.h"
#include "kit/form.h"

namespace console {

// Registers both console main windows under ConsoleFormName(role).
void RegisterConsoleMainWindows(kit::FormRegistry& forms, core::ClientState& state);

// Ends the login of a console: the console stops changing its pages at once; once the handlers
// on the stack have returned it is destroyed (its pages and dialogs with it) and the login window
// is shown again. Safe to call more than once and from inside the console's own created handler.
// A handle that names no console window only brings back the login window.
void EndConsoleLogin(kit::Desktop& desktop, kit::Handle console);

// Whether the console's login has ended (or the handle names no living console).
bool ConsoleLoginEnded(kit::Desktop& desktop, kit::Handle console);

}  // namespace console
