#pragma once
// The application's loop: the Qt event loop, which also drains the desktop's queued messages
// whenever some are waiting, until the program is asked to end.
#include "kit/desktop.h"

namespace kit::qt {

// Needs a QApplication; returns its exit code.
int RunDesktop(Desktop& desktop);

}  // namespace kit::qt
