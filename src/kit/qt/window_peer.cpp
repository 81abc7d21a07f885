#include "kit/qt/window_peer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

#include "kit/qt/colours.h"
#include "kit/qt/input_router.h"
#include "kit/qt/presentation.h"

namespace kit::qt {

TopLevelWidget::TopLevelWidget(Presentation& presentation, Handle handle, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), presentation_(presentation), handle_(handle) {
    setProperty(kWindowProperty, QVariant::fromValue<qlonglong>(handle));
    // The window itself holds the focus until the operator or a handler gives it to a control, so
    // that activating a window never focuses its first edit box behind the model's back.
    setFocusPolicy(Qt::ClickFocus);
}

bool TopLevelWidget::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        // The window system's window exists from the first show on; presses reach it first.
        if (QWindow* window = windowHandle()) window->installEventFilter(this);
    } else if (event->type() == QEvent::WindowActivate) {
        presentation_.WindowSystemActivated(handle_);
    } else if (event->type() == QEvent::WindowDeactivate) {
        presentation_.WindowSystemDeactivated(handle_);
    }
    return QWidget::event(event);
}

bool TopLevelWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == windowHandle())
        presentation_.OperatorPressed();
    return QWidget::eventFilter(watched, event);
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
    // The model decides: a close request from the window system destroys the kit window, whose
    // destruction then removes this widget.
    event->ignore();
    if (presentation_.syncing()) return;
    Handle h = handle_;
    presentation_.OperateWindow(h, [h](Desktop& d) { d.Destroy(h); });
}

void TopLevelWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    Handle h = handle_;
    bool minimised = isMinimized();
    presentation_.OperateWindow(h, [h, minimised](Desktop& d) {
        Window* w = d.Find(h);
        if (!w) return;
        if (minimised && w->state() != WindowState::Minimised) w->SetState(WindowState::Minimised);
        if (!minimised && w->state() == WindowState::Minimised) w->SetState(WindowState::Normal);
    });
}

WindowPeer::WindowPeer(Presentation& presentation, InputRouter& router, Window& window, QWidget* owner)
    : presentation_(presentation),
      router_(router),
      handle_(window.handle()),
      widget_(new TopLevelWidget(presentation, window.handle(), owner)) {
    widget_->setObjectName(QString::fromStdString(window.form().name()));
    widget_->installEventFilter(&router_);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(window.form().background()));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
    for (const auto& control : window.controls()) Ensure(window, control.name(), 0);
    // Siblings stack in the order of the form's table: later controls lie on top.
    for (const auto& control : window.controls())
        if (QWidget* w = peers_.at(control.name())->widget()) w->raise();
}

WindowPeer::~WindowPeer() {
    // The widgets outlive this peer until the event loop deletes them: make them mute.
    for (auto& [name, peer] : peers_) {
        if (QObject* o = peer->object()) {
            o->blockSignals(true);
            o->removeEventFilter(&router_);
        }
    }
    widget_->removeEventFilter(&router_);
}

ControlPeer* WindowPeer::Peer(const std::string& name) const {
    auto it = peers_.find(name);
    return it == peers_.end() ? nullptr : it->second.get();
}

ControlPeer& WindowPeer::Ensure(const Window& window, const std::string& name, int depth) {
    if (auto it = peers_.find(name); it != peers_.end()) return *it->second;
    const Control* control = nullptr;
    for (const auto& c : window.controls())
        if (c.name() == name) control = &c;
    QWidget* parent = widget_;
    // Parents first; a missing parent or a loop of parents leaves the control on the window.
    if (!control->parent().empty() && control->parent() != name && depth < 32 &&
        window.Has(control->parent())) {
        if (QWidget* w = Ensure(window, control->parent(), depth + 1).widget()) parent = w;
    }
    if (auto it = peers_.find(name); it != peers_.end()) return *it->second;  // made by a parent loop
    auto& slot = peers_[name];
    slot = Create(*control, parent);
    return *slot;
}

std::unique_ptr<ControlPeer> WindowPeer::Create(const Control& control, QWidget* parent) {
    PeerSite site{&presentation_, handle_, control.name(), control.kind(), parent};
    auto peer = MakePeer(site, control);
    if (QWidget* w = peer->widget()) {
        w->installEventFilter(&router_);
        // Placed before it is shown: a widget shown without a size of its own is first sized to
        // its contents, work that its place would undo at once.
        Place(w, control.rect());
        w->show();  // shown with its window; Update hides it when the control is hidden
    }
    return peer;
}

QWidget* WindowPeer::ParentWidgetFor(const Control& control) const {
    if (control.parent().empty() || control.parent() == control.name()) return widget_;
    ControlPeer* parent = Peer(control.parent());
    QWidget* w = parent ? parent->widget() : nullptr;
    // A parent that lies (directly or not) in this control would make a loop.
    ControlPeer* self = Peer(control.name());
    for (QWidget* up = w; up && self && self->widget(); up = up->parentWidget())
        if (up == self->widget()) return widget_;
    return w ? w : widget_;
}

void WindowPeer::UpdateControl(const Control& control) {
    auto it = peers_.find(control.name());
    if (it == peers_.end()) return;
    if (!it->second->Fits(control)) {
        QWidget* parent = it->second->widget() ? it->second->widget()->parentWidget() : widget_;
        if (QWidget* old = it->second->widget()) {
            old->blockSignals(true);
            old->removeEventFilter(&router_);
            old->hide();
            old->deleteLater();
        }
        it->second = Create(control, parent);
    }
    ControlPeer& peer = *it->second;
    if (QWidget* w = peer.widget()) {
        QWidget* parent = ParentWidgetFor(control);
        if (w->parentWidget() != parent) {
            w->setParent(parent);
            w->show();
        }
    }
    peer.Update(control);
}

void WindowPeer::UpdateWindow(const Window& window) {
    const QString title = QString::fromStdString(window.title());
    if (widget_->windowTitle() != title) widget_->setWindowTitle(title);
    const QString accessible = title.isEmpty() ? QString::fromStdString(window.form().name()) : title;
    if (widget_->accessibleName() != accessible) widget_->setAccessibleName(accessible);

    const Rect r = window.rect();
    const QRect wanted(r.x, r.y, std::max(1, r.w), std::max(1, r.h));
    if (widget_->geometry() != wanted) widget_->setGeometry(wanted);

    if (!window.visible()) {
        if (widget_->isVisible()) widget_->hide();
    } else if (window.state() == WindowState::Minimised) {
        if (!widget_->isMinimized()) widget_->showMinimized();
    } else {
        if (widget_->isMinimized() || !widget_->isVisible()) widget_->showNormal();
        if (window.state() == WindowState::Maximised && !widget_->isMaximized()) widget_->showMaximized();
    }

    if (window.focus() != appliedFocus_) {
        appliedFocus_ = window.focus();
        ControlPeer* peer = Peer(window.focus());
        QWidget* target = peer && peer->widget() ? peer->widget() : widget_;
        if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
    }
}

void WindowPeer::Repaint() {
    if (widget_->isVisible()) widget_->repaint();
}

}  // namespace kit::qt
