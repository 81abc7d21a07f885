/*
 * Builds Qt mouse, key, enter and leave events and delivers each with QApplication::sendEvent,
 * which is synchronous, so a gesture's handlers have all run by the time its helper returns. Most
 * helpers send straight to the given widget, with coordinates local to it. The window variants
 * instead send to the top-level's QWindow, with the point mapped into the top-level widget, and
 * let Qt route the event to the child under that point. Anything Qt itself queues in reaction
 * (activation, deferred deletion) waits for ProcessQueuedEvents.
 */
#include "qt_events.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace qt_tests {
namespace {

// The reported button is always the left one; `held` tells a press (left held) from a release
// (nothing held). The top-level must already have a native window, since windowHandle() is
// dereferenced through sendEvent.
void SendMouseToWindow(QWidget* w, QEvent::Type type, Qt::MouseButtons held) {
    QWidget* top = w->window();
    const QPoint centre = w->rect().center();
    // Local position is the widget's centre mapped into the top-level widget; global position is
    // the same centre mapped to the screen.
    QMouseEvent event(type, QPointF(w->mapTo(top, centre)), QPointF(w->mapToGlobal(centre)), Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &event);
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

void PressMouse(QWidget* w, QPoint at, Qt::MouseButton button) {
    SendMouse(w, QEvent::MouseButtonPress, at, button, button);
}
void ReleaseMouse(QWidget* w, QPoint at, Qt::MouseButton button) {
    SendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}
void MoveMouseTo(QWidget* w, QPoint global) {
    QPoint at = w->mapFromGlobal(global);
    // Unlike HoverMouse in the button-cell tests, the left button is reported as held, so this is
    // a drag.
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
void DoubleClickMouse(QWidget* w, QPoint at) {
    SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
}

void ClickMouse(QWidget* w, Qt::MouseButton button) {
    QPoint centre = w->rect().center();
    PressMouse(w, centre, button);
    ReleaseMouse(w, centre, button);
}

void TypeKeys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Key code 0 with a one-character text: each character travels only as text, so non-Latin
        // input such as Chinese can be typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The key code is sent without text, for keys such as Tab or Enter.
void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void EnterWidget(QWidget* w) {
    QPointF centre = QPointF(w->rect().center());
    QEnterEvent event(centre, centre, QPointF(w->mapToGlobal(centre)));
    QApplication::sendEvent(w, &event);
}

void PressInWindow(QWidget* w) {
    QWidget* top = w->window();
    // requestActivate only asks the window system; the activation itself arrives later among the
    // queued events, after the press below has been handled.
    if (QApplication::activeWindow() != top) top->windowHandle()->requestActivate();
    SendMouseToWindow(w, QEvent::MouseButtonPress, Qt::LeftButton);
}

void ReleaseInWindow(QWidget* w) {
    SendMouseToWindow(w, QEvent::MouseButtonRelease, Qt::NoButton);
}

void ProcessQueuedEvents() {
    // Each pass can queue further work (an activation can lead to repaints or deleteLater calls),
    // so a few passes let chained events settle. sendPostedEvents delivers the deleteLater
    // requests explicitly, since no event loop is running here.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void LeaveWidget(QWidget* w) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

}  // namespace qt_tests
