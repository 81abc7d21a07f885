#pragma once
// The single-code list page "单码列表" / "代理单码列表": its control names, the developer/agent
// table of differences, and the pieces the registration puts together. The agent's form names its
// combo boxes and keyword box with "代理单码列表" in place of "单码列表"; every other name is equal.
#include <string>
#include <vector>

#include "core/service_call.h"
#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace cards::code_list {

inline constexpr const char* kWord = "单码列表";
inline constexpr const char* kCreate = "超级按钮_单码列表_新增单码";
inline constexpr const char* kBatchTime = "超级按钮_单码列表_批量加时";
inline constexpr const char* kSelectAll = "选择框_单码列表_选中操作";
inline constexpr const char* kDeleteChecked = "按钮_单码列表_删除选中";
inline constexpr const char* kExportChecked = "按钮_单码列表_导出卡密";
inline constexpr const char* kList = "超级列表框_单码列表";

// Columns of the list.
inline constexpr int kCheckColumn = 1;
inline constexpr int kCodeColumn = 3;
inline constexpr int kExpiryColumn = 7;
inline constexpr int kPlaceColumn = 8;
inline constexpr int kRechargeLogColumn = 9;
inline constexpr int kTimeColumn = 10;
inline constexpr int kDataColumn = 11;
inline constexpr int kDetailsColumn = 12;
inline constexpr int kStateColumn = 13;
inline constexpr int kDeleteColumn = 14;

// Pending operations: the words of the action cells.
inline constexpr const char* kDeleteOperation = "删除";
inline constexpr const char* kDisableOperation = "禁用";
inline constexpr const char* kEnableOperation = "启用";

struct Variant {
    core::Role role;
    std::string title;
    std::string word;  // of the combo boxes and the keyword box
    bool agentCodes;   // the agent's extra reply codes: no right to delete, no right to change a state
    bool batchTime;    // "批量加时" shows and opens the batch time dialog (the agent's service has none)
};
const Variant& VariantOf(core::Role role);

// Names of the filter controls by the variant's word.
struct FilterNames {
    std::string picker, applicant, cardType, state, searchField, keyword;
};
FilterNames FilterNamesOf(const Variant& variant);

ui::ListPageSpec ListSpec(const Variant& variant);
kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec);
std::vector<ui::Operation> Operations(const Variant& variant);

}  // namespace cards::code_list
