/*
 * Wraps a headless desktop for tests. The driver owns the clock, the headless system and the
 * desktop built on them, finds windows by title or form, and follows each operator gesture with
 * Drain so queued events settle before the test reads controls. A lookup of a missing window or
 * control reports a test failure but still returns a usable object, so the test keeps running and
 * reports every problem. Faults the desktop records become failures in the destructor unless
 * TakeFaults took them first.
 */
#include "support/desktop_driver.h"

#include <gtest/gtest.h>

#include "kit/operator_input.h"

namespace testing_support {

// clock_ and system_ are declared before desktop_, so they already exist when the desktop is built
// on them; when a clock is given, the desktop does not use clock_.
DesktopDriver::DesktopDriver(kit::ClockPort* clock)
    : desktop_(std::make_unique<kit::Desktop>(clock ? *clock : clock_, system_)) {}

DesktopDriver::~DesktopDriver() {
    for (const auto& fault : desktop_->faults()) ADD_FAILURE() << "desktop fault: " << fault;
}

// Copies the faults, then clears them, so the destructor no longer reports these.
std::vector<std::string> DesktopDriver::TakeFaults() {
    auto faults = desktop_->faults();
    desktop_->ClearFaults();
    return faults;
}

kit::Handle DesktopDriver::Open(const std::string& form, kit::Handle parent) {
    // Reports an unregistered form but still asks the desktop to open it, leaving the result to
    // the desktop.
    if (!desktop_->forms().Find(form)) ADD_FAILURE() << "no form \"" << form << "\" is registered";
    return desktop_->Open(form, parent);
}

kit::Handle DesktopDriver::WindowTitled(const std::string& text) {
    // The first match in Enumerate's order wins; the handle 0 means no window matched.
    for (kit::Handle h : desktop_->Enumerate()) {
        kit::Window* w = desktop_->Find(h);
        if (w && w->title().find(text) != std::string::npos) return h;
    }
    return 0;
}

kit::Handle DesktopDriver::WindowOfForm(const std::string& form) {
    for (kit::Handle h : desktop_->Enumerate()) {
        kit::Window* w = desktop_->Find(h);
        if (w && w->form().name() == form) return h;
    }
    return 0;
}

int DesktopDriver::CountOfForm(const std::string& form) {
    int n = 0;
    for (kit::Handle h : desktop_->Enumerate()) {
        kit::Window* w = desktop_->Find(h);
        if (w && w->form().name() == form) ++n;
    }
    return n;
}

kit::Window& DesktopDriver::Win(kit::Handle window) {
    kit::Window* w = desktop_->Find(window);
    if (!w) {
        ADD_FAILURE() << "window " << window << " is not open";
        // A placeholder window on its own form is built once and then reused, so callers can keep
        // using the returned reference after the failure is reported.
        if (!placeholder_) placeholder_ = std::make_unique<kit::Window>(*desktop_, placeholderForm_, 0, 0);
        return *placeholder_;
    }
    return *w;
}

bool DesktopDriver::HasControl(kit::Handle w, const std::string& control) {
    kit::Window* win = desktop_->Find(w);
    return win && win->Has(control);
}

kit::Control& DesktopDriver::Ctl(kit::Handle w, const std::string& control) {
    kit::Window& win = Win(w);
    kit::Control* c = win.Find(control);
    if (!c) {
        ADD_FAILURE() << win.form().name() << " has no control \"" << control << "\"";
        // Reset to a default control on each miss, so changes a test made through an earlier miss
        // do not carry over.
        static kit::Control missing;
        missing = kit::Control();
        return missing;
    }
    return *c;
}

namespace {
// Only reports the missing control; the caller still sends the gesture to the desktop afterwards.
void RequireControl(DesktopDriver& d, kit::Handle w, const std::string& control) {
    if (!d.HasControl(w, control))
        ADD_FAILURE() << "window " << w << " (open: " << d.IsOpen(w) << ") has no control \"" << control
                      << "\"";
}
}  // namespace

void DesktopDriver::Type(kit::Handle w, const std::string& control, const std::string& text) {
    RequireControl(*this, w, control);
    kit::input::Type(*desktop_, w, control, text);
    Drain();
}
void DesktopDriver::Click(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::Click(*desktop_, w, control);
    Drain();
}
void DesktopDriver::RightClick(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::Click(*desktop_, w, control, kit::MouseButton::Right);
    Drain();
}
void DesktopDriver::Press(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::Press(*desktop_, w, control);
    Drain();
}
void DesktopDriver::PressKey(kit::Handle w, const std::string& control, int key) {
    RequireControl(*this, w, control);
    kit::input::PressKey(*desktop_, w, control, key);
    Drain();
}
void DesktopDriver::Focus(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::Focus(*desktop_, w, control);
    Drain();
}
void DesktopDriver::Hover(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::MouseEnter(*desktop_, w, control);
    Drain();
}
void DesktopDriver::Leave(kit::Handle w, const std::string& control) {
    RequireControl(*this, w, control);
    kit::input::MouseLeave(*desktop_, w, control);
    Drain();
}
void DesktopDriver::Select(kit::Handle w, const std::string& control, int position) {
    RequireControl(*this, w, control);
    kit::input::Select(*desktop_, w, control, position);
    Drain();
}
void DesktopDriver::ClickCell(kit::Handle w, const std::string& control, int row, int column) {
    RequireControl(*this, w, control);
    kit::input::ClickCell(*desktop_, w, control, row, column);
    Drain();
}
void DesktopDriver::CopyCell(kit::Handle w, const std::string& control, int row, int column) {
    RequireControl(*this, w, control);
    kit::input::SecondGestureOnCell(*desktop_, w, control, row, column);
    Drain();
}
void DesktopDriver::CheckRow(kit::Handle w, const std::string& control, int row, bool checked) {
    RequireControl(*this, w, control);
    kit::input::SetRowCheck(*desktop_, w, control, row, checked);
    Drain();
}

void DesktopDriver::Drain() {
    // At most 100 pump rounds, so an event that keeps queueing more cannot hang the test; any
    // events left after that stay pending.
    for (int round = 0; round < 100 && desktop_->HasPendingEvents(); ++round) desktop_->PumpPendingEvents();
}

std::vector<std::vector<std::string>> DesktopDriver::Rows(kit::Handle w, const std::string& list) {
    std::vector<std::vector<std::string>> rows;
    // Each row becomes the list of its cell texts; a missing list reports a failure and yields no
    // rows.
    const kit::Control& c = Ctl(w, list);
    for (const auto& row : c.rows()) {
        std::vector<std::string> cells;
        for (const auto& cell : row.cells) cells.push_back(cell.text);
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string DesktopDriver::LastToast() {
    // Returns an empty string when no toast has been shown.
    return desktop_->toasts().empty() ? std::string() : desktop_->toasts().back().text;
}

std::vector<std::string> DesktopDriver::ToastTexts() {
    std::vector<std::string> texts;
    for (const auto& t : desktop_->toasts()) texts.push_back(t.text);
    return texts;
}

}  // namespace testing_support
