#include "kit/qt/presentation.h"

#include <QApplication>
#include <QGuiApplication>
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
        if (window && peer != windows_.end()) peer->second->UpdateWindow(*window);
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
    gesture(desktop_);
    // The peer shows the model again, whatever the widget did on its own (a check box Qt toggled
    // while the model ignored the click, a text the handler rewrote).
    MarkDirty(window, control);
    Sync();
}

void Presentation::OperateWindow(Handle window, const std::function<void(Desktop&)>& gesture) {
    if (syncing_) return;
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
