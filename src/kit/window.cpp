/*
 * Holds the state of one open window and reports each change to its desktop. Every setter updates
 * the state, bumps the revision and, while the window is alive, calls the desktop's change hook
 * before any moved or focus events are dispatched. The window observes its own copies of the
 * form's controls, so edits to them take the same path.
 */
#include "kit/window.h"

#include "kit/desktop.h"

namespace kit {

Window::Window(Desktop& desktop, const Form& form, Handle handle, Handle parent)
    : desktop_(&desktop),
      form_(&form),
      handle_(handle),
      parent_(parent),
      title_(form.title()),
      controls_(form.controls()) {
    rect_ = {0, 0, form.width(), form.height()};
    for (auto& c : controls_) c.SetObserver(this);
}

void Window::ControlChanged(Control& control) {
    ++revision_;
    // The revision keeps counting after the window is destroyed; only a live window notifies its
    // desktop.
    if (alive_) desktop_->ControlChanged(*this, control);
}

void Window::WindowChanged() {
    ++revision_;
    if (alive_) desktop_->WindowChanged(*this);
}

void Window::SetTitle(std::string title) {
    title_ = std::move(title);
    WindowChanged();
}

void Window::MoveTo(int x, int y) {
    SetRect({x, y, rect_.w, rect_.h});
}

void Window::SetRect(Rect r) {
    if (!alive_ || r == rect_) return;
    // A pure resize notifies the desktop but raises no moved event: {10,10,200,100} to
    // {10,10,300,100} is a change, not a move.
    bool moved = r.x != rect_.x || r.y != rect_.y;
    rect_ = r;
    WindowChanged();
    if (moved) desktop_->Dispatch(handle_, Event{EventKind::Moved});
}

void Window::Show() {
    if (!alive_) return;
    visible_ = true;
    if (state_ == WindowState::Minimised) state_ = WindowState::Normal;
    WindowChanged();
}

void Window::Hide() {
    if (!alive_) return;
    visible_ = false;
    WindowChanged();
    // If the hidden window was the active one, activation passes to the topmost visible window.
    if (desktop_->active() == handle_) desktop_->ActivateTopmostVisible();
}

void Window::SetState(WindowState s) {
    if (!alive_) return;
    state_ = s;
    WindowChanged();
}

Control* Window::Find(const std::string& name) {
    for (auto& c : controls_)
        if (c.name() == name) return &c;
    return nullptr;
}

bool Window::Has(const std::string& name) const {
    for (const auto& c : controls_)
        if (c.name() == name) return true;
    return false;
}

Control& Window::operator[](const std::string& name) {
    if (Control* c = Find(name)) return *c;
    desktop_->Fault(form_->name() + " has no control \"" + name + "\"");
    missing_ = Control();
    return missing_;
}

void Window::ReportStateClash(const char* newType) {
    desktop_->Fault(form_->name() + ": its window data of type " + stateType_.name() + " was replaced by " +
                    newType);
}

int Window::ChildCount(const std::string& name) const {
    int count = 0;
    for (const auto& c : controls_)
        if (c.parent() == name) ++count;
    return count;
}

bool Window::ShownOnScreen(const std::string& name) const {
    std::string current = name;
    // Walks up the parent chain and stops when a control is missing or hidden. The guard ends a
    // loop of parents after 64 steps, which counts as shown.
    for (int guard = 0; guard < 64 && !current.empty(); ++guard) {
        const Control* found = nullptr;
        for (const auto& c : controls_)
            if (c.name() == current) found = &c;
        if (!found || !found->visible()) return false;
        current = found->parent();
    }
    return true;
}

void Window::SetFocus(const std::string& name) {
    if (!alive_ || name == focus_) return;
    std::string old = focus_;
    focus_ = name;
    WindowChanged();
    if (!old.empty()) desktop_->Dispatch(handle_, Event{EventKind::FocusOut, old});
    // Checked again because a focus-out handler may have destroyed the window or moved the focus;
    // in that case no focus-in event is raised.
    if (!name.empty() && alive_ && focus_ == name)
        desktop_->Dispatch(handle_, Event{EventKind::FocusIn, name});
}

void Window::Destroy() {
    desktop_->Destroy(handle_);
}

void Window::PostClose() {
    desktop_->Post(handle_, Desktop::kMessageClose);
}

void Window::BeginDrag() {
    if (alive_ && desktop_->observer()) desktop_->observer()->DragRequested(*this);
}

}  // namespace kit
