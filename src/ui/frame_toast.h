#pragma once
// The one toast call of pages and dialogs built on the frame: the message shows on the window's own
// toast panel at the place its declaration gave, so no handler passes a place by hand.
#include <string>

#include "kit/window.h"

namespace ui {

// Shows `text` (nothing when it is empty) at the window's toast place. A window that is not built
// on the frame, or whose declaration gave no toast place, shows nothing and records a fault.
void Toast(kit::Window& window, const std::string& text);
// The same at another place of the window, for the few windows whose toasts stand in two places
// (a dialog whose copy toast stands apart from its other messages).
void Toast(kit::Window& window, const std::string& text, kit::Point at);

}  // namespace ui
