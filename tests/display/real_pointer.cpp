/*
 * Each call runs one xdotool command through the shell with its output discarded, and reports true
 * only when the command exits with status zero.
 */
#include "real_pointer.h"

#include <cstdlib>
#include <string>

namespace display_tests {
namespace {

bool Run(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

bool MovePointerTo(QPoint global) {
    return Run("mousemove " + std::to_string(global.x()) + " " + std::to_string(global.y()));
}

bool PressButton() {
    return Run("mousedown 1");
}

bool ReleaseButton() {
    return Run("mouseup 1");
}

bool FocusWindow(unsigned long windowId) {
    return Run("windowfocus " + std::to_string(windowId));
}

}  // namespace display_tests
