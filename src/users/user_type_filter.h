#pragma once
// The user-type filter of the online-session and login-log pages ("全部用户", "注册用户", "单码用户"),
// the filter bar the two pages share, and the kind of end user their rows carry.
#include <string>

#include "kit/form.h"
#include "ui/list_page_cells.h"
#include "ui/list_page_spec.h"
#include "ui/page_furniture.h"

namespace users {

// The software picker of a page named by `word` (组合框_<word>_程序名称).
std::string UserTypeBarPicker(const std::string& word);

// Declares the bar of a page named by `word` (below): its picker (a row without exactly two fields
// kept as an item), the user-type filter (item 1 chosen, a change loading page 1) and the list
// request's fields: `number`, `state` ("0", "1", "2" by position 1, 2, 3; "0" for any other),
// `type` "1" (by user name), `data` (the keyword, percent-encoded) and `page`.
void DeclareUserTypeBar(ui::ListPageSpec& spec, const std::string& word);
// The bar of a page named by `word`: "程序名称" and the software picker 组合框_<word>_程序名称,
// "用户类型" and the filter 组合框_<word>_用户类型, "用户名" and the keyword box
// 编辑框_<word>_搜索关键字. Returns the page furniture with the word and the search and refresh
// buttons placed after the bar.
ui::PageFurniture AddUserTypeBar(kit::Form& form, const std::string& word);

// Field n of a row as "注册码" ("1") or "单码" ("2"); empty for any other value.
ui::CellFill EndUserKind(int n);

}  // namespace users
