#pragma once
// Shows the window runtime's model as real desktop windows with Qt Widgets, and turns the
// operator's input into model events through kit::input. Every kit window becomes a frameless
// top-level widget; every control gets a peer widget when its window opens. The model marks what
// changes; Sync brings the marked peers and windows up to date. The desktop centres new windows on
// the primary screen's free area, which the presentation keeps it told of.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "kit/qt/input_router.h"
#include "kit/qt/screen_area.h"

class QEvent;
class QWidget;

namespace kit::qt {

class ControlPeer;
class WindowPeer;

class Presentation : public DesktopObserver {
  public:
    // Needs a QApplication; becomes the desktop's observer and shows the windows already open.
    explicit Presentation(Desktop& desktop);
    ~Presentation() override;
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // DesktopObserver
    void WindowOpened(Window& window) override;
    void WindowDestroyed(Handle handle) override;
    void WindowChanged(Window& window) override;
    void ControlChanged(Window& window, Control& control) override;
    void Sync() override;
    void DragRequested(Window& window) override;

    Desktop& desktop() { return desktop_; }
    // The top-level widget of a window, or nothing when the window is not open.
    QWidget* WindowWidget(Handle handle) const;
    // The peer of a control, or nothing.
    ControlPeer* Peer(Handle handle, const std::string& control) const;
    // True while Sync is changing widgets: what widgets report then is not the operator's doing.
    bool syncing() const { return syncing_; }
    // Paints every shown window at once, without running the event loop (pauses use it so that
    // a fading toast is seen while its handler holds the window).
    void RepaintNow();
    // Puts the windows shown since the last call on the screen before the handler that showed them
    // goes on: a window system draws a new window only once it has exposed it, which it reports as
    // an event. Until each such window is exposed (at most `limitMs`), the window system's events
    // are processed with the operator's input left queued, and every report that would run a
    // handler is held back and replayed once the event loop runs outside the hold (see Hold).
    // Returns at once when no window was shown.
    void AwaitShownWindows(int limitMs);
    // True while AwaitShownWindows processes events inside a handler.
    bool holding() const { return holding_; }
    // While holding: an event the operator's input would bring to a window (should the window
    // system deliver one) is kept and delivered again after the hold.
    void HoldEvent(QObject* target, const QEvent& event);

    // An operator gesture on a control: the gesture changes the model and raises its events, then
    // the control's peer is brought back to the model and the screen is synced. Ignored while
    // syncing, so that nothing Sync does comes back as input.
    void Operate(Handle window, std::string control, const std::function<void(Desktop&)>& gesture);
    // The same for a gesture on a window as a whole (activation, closing, minimising).
    void OperateWindow(Handle window, const std::function<void(Desktop&)>& gesture);

    // The window system reports a window active. The model follows, unless the report is older
    // than the program's own request for another window, still unanswered (see presentation.cpp).
    void WindowSystemActivated(Handle window);
    // The window system reports that the window lost the activation.
    void WindowSystemDeactivated(Handle window);
    // A mouse button went down in a window, before any of its widgets has seen the press: what the
    // window system reports from now on is the operator's doing.
    void OperatorPressed();

    // Dragging a window by the pointer, started by the window's own handler (BeginDrag).
    bool dragging() const { return drag_.window != 0; }
    void NotePointer(QPoint global) { pointer_ = global; }
    void DragTo(QPoint global);
    void EndDrag();

  private:
    struct Marked {  // the control marked last, still marked
        Handle window = 0;
        const Control* control = nullptr;
        std::string name;
    };
    // The window the window system was asked to activate and has not reported active yet.
    struct ActivationRequest {
        Handle window = 0;
        bool askedAgain = false;
    };
    void AskActivation(Handle active);
    struct Drag {
        Handle window = 0;
        QPoint offset;  // pointer minus the window's top-left corner
    };
    void MarkDirty(Handle window, const std::string& control);
    void Restack();
    // Keeps a report for after the hold; ReplayHeld runs the reports kept, in order.
    void Hold(std::function<void()> report);
    void ReplayHeld();

    Desktop& desktop_;
    InputRouter router_;
    ScreenAreaFollower screenArea_;
    std::map<Handle, std::unique_ptr<WindowPeer>> windows_;
    std::map<Handle, std::set<std::string>> dirtyControls_;
    std::set<Handle> dirtyWindows_;
    Marked lastMarked_;
    std::vector<Handle> appliedOrder_;
    Handle appliedActive_ = 0;
    bool syncing_ = false;
    std::set<Handle> shown_;  // windows Sync has shown since the last AwaitShownWindows
    bool holding_ = false;
    std::vector<std::function<void()>> held_;
    QObject replayContext_;  // queued replays die with the presentation
    ActivationRequest unanswered_;
    Drag drag_;
    QPoint pointer_;
    std::vector<QPointer<QWidget>> retired_;  // widgets of destroyed windows, deleted later
};

}  // namespace kit::qt
