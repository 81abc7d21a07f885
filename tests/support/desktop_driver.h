#pragma once
// Drives windows on a headless desktop the way an operator would: by control name. A name that does
// not exist fails the test loudly; runtime faults the desktop recorded fail it when the driver ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "kit/headless_ports.h"

namespace testing_support {

class DesktopDriver {
  public:
    // On the driver's virtual clock, or on `clock` (a test that shows the windows in real time).
    explicit DesktopDriver(kit::ClockPort* clock = nullptr);
    virtual ~DesktopDriver();

    kit::Desktop& desktop() { return *desktop_; }
    kit::VirtualClock& clock() { return clock_; }  // the desktop's only when no other clock was given
    kit::HeadlessSystem& system() { return system_; }
    kit::FormRegistry& forms() { return desktop_->forms(); }

    kit::Handle Open(const std::string& form, kit::Handle parent = 0);
    bool IsOpen(kit::Handle window) { return desktop_->Find(window) != nullptr; }
    // The topmost living window whose title contains `text` / of the form `form`; 0 when none.
    kit::Handle WindowTitled(const std::string& text);
    kit::Handle WindowOfForm(const std::string& form);
    int CountOfForm(const std::string& form);
    kit::Window& Win(kit::Handle window);  // fails the test when the window is gone

    // Gestures. Each ends by running what the gesture queued, as the event loop would.
    void Type(kit::Handle w, const std::string& control, const std::string& text);
    void Click(kit::Handle w, const std::string& control);
    void RightClick(kit::Handle w, const std::string& control);
    void Press(kit::Handle w, const std::string& control);
    void PressKey(kit::Handle w, const std::string& control, int key);
    void Focus(kit::Handle w, const std::string& control);
    void Hover(kit::Handle w, const std::string& control);
    void Leave(kit::Handle w, const std::string& control);
    void Select(kit::Handle w, const std::string& control, int position);
    void ClickCell(kit::Handle w, const std::string& control, int row, int column);
    void CopyCell(kit::Handle w, const std::string& control, int row, int column);
    void CheckRow(kit::Handle w, const std::string& control, int row, bool checked = true);
    void Pump() { desktop_->PumpPendingEvents(); }
    // Runs queued messages until none is left (bounded), as the event loop does between gestures.
    void Drain();

    // Reading.
    bool HasControl(kit::Handle w, const std::string& control);
    kit::Control& Ctl(kit::Handle w, const std::string& control);  // fails the test when missing
    std::string Text(kit::Handle w, const std::string& control) { return Ctl(w, control).text(); }
    std::vector<std::vector<std::string>> Rows(kit::Handle w, const std::string& list);

    // Toasts shown so far, and the last one's text ("" when none).
    const std::vector<kit::ToastRecord>& Toasts() { return desktop_->toasts(); }
    std::string LastToast();
    std::vector<std::string> ToastTexts();
    void ClearToasts() { desktop_->ClearToasts(); }

    // The system side.
    const std::string& Clipboard() { return system_.clipboard; }
    const std::vector<std::string>& OpenedAddresses() { return system_.openedAddresses; }
    const std::vector<kit::FileDialogRequest>& FileDialogs() { return system_.fileDialogs; }
    void AnswerNextFileDialog(std::optional<std::string> path) { system_.fileDialogAnswers.push_back(path); }

    // Faults recorded by the desktop; the destructor fails the test on any left unchecked.
    std::vector<std::string> TakeFaults();

  private:
    kit::VirtualClock clock_;
    kit::HeadlessSystem system_;
    std::unique_ptr<kit::Desktop> desktop_;
    kit::Form placeholderForm_{"(closed window)", "", 0, 0};
    std::unique_ptr<kit::Window> placeholder_;
};

}  // namespace testing_support
