#pragma once
// The navigation column of a console main window as form data: the column, its groups with their
// name, state and icon, the page labels, the foot text, and the handlers that make it an accordion.
#include "console/console_main_window_variant.h"
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

inline constexpr const char* kNavColumn = "分组框EX1";
inline constexpr const char* kNavFootLabel = "标签_LOGO文字";

// Adds the column inside `parent` with its controls and handlers to the console's form.
void AddNavigationColumn(kit::Form& form, const std::string& parent, const ConsoleVariant& variant,
                         core::ClientState& state);

}  // namespace console
