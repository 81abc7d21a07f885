#pragma once
// An edit box that opens with a hint as its text: the hint goes when the box gains the focus
// holding exactly it, and comes back when the box loses the focus empty. A box that still holds
// its hint sends it like any text.
//
//   form.Add(kit::EditBox("编辑框_程序名称", {...}, "输入程序名称"));
//   ui::AttachHintText(form, "编辑框_程序名称", "输入程序名称");
#include <string>

#include "kit/form.h"

namespace ui {

// Binds the box's focus events. The form check fails when the form lacks the box or does not give
// it the hint as its text.
void AttachHintText(kit::Form& form, const std::string& box, std::string hint);

}  // namespace ui
