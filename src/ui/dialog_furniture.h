#pragma once
// The controls every dialog of the console has around its own: the white surface, the heading at
// the top left, the close label "╳" at the top right with a line under both, and the rows of a
// caption beside its box.
//
//   kit::Form form = ui::DialogForm("ProfileDialog.developer", "个人信息", 420, 330);
//   ui::AddCaptioned(form, "昵称", 70, kit::EditBox("编辑框_昵称", {}));
//   form.Add(ui::AccentButton("按钮_保存", {110, 270, 90, 34}, "保存"));
//   ui::AddToastPanel(form, {59, 138, 300, 40});
#include <string>

#include "kit/form.h"

namespace ui {

inline constexpr const char* kDialogHeading = "标签_标题";
inline constexpr const char* kDialogCloseLabel = "标签_关闭";
inline constexpr const char* kDialogCloseButton = "按钮_关闭";

// A form with the heading, the close label and the line under them; title "" (dialogs are found
// by their form, not their title) unless given.
kit::Form DialogForm(const std::string& name, const std::string& heading, int width, int height,
                     const std::string& title = "");

// A caption label ("标签_" + caption, right-aligned) at x 20 and the control beside it, `top`
// down, `width` wide and 30 high (an edit box gets a border). Returns the control's left edge.
int AddCaptioned(kit::Form& form, const std::string& caption, int top, kit::Control control, int width = 240,
                 int captionWidth = 80);

// The grey "关闭" button of a dialog.
kit::Control CloseButton(kit::Rect place);

}  // namespace ui
