// The developer and agent single-code pages: one implementation, these are their differences (the
// pages each sends to are in single_code_pages.h).
#include "cards/single_code_list.h"
#include "ui/per_role.h"

namespace cards::code_list {

const Variant& VariantOf(core::Role role) {
    static const ui::PerRole<Variant> variants{
        {core::Role::Developer, "单码列表", "单码列表", false, true},
        {core::Role::Agent, "代理单码列表", "代理单码列表", true, false}};
    return variants.Of(role);
}

FilterNames FilterNamesOf(const Variant& variant) {
    const std::string& w = variant.word;
    return {"组合框_" + w + "_程序名称", "组合框_" + w + "_申请人",   "组合框_" + w + "_卡密类型",
            "组合框_" + w + "_卡密状态", "组合框_" + w + "_搜索类型", "编辑框_" + w + "_搜索关键字"};
}

}  // namespace cards::code_list
