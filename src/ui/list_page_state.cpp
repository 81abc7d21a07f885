/*
 * Frame creates the window's FrameState on first use; FrameOf only looks.
 */
#include "ui/list_page_state.h"

namespace ui {

FrameState& Frame(kit::Window& window) {
    return window.State<FrameState>();
}

FrameState* FrameOf(kit::Window& window) {
    return window.StateIf<FrameState>();
}

}  // namespace ui
