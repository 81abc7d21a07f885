#pragma once
// Ends the event loop as soon as a widget has been painted for the first time: how long a program
// takes to show its first window is measured this way. Header only, with nothing but Qt, so that
// the bare Qt window the console's start-up is compared with ends the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kit::qt {

class QuitOnFirstPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued: the paint itself runs first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

inline void QuitAfterFirstPaint(QWidget* widget) {
    if (widget) widget->installEventFilter(new QuitOnFirstPaint(widget));
}

}  // namespace kit::qt
