/*
 * Gives readable names for control and event kinds, splits events into window and control events,
 * and holds the table of which control kinds can raise which control events. KindRaises builds on
 * IsWindowEvent, so no control kind ever raises a window event.
 */
#include "kit/types.h"

namespace kit {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::GroupBox:
            return "group box";
        case ControlKind::Label:
            return "label";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Button:
            return "button";
        case ControlKind::SuperButton:
            return "super button";
        case ControlKind::EditBox:
            return "edit box";
        case ControlKind::ComboBox:
            return "combo box";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::ReportList:
            return "report list";
        case ControlKind::TabControl:
            return "tab control";
        case ControlKind::Canvas:
            return "canvas";
        case ControlKind::TrayIcon:
            return "tray icon";
    }
    // Reached only for a value outside the listed enumerators, such as
    // static_cast<ControlKind>(99).
    return "?";
}

const char* EventName(EventKind kind) {
    switch (kind) {
        case EventKind::Created:
            return "created";
        case EventKind::Destroyed:
            return "destroyed";
        case EventKind::Moved:
            return "moved";
        case EventKind::Activated:
            return "activated";
        case EventKind::Deactivated:
            return "deactivated";
        case EventKind::Click:
            return "click";
        case EventKind::MousePress:
            return "mouse press";
        case EventKind::MouseRelease:
            return "mouse release";
        case EventKind::MouseEnter:
            return "mouse enter";
        case EventKind::MouseLeave:
            return "mouse leave";
        case EventKind::DoubleClick:
            return "double click";
        case EventKind::TextChanged:
            return "text changed";
        case EventKind::FocusIn:
            return "focus in";
        case EventKind::FocusOut:
            return "focus out";
        case EventKind::KeyPress:
            return "key press";
        case EventKind::SelectionChanged:
            return "selection changed";
        case EventKind::CellClick:
            return "cell click";
        case EventKind::CellSecondGesture:
            return "cell second gesture";
        case EventKind::RowCheckChanged:
            return "row check changed";
    }
    return "?";
}

// The five kinds before Click are the window events; every other kind counts as a control event.
bool IsWindowEvent(EventKind kind) {
    switch (kind) {
        case EventKind::Created:
        case EventKind::Destroyed:
        case EventKind::Moved:
        case EventKind::Activated:
        case EventKind::Deactivated:
            return true;
        default:
            return false;
    }
}

bool KindRaises(ControlKind kind, EventKind event) {
    // Window events belong to the window, so this is false for every control kind.
    if (IsWindowEvent(event)) return false;
    switch (event) {
        // Every kind, group boxes and tray icons included, can raise the mouse events.
        case EventKind::Click:
        case EventKind::MousePress:
        case EventKind::MouseRelease:
        case EventKind::MouseEnter:
        case EventKind::MouseLeave:
        case EventKind::DoubleClick:
            return true;
        case EventKind::TextChanged:
            return kind == ControlKind::EditBox || kind == ControlKind::ComboBox;
        case EventKind::FocusIn:
        case EventKind::FocusOut:
            // Group boxes, labels, pictures, tab controls, canvases and tray icons never raise
            // focus events.
            return kind == ControlKind::EditBox || kind == ControlKind::ComboBox ||
                   kind == ControlKind::CheckBox || kind == ControlKind::Button ||
                   kind == ControlKind::SuperButton || kind == ControlKind::ReportList;
        case EventKind::KeyPress:
            return kind == ControlKind::EditBox || kind == ControlKind::ComboBox ||
                   kind == ControlKind::ReportList;
        case EventKind::SelectionChanged:
            // A tab control reports a change of tab as a selection change, so
            // KindRaises(TabControl, SelectionChanged) is true while KindRaises(TabControl,
            // TextChanged) is false.
            return kind == ControlKind::ComboBox || kind == ControlKind::TabControl;
        case EventKind::CellClick:
        case EventKind::CellSecondGesture:
        case EventKind::RowCheckChanged:
            return kind == ControlKind::ReportList;
        // Every control event is handled above and window events have already returned, so only
        // values outside the enum reach this case.
        default:
            return false;
    }
}

}  // namespace kit
