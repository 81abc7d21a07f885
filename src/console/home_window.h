#pragma once
// The home page of each console: six count tiles filled by the service and, on the developer
// page, the downloads of the example client code. The counts request is also how a console
// learns that its login is no longer valid.
#include <string>

#include "core/client_state.h"
#include "kit/form.h"
#include "kit/window.h"

namespace console {

// Registers both home pages under HomeFormName(role).
void RegisterHomeWindows(kit::FormRegistry& forms, core::ClientState& state);

// Asks the service for the counts and shows each in its tile, as the reply gives it (a reply that
// is not a JSON object, or lacks a member, leaves the tile empty). A reply of exactly "-101" or
// "-102" ends the login of the console that holds the page (EndConsoleLogin), closes the page
// from the message queue (a page shown without a console goes too) and gives false.
// Does nothing (true) for a window that is no home page.
bool LoadHomeCounts(kit::Window& home, core::ClientState& state);

// Asks the service for the download address of an example-code template and opens it in the
// browser when the reply gives one ("state" "1") that is an http:// or https:// address.
void RequestSdkTemplate(kit::Window& home, core::ClientState& state, const std::string& code);

}  // namespace console
