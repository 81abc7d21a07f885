#pragma once
// The user-type filter of the online-session and login-log pages ("全部用户", "注册用户", "单码用户"),
// and the kind of end user their rows carry.
#include <string>

#include "ui/list_page_cells.h"
#include "ui/list_page_spec.h"

namespace users {

// The filter's items, item 1 chosen, a change loading page 1.
ui::FilterCombo UserTypeFilter(std::string combo);
// `state`: "0", "1", "2" by position 1, 2, 3; "0" for any other position.
ui::Field UserTypeField(std::string combo);
// Field n of a row as "注册码" ("1") or "单码" ("2"); empty for any other value.
ui::CellFill EndUserKind(int n);

}  // namespace users
