/*
 * Keeps time in milliseconds since the clock was made, read from the steady clock so that changes
 * to the wall clock do not move it, and waits in two ways. Pause brings an observing Presentation
 * up to date and paints it, then sleeps only what is left of the span without running handlers.
 * WaitPumping instead loops, running the desktop's queued messages and Qt's events, until the
 * deadline passes or a quit is requested.
 */
#include "kit/qt/qt_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

#include "kit/desktop.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

QtClock::QtClock() : start_(SteadyMs()) {}

std::int64_t QtClock::NowMs() {
    return SteadyMs() - start_;
}

void QtClock::Pause(Desktop& desktop, int ms) {
    // The end is fixed before painting, so painting counts toward the pause: for a 100 ms pause
    // where painting takes 30 ms, the sleep is 70 ms.
    const std::int64_t end = NowMs() + ms;
    if (auto* presentation = dynamic_cast<Presentation*>(desktop.observer())) {
        presentation->Sync();
        presentation->AwaitShownWindows(kLongestExposureWaitMs);
        presentation->RepaintNow();
    }
    const std::int64_t left = end - NowMs();
    // If painting ran past the end, there is no sleep at all.
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

void QtClock::WaitPumping(Desktop& desktop, int ms) {
    const std::int64_t deadline = NowMs() + ms;
    // A timer wakes the wait when the time is up, even when nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        desktop.PumpPendingEvents();
        if (DesktopObserver* observer = desktop.observer()) observer->Sync();
        const std::int64_t left = deadline - NowMs();
        if (left <= 0 || desktop.quitRequested()) break;
        // Started once, so its single shot fires at the deadline and ends a blocking wait.
        if (!wake.isActive()) wake.start(static_cast<int>(left));
        // While desktop messages are still queued, the loop must not block waiting for Qt events.
        auto flags = desktop.HasPendingEvents() ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents;
        QCoreApplication::processEvents(flags);
    }
}

}  // namespace kit::qt
