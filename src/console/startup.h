#pragma once
// The client's entry once the platform is up: the login state from the settings, then the login
// window.
#include <filesystem>

#include "core/client_state.h"
#include "kit/desktop.h"

namespace console {

// Fills the login state from the settings and the program's folder and opens the login window
// without parent. Returns the login window.
kit::Handle StartUp(kit::Desktop& desktop, core::ClientState& state, const core::Settings& settings,
                    const std::filesystem::path& programDir);

}  // namespace console
