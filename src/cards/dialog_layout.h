#pragma once
// The look the card-key and single-code dialogs share: the console's dialog furniture (heading,
// close mark, line), rows of a caption and a field under it, and the buttons at the foot.
#include <string>

#include "kit/form.h"

namespace cards::layout {

inline constexpr int kFirstRow = 56;
inline constexpr int kRowStep = 38;
inline constexpr int kRowHeight = 28;
inline constexpr int kFieldX = 100;

inline constexpr int RowTop(int row) {
    return kFirstRow + row * kRowStep;
}

// The caption of row `row` ("标签_" + the caption without its spaces).
kit::Control Caption(const std::string& text, int row);
// Where the field of row `row` stands, `width` wide.
kit::Rect FieldPlace(int row, int width);
// A bordered edit box in row `row`.
kit::Control FieldBox(const std::string& name, int row, int width);
// The submit button (`caption`, accent) and "按钮_关闭" side by side, centred, at `top`.
void AddFootButtons(kit::Form& form, const std::string& submit, const std::string& caption, int top);

}  // namespace cards::layout
