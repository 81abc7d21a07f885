#pragma once
// Where the rows of the card-key and single-code dialogs stand under the console's dialog furniture
// (ui/dialog_furniture.h: heading, close mark, captioned rows), and their foot buttons.
#include <string>

#include "kit/form.h"

namespace cards::layout {

inline constexpr int kFirstRow = 60;
inline constexpr int kRowStep = 38;
inline constexpr int kFieldWidth = 280;

// The top of row `row` (from 0).
inline constexpr int RowTop(int row) {
    return kFirstRow + row * kRowStep;
}

// The submit button (`caption`, accent) and "按钮_关闭" side by side, centred, at `top`.
void AddFootButtons(kit::Form& form, const std::string& submit, const std::string& caption, int top);

}  // namespace cards::layout
