#pragma once
// Edit boxes that hold a number: a money box is rewritten with exactly two decimals when it loses
// the focus, a count box (hours, counts) as a whole number. Numbers are read as the console reads
// every typed number: full-width digits, signs and points count as their ASCII forms and the
// ideographic space as a blank, leading blanks are skipped and the leading number is read; a text
// without one reads as 0.
//
//   ui::AttachMoneyBox(form, "编辑框_充值金额");  // "8" -> "8.00", "abc" -> "0.00"
//   ui::AttachCountBox(form, "编辑框_换卡次数");  // "1.5" -> "1", "12小时" -> "12"
#include <string>
#include <string_view>

#include "kit/form.h"

namespace ui {

// The text with full-width digits, "＋", "－" and "．" replaced by their ASCII forms, and the
// ideographic space by an ASCII space.
std::string AsciiNumberText(std::string_view text);

// The leading number of the text with exactly two decimals, rounded, without digit grouping.
std::string MoneyText(std::string_view text);
// The leading whole number of the text in decimal, saturated to the 32-bit range the service keeps.
std::string CountText(std::string_view text);

// Rewrites the box on focus-out (gaining the focus does nothing).
void AttachMoneyBox(kit::Form& form, const std::string& box);
void AttachCountBox(kit::Form& form, const std::string& box);

}  // namespace ui
