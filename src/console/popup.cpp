/*
 * Places each drop-down popup just under its console's title bar, records it as the current popup,
 * gives it the focus, and binds its focus loss to destroying it.
 */
#include "console/popup.h"

#include "kit/desktop.h"

namespace console {

void PlaceAsPopup(kit::Window& popup, core::ClientState& state, int offsetX) {
    kit::Desktop& desktop = popup.desktop();
    if (kit::Window* console = desktop.Find(popup.parent())) {
        popup.MoveTo(console->rect().x + offsetX, console->rect().y + 63);
    }
    state.currentPopup = popup.handle();
    desktop.Activate(popup.handle());
}

void CloseOnFocusLoss(kit::Form& form) {
    form.OnWindow(kit::EventKind::Deactivated,
                  [](kit::Window& popup, const kit::Event&) { popup.Destroy(); });
}

}  // namespace console
