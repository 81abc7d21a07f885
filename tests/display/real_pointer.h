#pragma once
// The operator's mouse on the test's X server: moved and pressed through the server's XTEST
// extension (by xdotool), so that the window system delivers, focuses and activates as it does for
// a real mouse; and the input focus given to a window as a window manager gives it.
#include <QPoint>

namespace display_tests {

bool MovePointerTo(QPoint global);
bool PressButton();    // the left button goes down where the pointer stands
bool ReleaseButton();  // and comes up
// The keyboard's focus moved to a window by the window system's own means (as a window manager does
// for a task bar or a key), without a press in the program.
bool FocusWindow(unsigned long windowId);

}  // namespace display_tests
