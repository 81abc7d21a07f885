#pragma once
// Adding time to end users or single codes: the unit of the time (six boxes acting as one choice,
// sent as the TimeUnit code), the scope of a batch (three boxes, the BatchScope code) and the
// amount box, as every top-up dialog of the console has them.
//
//   ui::AddTimeUnitChoice(form, 100);
//   ui::AddTimeAmountBox(form, 140);
//   save.checks = {ui::TimeUnitChosen()};
//   save.fields = {..., ui::Raw("mode", ui::TimeUnitCode()), ui::Raw("data", ui::TimeAmount())};
#include <string>
#include <string_view>

#include "kit/form.h"
#include "ui/dialog_frame.h"
#include "ui/list_page_fields.h"

namespace ui {

inline constexpr const char* kTimeAmountBox = "编辑框_操作数值";
inline constexpr const char* kNoTimeUnit = "请选择充值方式.";

// The amount as the service's 32-bit integer takes it, in decimal, read as every typed count is
// (ui::CountText): full-width digits and signs and the ideographic space as their ASCII forms,
// leading blanks skipped, an optional sign, then the digits up to the first other character
// ("12天" 12, "1.5" 1, "" and "abc" 0). An amount beyond the 32-bit range saturates at its end.
std::string TimeAmountText(std::string_view text);

Source TimeAmount(std::string box = kTimeAmountBox);
// The code of the checked unit box ("1" minute ... "6" year), "" when none is checked.
Source TimeUnitCode();
// The code of the checked scope box ("1" all, "2" expired, "3" not expired), "" when none is.
Source BatchScopeCode();

// The checks before a top-up is sent: a unit is chosen ("请选择充值方式."), a scope is chosen.
InputCheck TimeUnitChosen();
InputCheck BatchScopeChosen(std::string message);

// Form pieces, each a captioned row of the dialog furniture (ui::AddCaptioned) at `top`: the caption
// "充值方式" and the unit boxes 年 月 周 天 时 分 ("分" checked) acting as one choice; `caption` and
// the scope boxes 全部 已过期 未过期 ("全部" checked) acting as one choice; the caption "操作数值" and
// the amount box holding "0".
void AddTimeUnitChoice(kit::Form& form, int top);
void AddBatchScopeChoice(kit::Form& form, int top, const std::string& caption);
void AddTimeAmountBox(kit::Form& form, int top, int width = 240);

}  // namespace ui
