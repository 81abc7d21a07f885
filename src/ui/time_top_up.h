#pragma once
// The pieces every time top-up dialog shares (one user or code, or a batch of them): the unit
// choice "分 时 天 周 月 年" and the scope choice "全部 已过期 未过期" as radio groups with their
// captions, the fields that send them, the checks that one of each is chosen, and the amount box
// read as the service's integer.
//
//   ui::AddTimeUnitChoice(form, {30, 100});
//   form.Add(kit::EditBox(ui::kTimeAmountBox, {...}, "0"));
//   save.checks = {ui::TimeUnitChosen()};
//   save.fields = {..., ui::TimeUnitField(), ui::TimeAmountField()};
#include <string>
#include <string_view>

#include "kit/form.h"
#include "ui/dialog_frame.h"
#include "ui/list_page_fields.h"

namespace ui {

inline constexpr const char* kTimeAmountBox = "编辑框_操作数值";

// The amount as the decimal text of a 32-bit integer: full-width ASCII characters and the
// ideographic space are read as their ASCII forms, leading blanks are skipped, then an optional
// sign and the digits up to the first other character; no digit gives "0". An amount beyond the
// 32-bit range saturates at its end instead of wrapping: "12天" -> "12", "１.5" -> "1", "" -> "0".
std::string TimeAmountText(std::string_view text);

// A caption (its name "标签_" + the caption) at `at`, 80 wide as a captioned row's, and the group's
// boxes after it (units 42 apart, scopes 76); the first box is checked, and clicks keep exactly one box
// checked.
void AddTimeUnitChoice(kit::Form& form, kit::Point at, const std::string& caption = "充值方式");
void AddBatchScopeChoice(kit::Form& form, kit::Point at, const std::string& caption);

// `mode` (the unit's code "1" to "6"), `range` (the scope's code "1" to "3") and `data` (the
// amount box through TimeAmountText).
Field TimeUnitField();
Field BatchScopeField();
Field TimeAmountField(std::string box = kTimeAmountBox);

// The checks before sending: a unit is chosen ("请选择充值方式."), a scope is chosen (the dialog's
// own message).
InputCheck TimeUnitChosen();
InputCheck BatchScopeChosen(std::string message);

}  // namespace ui
