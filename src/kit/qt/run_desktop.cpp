#include "kit/qt/run_desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace kit::qt {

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

}  // namespace kit::qt
