/*
 * Shows a toast through the window's frame state, at the declared toast place or at a given point.
 * Both overloads first require a declared place, and otherwise record a fault on the desktop and
 * show nothing.
 */
#include "ui/frame_toast.h"

#include "kit/desktop.h"
#include "ui/list_page_state.h"
#include "ui/toast.h"

namespace ui {

void Toast(kit::Window& window, const std::string& text) {
    if (text.empty() || !window.alive()) return;
    const FrameState* frame = FrameOf(window);
    if (!frame || !frame->toastAt) {
        window.desktop().Fault(window.form().name() + ": a toast without a toast place (\"" + text + "\")");
        return;
    }
    ShowToast(window, frame->toastAt->x, frame->toastAt->y, text);
}

void Toast(kit::Window& window, const std::string& text, kit::Point at) {
    if (text.empty() || !window.alive()) return;
    const FrameState* frame = FrameOf(window);
    if (!frame || !frame->toastAt) {
        window.desktop().Fault(window.form().name() + ": a toast without a toast place (\"" + text + "\")");
        return;
    }
    // The given point replaces the declared place, but the declared place must still exist.
    ShowToast(window, at.x, at.y, text);
}

}  // namespace ui
