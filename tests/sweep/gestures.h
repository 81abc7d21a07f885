#pragma once
// Everything an operator can do to a window, read from its form's handler table: a click on every
// control with a mouse handler, every item of every combo box and tab control with a selection
// handler, Enter in every box with a key handler, and on every report list a click on each cell of
// each row shown, the copy gesture on the first row and a check of the first row.
#include <functional>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "support/console_driver.h"

namespace sweep {

struct Gesture {
    std::string what;  // for the failure messages: "click 按钮_添加", "cell 2,5 of 超级列表框_用户列表"
    std::function<void(testing_support::ConsoleDriver&, kit::Handle)> run;
};

// The clicks, choices and keys of the window's controls as they stand now (combo items counted now).
std::vector<Gesture> ControlGestures(kit::Window& window);

// The cell gestures of the window's report lists, for the rows shown now (at most `maxRows` each).
std::vector<Gesture> CellGestures(kit::Window& window, int maxRows);

// Typing a value into every empty edit box the operator can type into, so that a submit passes
// the usual checks of a dialog (digits, six of them: a count, an amount, a password, a number).
std::vector<Gesture> FillGestures(kit::Window& window);

}  // namespace sweep
