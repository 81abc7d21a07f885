#include "kit/qt/presentation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "kit/qt/control_peer.h"
#include "kit/qt/window_peer.h"

namespace kit::qt {
namespace {

class SyncGuard {
  public:
    explicit SyncGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~SyncGuard() { flag_ = false; }

  private:
    bool& flag_;
};

// Offscreen platforms have no stacking and no pointer grab (and warn on every attempt).
bool HasWindowSystem() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

Presentation::Presentation(Desktop& desktop) : desktop_(desktop), router_(*this), screenArea_(desktop) {
    desktop_.SetObserver(this);
    std::vector<Handle> open = desktop_.Enumerate();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (Window* w = desktop_.Find(*it)) WindowOpened(*w);
    Sync();
}

Presentation::~Presentation() {
    if (desktop_.observer() == this) desktop_.SetObserver(nullptr);
    // Owned windows' widgets are children of their owners' and may go with them: hold them weakly.
    std::vector<QPointer<QWidget>> widgets(retired_.begin(), retired_.end());
    for (auto& [handle, peer] : windows_) widgets.emplace_back(peer->widget());
    windows_.clear();
    for (auto& w : widgets)
        if (w) delete w.data();
}

void Presentation::WindowOpened(Window& window) {
    SyncGuard guard(syncing_);
    QWidget* owner = WindowWidget(window.parent());
    auto peer = std::make_unique<WindowPeer>(*this, router_, window, owner);
    windows_[window.handle()] = std::move(peer);
    for (const auto& control : window.controls()) dirtyControls_[window.handle()].insert(control.name());
    dirtyWindows_.insert(window.handle());
}

void Presentation::WindowDestroyed(Handle handle) {
    auto it = windows_.find(handle);
    if (it == windows_.end()) return;
    bool wasSyncing = syncing_;
    syncing_ = true;
    QWidget* widget = it->second->widget();
    windows_.erase(it);
    // Windows it owns are gone from the model already; their widgets go with this one.
    widget->hide();
    widget->deleteLater();
    retired_.emplace_back(widget);
    syncing_ = wasSyncing;
    dirtyControls_.erase(handle);
    dirtyWindows_.erase(handle);
    shown_.erase(handle);
    if (lastMarked_.window == handle) lastMarked_ = {};
    if (drag_.window == handle) EndDrag();
    std::erase_if(retired_, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void Presentation::WindowChanged(Window& window) {
    dirtyWindows_.insert(window.handle());
}

void Presentation::ControlChanged(Window& window, Control& control) {
    // A handler that fills a list changes one control thousands of times in a row: it is marked
    // once.
    if (lastMarked_.window == window.handle() && lastMarked_.control == &control &&
        lastMarked_.control->name() == lastMarked_.name)
        return;
    dirtyControls_[window.handle()].insert(control.name());
    lastMarked_ = {window.handle(), &control, control.name()};
}

void Presentation::MarkDirty(Handle window, const std::string& control) {
    if (windows_.count(window)) dirtyControls_[window].insert(control);
}

void Presentation::Sync() {
    if (syncing_) return;
    SyncGuard guard(syncing_);
    auto controls = std::move(dirtyControls_);
    auto windows = std::move(dirtyWindows_);
    lastMarked_ = {};
    dirtyControls_.clear();
    dirtyWindows_.clear();
    for (auto& [handle, names] : controls) {
        Window* window = desktop_.Find(handle);
        auto peer = windows_.find(handle);
        if (!window || peer == windows_.end()) continue;
        for (const auto& name : names)
            if (const Control* control = window->Find(name)) peer->second->UpdateControl(*control);
    }
    for (Handle handle : windows) {
        Window* window = desktop_.Find(handle);
        auto peer = windows_.find(handle);
        if (!window || peer == windows_.end()) continue;
        const bool wasShown = peer->second->widget()->isVisible();
        peer->second->UpdateWindow(*window);
        if (!wasShown && peer->second->widget()->isVisible()) shown_.insert(handle);
    }
    Restack();
}

void Presentation::Restack() {
    std::vector<Handle> order = desktop_.Enumerate();
    if (order != appliedOrder_ && HasWindowSystem()) {
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (QWidget* w = WindowWidget(*it); w && w->isVisible()) w->raise();
        appliedOrder_ = order;
    }
    Handle active = desktop_.active();
    if (active != appliedActive_) {
        AskActivation(active);
        appliedActive_ = active;
    }
}

void Presentation::AskActivation(Handle active) {
    unanswered_ = {};
    QWidget* w = WindowWidget(active);
    if (!w || !w->isVisible()) return;
    // A window the window system has active already is not reported again.
    if (QApplication::activeWindow() != w) unanswered_.window = active;
    w->activateWindow();
}

void Presentation::RepaintNow() {
    for (auto& [handle, peer] : windows_) peer->Repaint();
}

// A window shown during a handler stays blank on a window system that draws only exposed windows
// (X11 exposes a window once it has mapped it, as an event): with no event processed until the
// handler returns, a message the handler shows and takes away meanwhile (a dialog that says why it
// closes as it opens) would never be seen. The wait lets the window system's events through, but
// no handler runs: the operator's input stays queued (ExcludeUserInputEvents), and activations,
// close requests and state changes are held and replayed after the hold, when each is checked
// against what the window system holds then.
void Presentation::AwaitShownWindows(int limitMs) {
    if (holding_) return;
    const auto unexposed = [this] {
        std::erase_if(shown_, [this](Handle handle) {
            QWidget* widget = WindowWidget(handle);
            QWindow* window = widget ? widget->windowHandle() : nullptr;
            return !window || !widget->isVisible() || widget->isMinimized() || window->isExposed();
        });
        return !shown_.empty();
    };
    if (unexposed()) {
        holding_ = true;
        QElapsedTimer waited;
        waited.start();
        QTimer wake;  // wakes the wait when the time is up, even when nothing else happens
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        for (qint64 left = limitMs; unexposed() && left > 0; left = limitMs - waited.elapsed()) {
            if (!wake.isActive()) wake.start(static_cast<int>(left));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
        holding_ = false;
    }
    shown_.clear();  // a window not exposed in time is not waited for again
    if (!held_.empty()) QMetaObject::invokeMethod(&replayContext_, [this] { ReplayHeld(); }, Qt::QueuedConnection);
}

void Presentation::HoldEvent(QObject* target, const QEvent& event) {
    std::shared_ptr<QEvent> copy(event.clone());
    Hold([target = QPointer<QObject>(target), copy] {
        if (target) QCoreApplication::sendEvent(target, copy.get());
    });
}

void Presentation::Hold(std::function<void()> report) {
    held_.push_back(std::move(report));
}

void Presentation::ReplayHeld() {
    if (holding_) return;  // the hold under way schedules the replay again when it ends
    std::vector<std::function<void()>> reports = std::move(held_);
    held_.clear();
    for (auto& report : reports) report();
}

QWidget* Presentation::WindowWidget(Handle handle) const {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second->widget();
}

ControlPeer* Presentation::Peer(Handle handle, const std::string& control) const {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second->Peer(control);
}

void Presentation::Operate(Handle window, std::string control, const std::function<void(Desktop&)>& gesture) {
    if (syncing_) return;
    if (holding_) {
        Hold([this, window, control, gesture] { Operate(window, control, gesture); });
        return;
    }
    gesture(desktop_);
    // The peer shows the model again, whatever the widget did on its own (a check box Qt toggled
    // while the model ignored the click, a text the handler rewrote).
    MarkDirty(window, control);
    Sync();
}

void Presentation::OperateWindow(Handle window, const std::function<void(Desktop&)>& gesture) {
    if (syncing_) return;
    if (holding_) {
        Hold([this, window, gesture] { OperateWindow(window, gesture); });
        return;
    }
    gesture(desktop_);
    if (windows_.count(window)) dirtyWindows_.insert(window);
    Sync();
}

// A window system answers a request to activate a window later (X11 once the window is mapped) and
// reports activations of its own meanwhile: of a window being shown, or of the window under a press,
// which X11 activates when the press comes but reports only after the press's handlers have run.
// Such a report, of another window while the program's request is unanswered, is older than the
// request. Following it would take the activation back from the window the model activated since (a
// popup opened by the press would close at once), and the request that Sync then makes would start
// the two windows going back and forth. The model keeps its window instead, and the window system is
// asked once more in case it dropped the request. An operator's press ends the wait: what the window
// system reports after a press is the operator's doing.
void Presentation::WindowSystemActivated(Handle window) {
    if (syncing_) return;
    if (holding_) {
        // Out of date unless the window system still has the window active when it is replayed: the
        // report of what happened instead comes after it.
        Hold([this, window] {
            QWidget* widget = WindowWidget(window);
            if (widget && QApplication::activeWindow() == widget) WindowSystemActivated(window);
        });
        return;
    }
    const Handle asked = unanswered_.window;
    if (asked != 0 && asked != window && asked == desktop_.active()) {
        if (!unanswered_.askedAgain) {
            unanswered_.askedAgain = true;
            if (QWidget* w = WindowWidget(asked); w && w->isVisible()) w->activateWindow();
        }
        return;
    }
    unanswered_ = {};
    OperateWindow(window, [window](Desktop& d) {
        if (d.active() != window) d.Activate(window);
    });
}

void Presentation::WindowSystemDeactivated(Handle window) {
    OperateWindow(window, [window](Desktop& d) {
        // Activation moving to another window of the program is reported by that window; only a
        // loss to the world outside deactivates here. A report replayed after a hold can find a
        // window of the program active again: it is out of date then.
        QWidget* now = QApplication::activeWindow();
        if (now && now->property(kWindowProperty).isValid()) return;
        d.Deactivate(window);
    });
}

void Presentation::OperatorPressed() {
    unanswered_ = {};
}

void Presentation::DragRequested(Window& window) {
    QWidget* widget = WindowWidget(window.handle());
    if (!widget) return;
    // Where the window system places windows itself, it moves this one too; the program cannot
    // follow the place there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
        return;
    }
    Rect r = window.rect();
    drag_ = Drag{window.handle(), pointer_ - QPoint(r.x, r.y)};
    if (HasWindowSystem()) widget->grabMouse();
}

void Presentation::DragTo(QPoint global) {
    if (!drag_.window) return;
    Handle handle = drag_.window;
    QPoint corner = global - drag_.offset;
    if (Window* w = desktop_.Find(handle)) w->MoveTo(corner.x(), corner.y());
    Sync();
}

void Presentation::EndDrag() {
    if (QWidget* w = WindowWidget(drag_.window); w && HasWindowSystem()) w->releaseMouse();
    drag_ = Drag{};
}

}  // namespace kit::qt
