/*
 * Places a page over its main window and records it as the console's current page in the client
 * state.
 */
#include "ui/page_placement.h"

#include "kit/desktop.h"
#include "ui/window_finder.h"

namespace ui {

void PlacePage(kit::Window& page, core::ClientState& state) {
    kit::Desktop& desktop = page.desktop();
    // Without a found parent window the page is not moved, but it is still recorded as current.
    if (kit::Window* main = desktop.Find(page.parent())) {
        MoveWindowTo(desktop, page.handle(), main->rect().y + kPageOffsetTop,
                     main->rect().x + kPageOffsetLeft);
    }
    state.currentPage = page.handle();
}

}  // namespace ui
