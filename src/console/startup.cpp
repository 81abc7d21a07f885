/*
 * Runs the core start-up on the shared state, then opens the login window and returns its handle.
 */
#include "console/startup.h"

#include "console/form_names.h"

namespace console {

kit::Handle StartUp(kit::Desktop& desktop, core::ClientState& state, const core::Settings& settings,
                    const std::filesystem::path& programDir) {
    core::StartUpCore(state, settings, programDir);
    return desktop.Open(kLoginWindow);
}

}  // namespace console
