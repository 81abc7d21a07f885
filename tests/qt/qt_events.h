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
void LeaveWidget(QWidget* w);

}  // namespace qt_tests
