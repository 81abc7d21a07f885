#pragma once
// The application's loop: the Qt event loop, which also drains the desktop's queued messages
// whenever some are waiting, until the program is asked to end.
#include "kit/desktop.h"

class QWidget;

namespace kit::qt {

// Needs a QApplication; returns its exit code.
int RunDesktop(Desktop& desktop);

// Ends the event loop as soon as the widget has been painted for the first time (how long the
// program takes to show its first window is measured this way).
void QuitAfterFirstPaint(QWidget* widget);

}  // namespace kit::qt
