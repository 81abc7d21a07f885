#pragma once
// One open window: an instance of a form with its own controls, place, title and state.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/control.h"
#include "kit/form.h"
#include "kit/types.h"

namespace kit {

class Desktop;

class Window : private ControlObserver {
  public:
    Window(Desktop& desktop, const Form& form, Handle handle, Handle parent);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Handle handle() const { return handle_; }
    Handle parent() const { return parent_; }
    const Form& form() const { return *form_; }
    Desktop& desktop() const { return *desktop_; }
    // False once the window has been destroyed; a handler that destroyed its own window checks this
    // and stops. A dead window's controls can still be read and written harmlessly until the handlers
    // on the stack have returned.
    bool alive() const { return alive_; }

    const std::string& title() const { return title_; }
    void SetTitle(std::string title);

    // Place on the screen.
    Rect rect() const { return rect_; }
    // Moves (and sizes) the window; raises its moved event when the place changed.
    void MoveTo(int x, int y);
    void SetRect(Rect r);

    bool visible() const { return visible_; }
    void Show();
    void Hide();
    WindowState state() const { return state_; }
    void SetState(WindowState s);

    // Controls by name. A name the form does not have gives a detached stand-in control and is
    // recorded as a fault on the desktop (tests fail on it); it never crashes.
    Control& operator[](const std::string& name);
    Control* Find(const std::string& name);
    bool Has(const std::string& name) const;
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }
    // How many controls lie directly in the group box `name`.
    int ChildCount(const std::string& name) const;
    // Whether the control and every group box it lies in are visible.
    bool ShownOnScreen(const std::string& name) const;

    // The control that has the keyboard focus ("" none); changing it raises focus out and in.
    const std::string& focus() const { return focus_; }
    void SetFocus(const std::string& name);

    // Closes and destroys the window now (idempotent).
    void Destroy();
    // Queues a close message; the window is destroyed when the queue reaches it.
    void PostClose();
    // Lets the operator drag the window by the pointer, as a title bar would.
    void BeginDrag();

    // Per-window data of the window's handlers (a pending operation, a kept record number ...),
    // created on first use and dropped with the window. A window has one such record: asking for it
    // with another type than it holds replaces it, and is recorded as a fault on the desktop, since
    // two users of one window's data would silently wipe each other's.
    template <class T>
    T& State() {
        if (!data_ || stateType_ != std::type_index(typeid(T))) {
            if (data_) ReportStateClash(typeid(T).name());
            data_ = std::make_shared<T>();
            stateType_ = std::type_index(typeid(T));
        }
        return *static_cast<T*>(data_.get());
    }
    // The window's data when it is of type T; null otherwise (nothing is created or replaced), so a
    // window can ask another window for its data without disturbing it.
    template <class T>
    T* StateIf() {
        return data_ && stateType_ == std::type_index(typeid(T)) ? static_cast<T*>(data_.get()) : nullptr;
    }

    std::uint64_t revision() const { return revision_; }

  private:
    friend class Desktop;
    void ControlChanged(Control& control) override;
    void WindowChanged();
    void ReportStateClash(const char* newType);

    Desktop* desktop_;
    const Form* form_;
    Handle handle_;
    Handle parent_;
    bool alive_ = true;
    bool destroying_ = false;
    std::string title_;
    Rect rect_;
    bool visible_ = true;
    WindowState state_ = WindowState::Normal;
    std::vector<Control> controls_;
    Control missing_;
    std::string focus_;
    std::shared_ptr<void> data_;
    std::type_index stateType_ = std::type_index(typeid(void));
    std::uint64_t revision_ = 0;
};

}  // namespace kit
