#include "kit/qt/run_desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kit::qt {
namespace {

class QuitOnPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued: the paint itself runs first.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

}  // namespace

int RunDesktop(Desktop& desktop) {
    if (desktop.quitRequested()) return 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread());
    bool scheduled = false;
    // Each time the loop is about to sleep, queued desktop messages get a posted call that runs
    // them. Inside a running handler (a keychain job's wait) they wait for the handler to return.
    auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [&] {
        if (scheduled) return;
        if (desktop.quitRequested()) {
            scheduled = true;
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
            return;
        }
        if (!desktop.HasPendingEvents() || desktop.InHandler()) return;
        scheduled = true;
        // A posted call wakes the loop whatever dispatcher it runs on.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                scheduled = false;
                if (!desktop.InHandler()) desktop.PumpPendingEvents();
            },
            Qt::QueuedConnection);
    });
    int code = QApplication::exec();
    QObject::disconnect(connection);
    return code;
}

void QuitAfterFirstPaint(QWidget* widget) {
    if (widget) widget->installEventFilter(new QuitOnPaint(widget));
}

}  // namespace kit::qt
