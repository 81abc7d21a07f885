#pragma once
// The end-user list page "用户列表" / "代理用户列表": its control names, the developer/agent table of
// differences, its declaration and its form.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace users::user_list {

inline constexpr const char* kList = "超级列表框_用户列表";
inline constexpr const char* kKeyword = "编辑框_用户列表_搜索关键字";  // the same name in both forms

// Columns of the list.
inline constexpr int kSoftwareColumn = 2;
inline constexpr int kNameColumn = 4;
inline constexpr int kStateColumn = 5;
inline constexpr int kExpiryColumn = 6;
inline constexpr int kPlaceColumn = 7;
inline constexpr int kRechargeLogColumn = 8;
inline constexpr int kTopUpColumn = 9;
inline constexpr int kDataColumn = 10;
inline constexpr int kDetailsColumn = 11;
inline constexpr int kEditColumn = 12;
inline constexpr int kDeleteColumn = 13;

// What the developer and agent pages do differently besides their role's pages.
struct Variant {
    core::Role role;
    std::string title;
    std::string word;  // in the names of the filters and the page furniture
    bool agentCodes;   // the agent's "no right to delete" reply
    bool ownDialogs;   // the developer's batch top-up and import buttons
};
const Variant& VariantOf(core::Role role);

// The filter combos of a form: 组合框_<word>_程序名称 / _用户状态 / _用户时间 / _搜索类型.
std::string FilterName(const Variant& variant, const std::string& filter);

ui::ListPageSpec ListSpec(const Variant& variant);
// The form's controls (no handlers), with the page furniture written into the declaration.
kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec);

}  // namespace users::user_list
