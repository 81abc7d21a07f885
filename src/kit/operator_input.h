#pragma once
// The operator's gestures, turned into changes of the model and the events they raise. The Qt
// presentation and the headless test driver both go through these, so a test clicks exactly as a
// person does.
#include <string>

#include "kit/desktop.h"

namespace kit::input {

// Gives a control the keyboard focus (and activates its window).
void Focus(Desktop& desktop, Handle window, const std::string& control);
// Replaces an edit box's text as typing would; raises text changed.
void Type(Desktop& desktop, Handle window, const std::string& control, const std::string& text);
// Mouse press, release and click on a control; a check box toggles first. Disabled or hidden
// controls ignore it.
void Click(Desktop& desktop, Handle window, const std::string& control,
           MouseButton button = MouseButton::Left);
void Press(Desktop& desktop, Handle window, const std::string& control,
           MouseButton button = MouseButton::Left);
void Release(Desktop& desktop, Handle window, const std::string& control,
             MouseButton button = MouseButton::Left);
// The second half of a click whose press was already reported with Press: release, then (left
// button) the click itself, as Click would have raised them (a check box toggles first).
void ReleaseAndClick(Desktop& desktop, Handle window, const std::string& control,
                     MouseButton button = MouseButton::Left);
void DoubleClick(Desktop& desktop, Handle window, const std::string& control);
void PressKey(Desktop& desktop, Handle window, const std::string& control, int key);
void MouseEnter(Desktop& desktop, Handle window, const std::string& control);
void MouseLeave(Desktop& desktop, Handle window, const std::string& control);
// Picks the item at `position` (from 1) of a combo box or tab control.
void Select(Desktop& desktop, Handle window, const std::string& control, int position);
// A click on a report-list cell, and the list's second cell gesture (a double click).
void ClickCell(Desktop& desktop, Handle window, const std::string& control, int row, int column);
void SecondGestureOnCell(Desktop& desktop, Handle window, const std::string& control, int row, int column);
void SetRowCheck(Desktop& desktop, Handle window, const std::string& control, int row, bool checked);

}  // namespace kit::input
