/*
 * Keeps the program's windows by handle along with a bottom-first Z order list, the active handle
 * and a queue of posted messages and tasks, and runs form handlers through Dispatch. depth_ counts
 * nested handler, destroy and pump frames. A window destroyed inside such a frame moves to dead_
 * and is freed only when depth_ returns to zero, so a Window reference held by a running handler
 * stays valid. At that same point the observer is told it may draw. Find hides any window whose
 * alive_ flag was cleared.
 */
#include "kit/desktop.h"

#include <algorithm>
#include <exception>

namespace kit {

Desktop::Desktop(ClockPort& clock, SystemPorts& system) : clock_(clock), system_(system) {}

Desktop::~Desktop() {
    observer_ = nullptr;
    // Clearing alive_ makes Find return nullptr for every window while the members are torn down.
    for (auto& [handle, window] : windows_) window->alive_ = false;
}

Handle Desktop::Open(const std::string& formName, Handle parent) {
    const Form* form = forms_.Find(formName);
    if (!form) {
        Fault("no form is registered as \"" + formName + "\"");
        return 0;
    }
    Handle handle = nextHandle_;
    // Handles advance by two, so the second window gets the first handle plus 2.
    nextHandle_ += 2;
    // A parent that names no living window becomes 0, so the window has no owner.
    auto window = std::make_unique<Window>(*this, *form, handle, Find(parent) ? parent : 0);
    Window& ref = *window;
    if (form->place())
        ref.rect_ = {form->place()->x, form->place()->y, form->width(), form->height()};
    else
        ref.rect_ = {screenArea_.x + (screenArea_.w - form->width()) / 2,
                     screenArea_.y + (screenArea_.h - form->height()) / 2, form->width(), form->height()};
    windows_[handle] = std::move(window);
    zOrder_.push_back(handle);
    if (observer_) observer_->WindowOpened(ref);
    Activate(handle);
    // Activate runs an activated handler that may already have destroyed the window.
    if (Find(handle)) Dispatch(handle, Event{EventKind::Created});
    return handle;
}

Window* Desktop::Find(Handle handle) {
    auto it = windows_.find(handle);
    if (it == windows_.end() || !it->second->alive_) return nullptr;
    return it->second.get();
}

void Desktop::Destroy(Handle handle) {
    Window* window = Find(handle);
    // destroying_ stops re-entry when the window's own destroyed handler or an owned window calls
    // Destroy again.
    if (!window || window->destroying_) return;
    window->destroying_ = true;
    // Windows it owns go first, as owned windows do.
    std::vector<Handle> owned;
    // Owned handles are collected first because each recursive Destroy erases from windows_.
    for (auto& [h, w] : windows_)
        if (w->alive_ && w->parent_ == handle) owned.push_back(h);
    for (Handle h : owned) Destroy(h);

    // Raising depth_ keeps any nested Reap from freeing this window while `window` is still used
    // below.
    ++depth_;
    Dispatch(handle, Event{EventKind::Destroyed});
    --depth_;
    window->alive_ = false;
    Unstack(handle);
    if (observer_) observer_->WindowDestroyed(handle);
    if (active_ == handle) {
        active_ = 0;
        ActivateTopmostVisible();
    }
    auto it = windows_.find(handle);
    // The window is parked rather than freed, because a caller further up the stack may still hold
    // it.
    dead_.push_back(std::move(it->second));
    windows_.erase(it);
    if (depth_ == 0) Reap();
}

void Desktop::Unstack(Handle handle) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), handle), zOrder_.end());
}

std::vector<Handle> Desktop::Enumerate() const {
    // Reversing the bottom-first list gives topmost first.
    return {zOrder_.rbegin(), zOrder_.rend()};
}

void Desktop::Raise(Handle handle) {
    if (!Find(handle)) return;
    Unstack(handle);
    zOrder_.push_back(handle);
    // Owned windows always stand above their owner: they come up with it, in their own order.
    std::vector<Handle> owned;
    for (Handle h : zOrder_)
        if (h != handle && windows_.at(h)->parent_ == handle) owned.push_back(h);
    // Raising each owned window after its owner puts them all above it, in their previous relative
    // order.
    for (Handle h : owned) Raise(h);
    if (observer_) observer_->WindowChanged(*Find(handle));
}

void Desktop::Activate(Handle handle) {
    Window* window = Find(handle);
    if (!window || !window->visible_) return;
    Raise(handle);
    // The window is raised even when it is already active.
    if (active_ == handle) return;
    Handle previous = active_;
    active_ = handle;
    if (Find(previous)) Dispatch(previous, Event{EventKind::Deactivated});
    // The deactivated handler may have destroyed this window or activated another, so activation
    // is checked again.
    if (Find(handle) && active_ == handle) Dispatch(handle, Event{EventKind::Activated});
}

void Desktop::Deactivate(Handle handle) {
    if (active_ != handle || !Find(handle)) return;
    active_ = 0;
    Dispatch(handle, Event{EventKind::Deactivated});
}

void Desktop::ActivateTopmostVisible() {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        Window* w = Find(*it);
        if (w && w->visible_ && *it != active_) {
            Activate(*it);
            return;
        }
    }
}

void Desktop::Post(Handle handle, int message, std::int64_t wParam, std::int64_t lParam) {
    queue_.push_back(Message{nextSerial_++, handle, message, wParam, lParam, {}});
}

void Desktop::PostTask(std::function<void()> task) {
    queue_.push_back(Message{nextSerial_++, 0, 0, 0, 0, std::move(task)});
}

void Desktop::PumpPendingEvents() {
    // Only what is queued now; what these messages post waits for the next pump.
    const std::uint64_t end = nextSerial_;
    ++depth_;
    while (!queue_.empty() && queue_.front().serial < end) {
        Message m = std::move(queue_.front());
        queue_.pop_front();
        if (m.task) {
            try {
                m.task();
            } catch (const std::exception& e) {
                Fault(std::string("a queued task threw: ") + e.what());
            }
        } else if (m.message == kMessageClose) {
            Destroy(m.window);
        }
    }
    --depth_;
    if (depth_ == 0) {
        Reap();
        Synced();
    }
}

void Desktop::PauseMs(int ms) {
    // The observer may draw before the clock pauses, so the screen shows the current state.
    if (observer_) observer_->Sync();
    clock_.Pause(*this, std::max(0, ms));
}

void Desktop::WaitPumping(int ms) {
    clock_.WaitPumping(*this, std::max(0, ms));
}

void Desktop::Dispatch(Handle handle, const Event& event) {
    Window* window = Find(handle);
    if (!window) return;
    const Handler* handler = window->form().FindHandler(event.control, event.kind);
    if (!handler) return;
    ++depth_;
    try {
        (*handler)(*window, event);
    } catch (const std::exception& e) {
        Fault(window->form().name() + ": a handler threw: " + e.what());
    } catch (...) {
        Fault(window->form().name() + ": a handler threw");
    }
    --depth_;
    // Only the outermost frame frees dead windows and tells the observer to draw.
    if (depth_ == 0) {
        Reap();
        Synced();
    }
}

void Desktop::Quit() {
    // Later calls return at once, so system_.Quit runs a single time.
    if (quit_) return;
    quit_ = true;
    system_.Quit();
}

void Desktop::WindowChanged(Window& window) {
    if (observer_) observer_->WindowChanged(window);
}

void Desktop::ControlChanged(Window& window, Control& control) {
    if (observer_) observer_->ControlChanged(window, control);
}

void Desktop::Reap() {
    dead_.clear();
}

void Desktop::Synced() {
    if (observer_) observer_->Sync();
}

}  // namespace kit
