#pragma once
// The console's drop-down popups (account, announcements): each stands under the title bar of the
// console that opened it (its parent), records itself as the popup on show, takes the focus, and
// closes as soon as it loses the focus, so that any click elsewhere closes it.
#include "core/client_state.h"
#include "kit/form.h"
#include "kit/window.h"

namespace console {

// Places the popup at (parent's left + offsetX, parent's top + 63), records it in the current-popup
// slot and gives it the focus. The popup's created handler calls it first.
void PlaceAsPopup(kit::Window& popup, core::ClientState& state, int offsetX);

// Binds the popup's focus loss to its close.
void CloseOnFocusLoss(kit::Form& form);

}  // namespace console
