/*
 * Turns each operator gesture into the model change and events it would cause, dispatched through
 * the Desktop. Most gestures first check that the window exists and the control is enabled and
 * shown, a tray icon excepted; a missing control is reported as a fault, while a missing window is
 * ignored. Compound gestures repeat the check at each step, so a handler that disables, hides or
 * closes things midway stops the rest.
 */
#include "kit/operator_input.h"

namespace kit::input {
namespace {

// Returns null without a fault when the window is gone, but reports a fault when the window lacks
// the control.
Control* Target(Desktop& desktop, Handle window, const std::string& control) {
    Window* w = desktop.Find(window);
    if (!w) return nullptr;
    Control* c = w->Find(control);
    if (!c) desktop.Fault("input to a control that does not exist: \"" + control + "\"");
    return c;
}

bool Usable(Desktop& desktop, Handle window, const std::string& control) {
    Window* w = desktop.Find(window);
    Control* c = Target(desktop, window, control);
    // A tray icon counts as usable whenever it exists, whatever its enabled state or its window's
    // visibility.
    if (c && c->kind() == ControlKind::TrayIcon) return true;  // lives in the notification area
    return w && c && c->enabled() && w->ShownOnScreen(control);
}

bool Focusable(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ComboBox || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::SuperButton || kind == ControlKind::ReportList;
}

void Fire(Desktop& desktop, Handle window, Event event) {
    desktop.Dispatch(window, event);
}

void FireMouse(Desktop& desktop, Handle window, const std::string& control, EventKind kind,
               MouseButton button) {
    // The event carries the system's cursor position, in screen coordinates, not a position within
    // the control.
    if (!Usable(desktop, window, control)) return;
    Event e{kind, control};
    e.button = button;
    Point p = desktop.system().CursorPosition();
    e.x = p.x;
    e.y = p.y;
    Fire(desktop, window, e);
}

}  // namespace

void Focus(Desktop& desktop, Handle window, const std::string& control) {
    if (desktop.active() != window) desktop.Activate(window);
    if (Window* w = desktop.Find(window)) w->SetFocus(control);
}

void Type(Desktop& desktop, Handle window, const std::string& control, const std::string& text) {
    if (!Usable(desktop, window, control)) return;
    Focus(desktop, window, control);
    Control* c = Target(desktop, window, control);
    // A read-only box still takes the focus but keeps its text and raises nothing.
    if (!c || c->readOnly()) return;
    c->SetText(text);
    Fire(desktop, window, Event{EventKind::TextChanged, control});
}

void Press(Desktop& desktop, Handle window, const std::string& control, MouseButton button) {
    FireMouse(desktop, window, control, EventKind::MousePress, button);
}

void Release(Desktop& desktop, Handle window, const std::string& control, MouseButton button) {
    FireMouse(desktop, window, control, EventKind::MouseRelease, button);
}

void Click(Desktop& desktop, Handle window, const std::string& control, MouseButton button) {
    if (!Usable(desktop, window, control)) return;
    Control* c = Target(desktop, window, control);
    if (desktop.active() != window) desktop.Activate(window);
    // Activation comes before focus, and only focusable kinds take the focus; other kinds leave it
    // where it was.
    if (c && Focusable(c->kind())) Focus(desktop, window, control);
    Press(desktop, window, control, button);
    ReleaseAndClick(desktop, window, control, button);
}

void ReleaseAndClick(Desktop& desktop, Handle window, const std::string& control, MouseButton button) {
    if (!Usable(desktop, window, control)) return;
    Release(desktop, window, control, button);
    Control* c = Target(desktop, window, control);
    // Buttons other than left raise only the release; a check box toggles before Click fires, so
    // its handler sees the new state.
    if (!c || button != MouseButton::Left) return;
    if (c->kind() == ControlKind::CheckBox) c->SetChecked(!c->checked());
    Fire(desktop, window, Event{EventKind::Click, control});
}

void DoubleClick(Desktop& desktop, Handle window, const std::string& control) {
    if (!Usable(desktop, window, control)) return;
    Fire(desktop, window, Event{EventKind::DoubleClick, control});
}

void PressKey(Desktop& desktop, Handle window, const std::string& control, int key) {
    if (!Usable(desktop, window, control)) return;
    Focus(desktop, window, control);
    Event e{EventKind::KeyPress, control};
    e.key = key;
    Fire(desktop, window, e);
}

void MouseEnter(Desktop& desktop, Handle window, const std::string& control) {
    // Enter and leave need the control to exist, not to be enabled or shown.
    if (!Target(desktop, window, control)) return;
    Fire(desktop, window, Event{EventKind::MouseEnter, control});
}

void MouseLeave(Desktop& desktop, Handle window, const std::string& control) {
    if (!Target(desktop, window, control)) return;
    Fire(desktop, window, Event{EventKind::MouseLeave, control});
}

void Select(Desktop& desktop, Handle window, const std::string& control, int position) {
    if (!Usable(desktop, window, control)) return;
    Control* c = Target(desktop, window, control);
    if (!c) return;
    Focus(desktop, window, control);
    c = Target(desktop, window, control);
    // Picking the item already selected raises no event.
    if (!c || c->selected() == position) return;
    c->SetSelected(position);
    Fire(desktop, window, Event{EventKind::SelectionChanged, control});
}

void ClickCell(Desktop& desktop, Handle window, const std::string& control, int row, int column) {
    if (!Usable(desktop, window, control)) return;
    Control* c = Target(desktop, window, control);
    // Rows and columns count from 1; a cell outside the list, such as row 0 or column 4 of a
    // three-column list, is ignored without a fault.
    if (!c || row < 1 || row > c->rowCount() || column < 1 || column > static_cast<int>(c->columns().size()))
        return;
    // The click activates the window and selects the row before the event, but moves no focus.
    if (desktop.active() != window) desktop.Activate(window);
    c->SetSelectedRow(row);
    Event e{EventKind::CellClick, control};
    e.row = row;
    e.column = column;
    Fire(desktop, window, e);
}

void SecondGestureOnCell(Desktop& desktop, Handle window, const std::string& control, int row, int column) {
    if (!Usable(desktop, window, control)) return;
    Control* c = Target(desktop, window, control);
    // Unlike ClickCell, this neither activates the window nor changes the selected row.
    if (!c || row < 1 || row > c->rowCount() || column < 1 || column > static_cast<int>(c->columns().size()))
        return;
    Event e{EventKind::CellSecondGesture, control};
    e.row = row;
    e.column = column;
    Fire(desktop, window, e);
}

void SetRowCheck(Desktop& desktop, Handle window, const std::string& control, int row, bool checked) {
    if (!Usable(desktop, window, control)) return;
    Control* c = Target(desktop, window, control);
    // Only lists with a check column take row checks; the event is raised even when the row
    // already had that state.
    if (!c || !c->checkColumn() || row < 1 || row > c->rowCount()) return;
    c->SetRowChecked(row, checked);
    Event e{EventKind::RowCheckChanged, control};
    e.row = row;
    Fire(desktop, window, e);
}

}  // namespace kit::input
