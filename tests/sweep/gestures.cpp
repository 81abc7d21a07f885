/*
 * Builds the lists of gestures for a window from its form's handler bindings and the present state
 * of its controls. Each Gesture pairs a label for failure messages with a closure that replays it
 * through the ConsoleDriver. The closures capture control names and positions by value and take
 * the window handle as an argument, so a list built on one window can be run on a window reopened
 * under a new handle. Item, tab, row and column counts and the emptiness of boxes are read when a
 * list is built, so later gestures act on what was there then.
 */
#include "gestures.h"

#include <algorithm>
#include <set>

#include "kit/operator_input.h"
#include "kit/window.h"

namespace sweep {
namespace {

using kit::EventKind;
using testing_support::ConsoleDriver;

// Items chosen of a combo box: every item of the console's own filters, the first ones of a list
// that a reply filled with thousands.
constexpr int kItemsChosen = 12;

// The controls of the form with a handler for any of the events, in the form's order.
std::vector<std::string> ControlsHandling(const kit::Form& form, std::initializer_list<EventKind> events) {
    // The set drops duplicate bindings and bindings with no control; the walk over the controls
    // then returns each bound name once, in the form's order, leaving out names the form declares
    // no control for.
    std::set<std::string> bound;
    for (const kit::Binding& binding : form.bindings()) {
        if (!binding.control.empty() &&
            std::find(events.begin(), events.end(), binding.event) != events.end())
            bound.insert(binding.control);
    }
    std::vector<std::string> names;
    for (const kit::Control& control : form.controls()) {
        if (bound.count(control.name())) names.push_back(control.name());
    }
    return names;
}

bool Handles(const kit::Form& form, const std::string& control, EventKind event) {
    return form.FindHandler(control, event) != nullptr;
}

}  // namespace

std::vector<Gesture> ControlGestures(kit::Window& window) {
    const kit::Form& form = window.form();
    std::vector<Gesture> gestures;
    for (const std::string& name :
         ControlsHandling(form, {EventKind::Click, EventKind::MousePress, EventKind::MouseRelease})) {
        gestures.push_back({"click " + name, [name](ConsoleDriver& d, kit::Handle w) { d.Click(w, name); }});
        // Every control with a mouse handler gets a click; a right click is added only when it
        // handles a press or a release.
        if (Handles(form, name, EventKind::MouseRelease) || Handles(form, name, EventKind::MousePress)) {
            gestures.push_back(
                {"right click " + name, [name](ConsoleDriver& d, kit::Handle w) { d.RightClick(w, name); }});
        }
    }
    for (const std::string& name : ControlsHandling(form, {EventKind::DoubleClick})) {
        gestures.push_back({"double click " + name, [name](ConsoleDriver& d, kit::Handle w) {
                                kit::input::DoubleClick(d.desktop(), w, name);
                                // Drained afterwards, as OpenForm does after opening, so the
                                // double click's handlers run before the checks.
                                d.Drain();
                            }});
    }
    for (const std::string& name : ControlsHandling(form, {EventKind::SelectionChanged})) {
        const kit::Control* control = window.Find(name);
        // Counted on the live window: tabs for a tab control, items otherwise, and 0 when the
        // window has no such control.
        const int count = control == nullptr ? 0
                          : control->kind() == kit::ControlKind::TabControl
                              ? static_cast<int>(control->tabs().size())
                              : static_cast<int>(control->items().size());
        // Positions count from 1 and stop at 12: a combo a reply filled with 3000 items gets items
        // 1 to 12.
        for (int position = 1; position <= std::min(count, kItemsChosen); ++position) {
            gestures.push_back(
                {"choose item " + std::to_string(position) + " of " + name,
                 [name, position](ConsoleDriver& d, kit::Handle w) { d.Select(w, name, position); }});
        }
    }
    for (const std::string& name : ControlsHandling(form, {EventKind::KeyPress})) {
        const kit::Control* control = form.FindControl(name);
        // Report lists get no Enter gesture.
        if (control == nullptr || control->kind() == kit::ControlKind::ReportList) continue;
        gestures.push_back({"Enter in " + name, [name](ConsoleDriver& d, kit::Handle w) {
                                d.PressKey(w, name, kit::kKeyEnter);
                            }});
    }
    return gestures;
}

std::vector<Gesture> CellGestures(kit::Window& window, int maxRows) {
    const kit::Form& form = window.form();
    std::vector<Gesture> gestures;
    for (const std::string& name : ControlsHandling(
             form, {EventKind::CellClick, EventKind::CellSecondGesture, EventKind::RowCheckChanged})) {
        const kit::Control* list = window.Find(name);
        if (list == nullptr) continue;
        // Each shown row up to maxRows, across every column: 12 rows of 5 columns make 60 click
        // gestures.
        const int rows = std::min(list->rowCount(), maxRows);
        const int columns = static_cast<int>(list->columns().size());
        if (Handles(form, name, EventKind::CellClick)) {
            for (int row = 1; row <= rows; ++row) {
                for (int column = 1; column <= columns; ++column) {
                    gestures.push_back(
                        {"cell " + std::to_string(row) + "," + std::to_string(column) + " of " + name,
                         [name, row, column](ConsoleDriver& d, kit::Handle w) {
                             d.ClickCell(w, name, row, column);
                         }});
                }
            }
        }
        // The copy and check gestures use only row 1 and need at least one shown row.
        if (rows > 0 && Handles(form, name, EventKind::CellSecondGesture)) {
            for (int column = 1; column <= columns; ++column) {
                gestures.push_back(
                    {"copy cell 1," + std::to_string(column) + " of " + name,
                     [name, column](ConsoleDriver& d, kit::Handle w) { d.CopyCell(w, name, 1, column); }});
            }
        }
        if (rows > 0 && Handles(form, name, EventKind::RowCheckChanged)) {
            gestures.push_back({"check row 1 of " + name,
                                [name](ConsoleDriver& d, kit::Handle w) { d.CheckRow(w, name, 1); }});
        }
    }
    return gestures;
}

std::vector<Gesture> FillGestures(kit::Window& window) {
    std::vector<Gesture> gestures;
    for (const kit::Control& control : window.controls()) {
        // Only editable, enabled, on-screen boxes that are still empty; a box holding a loaded
        // value keeps it.
        if (control.kind() != kit::ControlKind::EditBox || control.readOnly() || !control.enabled() ||
            !window.ShownOnScreen(control.name()) || !control.text().empty())
            continue;
        const std::string name = control.name();
        gestures.push_back(
            {"type into " + name, [name](ConsoleDriver& d, kit::Handle w) { d.Type(w, name, "123456"); }});
    }
    return gestures;
}

}  // namespace sweep
