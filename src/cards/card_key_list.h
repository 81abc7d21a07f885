#pragma once
// The card-key list page "卡密列表" / "代理卡密列表": the control names its form, its list
// declaration and its own handlers share, the developer/agent table of differences, and the pieces
// the registration puts together.
#include <string>

#include "core/client_state.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace cards::card_list {

inline constexpr const char* kWord = "卡密列表";
inline constexpr const char* kPicker = "组合框_卡密列表_程序名称";
inline constexpr const char* kApplicant = "组合框_卡密列表_申请人";
inline constexpr const char* kCardType = "组合框_卡密列表_卡密类型";
inline constexpr const char* kState = "组合框_卡密列表_卡密状态";
inline constexpr const char* kSearchField = "组合框_卡密列表_搜索类型";
inline constexpr const char* kKeyword = "编辑框_卡密列表_搜索关键字";
inline constexpr const char* kCreate = "超级按钮_卡密列表_新增卡密";
inline constexpr const char* kSelectAll = "选择框_卡密列表_选中操作";
inline constexpr const char* kDeleteChecked = "按钮_卡密列表_删除选中";
inline constexpr const char* kExportChecked = "按钮_卡密列表_导出卡密";
inline constexpr const char* kList = "超级列表框_卡密列表";

// Columns of the list.
inline constexpr int kCheckColumn = 1;
inline constexpr int kKeyColumn = 2;
inline constexpr int kTimeColumn = 5;
inline constexpr int kStateColumn = 6;
inline constexpr int kRemarkColumn = 7;
inline constexpr int kDeleteColumn = 8;
inline constexpr int kChangeColumn = 9;
inline constexpr int kRefundColumn = 10;
inline constexpr int kRemarkActionColumn = 11;

// Pending operations.
inline constexpr const char* kDeleteOperation = "删除";
inline constexpr const char* kChangeOperation = "换卡";
inline constexpr const char* kRefundOperation = "退卡";
inline constexpr const char* kBatchDeleteOperation = "批量删除";

inline constexpr const char* kNothingChecked = "请选择卡密.";

// What the developer and agent pages do differently besides their role's base address and pages.
struct Variant {
    core::Role role;
    std::string title;
    bool agentCodes;  // the agent's extra reply codes: no delete right, change limit, no refund right
};
const Variant& VariantOf(core::Role role);

// The list declaration: filters, request, columns, cell actions, copies, checked rows and operations.
ui::ListPageSpec ListSpec(const Variant& variant);
// The form's controls (no handlers), with the page furniture written into the declaration.
kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec);
// The operations the panel runs, with their messages.
std::vector<ui::Operation> Operations(const Variant& variant);
// The change reply: a replacement key, or the failure message it gives.
struct ChangeReply {
    bool replaced = false;
    std::string message;
};
ChangeReply ReadChangeReply(const std::string& reply, const Variant& variant);

}  // namespace cards::card_list
