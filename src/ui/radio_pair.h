#pragma once
// Check boxes that act as one choice: checking one unchecks the others of its group, and a click
// on the checked one leaves it checked, so exactly one stays checked once one is.
#include <functional>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/window.h"

namespace ui {

using RadioGroup = std::vector<std::string>;

// Binds the click of every box of the group; `onChosen` (optional) runs after each click with the
// position (from 1) of the box that is checked.
void AttachRadioPair(kit::Form& form, RadioGroup boxes, std::function<void(kit::Window&, int)> onChosen = {});

// The position (from 1) of the first checked box of the group, 0 when none is.
int RadioChoice(kit::Window& window, const RadioGroup& boxes);
// Checks the box at `position` and unchecks the others (none checked for a position outside).
void SetRadioChoice(kit::Window& window, const RadioGroup& boxes, int position);

// The groups of the time dialogs, in code order, so that RadioChoice gives the code sent.
const RadioGroup& TimeUnitBoxes();  // "选择框_分" (1) ... "选择框_年" (6)
const RadioGroup& BatchScopeBoxes();  // "选择框_全部" (1), "选择框_已过期" (2), "选择框_未过期" (3)

}  // namespace ui
