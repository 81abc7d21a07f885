#pragma once
// The operator's gestures as Qt events sent straight to widgets (no window system involved).
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace qt_tests {

void PressMouse(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void ReleaseMouse(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// A move with the left button held, to a point on the screen.
void MoveMouseTo(QWidget* w, QPoint global);
void DoubleClickMouse(QWidget* w, QPoint at);
// Press and release in the middle of the widget.
void ClickMouse(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
void TypeKeys(QWidget* w, const QString& text);
void PressKey(QWidget* w, int key);
void EnterWidget(QWidget* w);

// A press and a release in the middle of a widget as an X server delivers them: to the top-level
// window, which hands them to the widget under the pointer. A press in a window that the window
// system does not have active makes it activate that window, and the activation is reported only
// after the press has been handled (when the queued events are next processed).
void PressInWindow(QWidget* w);
void ReleaseInWindow(QWidget* w);
// Processes what the window system queued (activations, exposures, deferred deletions).
void ProcessQueuedEvents();
void LeaveWidget(QWidget* w);

}  // namespace qt_tests
