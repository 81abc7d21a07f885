#pragma once
// The desktop owns every window of the program, in Z order, with the message queue and the clock.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/ports.h"
#include "kit/window.h"

namespace kit {

// A presentation follows the model through this interface.
class DesktopObserver {
  public:
    virtual ~DesktopObserver() = default;
    virtual void WindowOpened(Window& window) = 0;
    virtual void WindowDestroyed(Handle handle) = 0;
    // Title, place, visibility, state or Z order of a window changed.
    virtual void WindowChanged(Window& window) = 0;
    virtual void ControlChanged(Window& window, Control& control) = 0;
    // The screen may be drawn now: a handler returned, a pause began, or the queue was pumped.
    virtual void Sync() = 0;
    virtual void DragRequested(Window& window) = 0;
};

// A toast shown on a window, with how long it held the handler that showed it.
struct ToastRecord {
    Handle window = 0;
    std::string title;  // of the window at that moment
    std::string text;
    std::int64_t heldMs = 0;
};

class Desktop {
  public:
    Desktop(ClockPort& clock, SystemPorts& system);
    ~Desktop();

    FormRegistry& forms() { return forms_; }
    ClockPort& clock() { return clock_; }
    SystemPorts& system() { return system_; }
    void SetObserver(DesktopObserver* observer) { observer_ = observer; }
    DesktopObserver* observer() const { return observer_; }
    // The part of the screen windows stand on (the primary screen less its task bars); a window
    // whose form gives no place opens centred on it.
    void SetScreenArea(Rect area) { screenArea_ = area; }
    Rect screenArea() const { return screenArea_; }

    // Opens a window of a registered form, on top and active, and runs its created handler. The
    // handle is returned even when the created handler destroyed the window (it then names nothing);
    // an unknown form gives 0 and a recorded fault.
    Handle Open(const std::string& formName, Handle parent = 0);
    // Destroys a window and the windows it owns; idempotent, safe from the window's own handlers.
    void Destroy(Handle handle);
    Window* Find(Handle handle);
    // The living top-level windows, topmost first.
    std::vector<Handle> Enumerate() const;
    void Raise(Handle handle);
    void Activate(Handle handle);
    // The window lost the activation to something outside the program: no window of the desktop is
    // active any more, and the window's deactivated event runs (a popup closes itself on it).
    void Deactivate(Handle handle);
    Handle active() const { return active_; }

    // Posted messages.
    static constexpr int kMessageClose = 16;
    void Post(Handle handle, int message, std::int64_t wParam = 0, std::int64_t lParam = 0);
    void PostTask(std::function<void()> task);
    // Runs the messages that are queued now, once, in the order they were posted. A message that
    // pumps the queue itself runs the older messages still waiting before those it posted.
    void PumpPendingEvents();
    bool HasPendingEvents() const { return !queue_.empty(); }

    // The clock, through its port.
    void PauseMs(int ms);
    void WaitPumping(int ms);
    std::int64_t NowMs() { return clock_.NowMs(); }

    // Runs the handler bound to (control, event) of a window, if any.
    void Dispatch(Handle handle, const Event& event);
    // True while any handler is running.
    bool InHandler() const { return depth_ > 0; }

    // The end of the program: asked once, carried out by the application's loop.
    void Quit();
    bool quitRequested() const { return quit_; }

    void RecordToast(ToastRecord toast) { toasts_.push_back(std::move(toast)); }
    const std::vector<ToastRecord>& toasts() const { return toasts_; }
    void ClearToasts() { toasts_.clear(); }

    // Faults found at run time (a control name a form lacks, an unknown form, a handler that threw).
    void Fault(std::string what) { faults_.push_back(std::move(what)); }
    const std::vector<std::string>& faults() const { return faults_; }
    void ClearFaults() { faults_.clear(); }

  private:
    friend class Window;
    struct Message {
        std::uint64_t serial = 0;  // the order of posting
        Handle window = 0;
        int message = 0;
        std::int64_t wParam = 0, lParam = 0;
        std::function<void()> task;
    };
    void WindowChanged(Window& window);
    void ControlChanged(Window& window, Control& control);
    void Unstack(Handle handle);
    void ActivateTopmostVisible();
    void Reap();
    void Synced();

    ClockPort& clock_;
    SystemPorts& system_;
    DesktopObserver* observer_ = nullptr;
    FormRegistry forms_;
    std::map<Handle, std::unique_ptr<Window>> windows_;
    std::vector<std::unique_ptr<Window>> dead_;
    std::vector<Handle> zOrder_;  // bottom first
    Handle nextHandle_ = 0x10010;
    Handle active_ = 0;
    std::deque<Message> queue_;
    std::uint64_t nextSerial_ = 0;
    int depth_ = 0;
    bool quit_ = false;
    Rect screenArea_{0, 0, 1920, 1080};
    std::vector<ToastRecord> toasts_;
    std::vector<std::string> faults_;
};

}  // namespace kit
