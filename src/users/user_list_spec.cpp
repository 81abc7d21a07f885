// The end-user list declared on the list-page frame: a reply row of seven fields (software number,
// software name, user name, state, expiry, IP, location) fills thirteen columns, six of them action
// cells that open the per-user dialogs or ask to delete the user.
#include "console/form_names.h"
#include "core/domain_types.h"
#include "ui/per_role.h"
#include "users/user_list.h"
#include "users/user_pages.h"
#include "users/users_forms.h"

namespace users::user_list {
namespace {

// Each reply row carries seven fields, numbered from 1 in the cell fills. PlaceText reads fields 6
// and 7, and the expiry colour reads field 5.
constexpr int kRowFields = 7;

// Filters are sent as raw combo positions, not as item texts. The keyword is percent-encoded.
std::vector<ui::Field> ListFields(const Variant& variant) {
    using ui::Raw;
    return {
        Raw("number", ui::PickedSoftware()),
        Raw("state", ui::ComboPosition(FilterName(variant, "用户状态"))),
        Raw("etime", ui::ComboPosition(FilterName(variant, "用户时间"))),
        Raw("type", ui::ComboPosition(FilterName(variant, "搜索类型"))),
        ui::Encoded("data", ui::EditText(kKeyword)),
        Raw("page", ui::PageNumber()),
    };
}

std::string PlaceText(const ui::RowView& row) {
    return "IP:" + row.Field(6) + "\r\n位置:" + row.Field(7) + "\r\n";
}

std::vector<ui::ColumnSpec> Columns() {
    // An expiry that cannot be read is coloured as expired.
    const ui::CellColour expired =
        ui::ColourWhen(ui::ExpiredAt(5, ui::UnreadableExpiry::Expired), ui::kExpiredColour);
    // The column constants in user_list.h count from 1. Column 2 is the zero-width column holding
    // field 1, the software number the actions hand over. Column 4 is the user name, and 8 to 13
    // are the action cells.
    return {
        {"序号", 50, ui::RowNumber()},
        {"", 0, ui::FieldText(1)},
        {"程序名称", 200, ui::FieldText(2)},
        {"用户名", 150, ui::FieldText(3)},
        {"用户状态", 80, ui::Coded(4, {{"0", "正常"}, {"1", "禁用"}})},
        {"用户时间", 130, ui::FieldText(5), expired},
        {"IP位置", 160, ui::Compose(PlaceText)},
        {"", 70, ui::Word("充值日志")},
        {"", 50, ui::Word("充值")},
        {"", 70, ui::Word("用户数据")},
        {"", 70, ui::Word("用户详情")},
        {"", 50, ui::Word("编辑")},
        {"操作", 50, ui::Word("删除")},
    };
}

// Built anew for each action, because each OpenDialogOn takes its own vector.
std::vector<ui::HandOverMember> UserOfRow() {
    return {ui::Member("程序编号", ui::ClickedCell(kSoftwareColumn)),
            ui::Member("用户名", ui::ClickedCell(kNameColumn))};
}

std::vector<ui::CellAction> Actions(const Variant& variant) {
    const auto dialog = [&](const char* base) { return console::TwinFormName(base, variant.role); };
    std::vector<ui::HandOverMember> edit = UserOfRow();
    // Only the edit dialog also receives the clicked row's state cell.
    edit.push_back(ui::Member("用户状态", ui::ClickedCell(kStateColumn)));
    return {
        ui::OpenDialogOn(kRechargeLogColumn, dialog(kUserRechargeLogDialog), UserOfRow()),
        ui::OpenDialogOn(kTopUpColumn, dialog(kUserTimeDialog), UserOfRow()),
        ui::OpenDialogOn(kDataColumn, dialog(kUserDataDialog), UserOfRow()),
        ui::OpenDialogOn(kDetailsColumn, dialog(kUserDetailsDialog), UserOfRow()),
        ui::OpenDialogOn(kEditColumn, dialog(kUserEditDialog), std::move(edit)),
        ui::ConfirmOn(kDeleteColumn, "",
                      {{"number", ui::ClickedCell(kSoftwareColumn)}, {"name", ui::ClickedCell(kNameColumn)}}),
    };
}

ui::Operation DeleteUser(const Variant& variant) {
    ui::Operation operation;
    operation.pageName = std::string(UserPagesOf(variant.role).remove);
    operation.fields = {ui::Raw("number", ui::Pending("number")), ui::Encoded("name", ui::Pending("name"))};
    operation.messages = {"用户删除成功",
                          {{"-101", "用户删除失败,提交数据不合法或登录过期."},
                           {"-102", "用户删除失败,该账户已在异地登录."},
                           {"-103", "用户删除失败,程序不存在或请重试."}},
                          "用户删除失败,请重试."};
    // Only the agent variant adds the -104 "no right to delete" reply.
    if (variant.agentCodes) operation.messages.codes.push_back({"-104", "用户删除失败,没有删除用户的权限."});
    operation.reload = ui::Reload::ShownPage;
    return operation;
}

}  // namespace

const Variant& VariantOf(core::Role role) {
    // The fields are role, title, word, agentCodes and ownDialogs. The developer gets the import
    // and batch buttons, and the agent gets the extra delete reply.
    static const ui::PerRole<Variant> variants{
        {core::Role::Developer, "用户列表", "用户列表", false, true},
        {core::Role::Agent, "代理用户列表", "代理用户列表", true, false}};
    return variants.Of(role);
}

// Word "用户列表" and filter "用户状态" give "组合框_用户列表_用户状态".
std::string FilterName(const Variant& variant, const std::string& filter) {
    return "组合框_" + variant.word + "_" + filter;
}

ui::ListPageSpec ListSpec(const Variant& variant) {
    ui::ListPageSpec spec;
    spec.role = variant.role;
    spec.pageName = std::string(UserPagesOf(variant.role).list);
    spec.fields = ListFields(variant);
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    // Filled in this order, each with item 1 chosen: the search field (no reload of its own), the
    // state (1 normal, 2 disabled: no item for all) and the expiry (1 all, 2 not expired, 3 expired).
    spec.filters = {{FilterName(variant, "搜索类型"), {"用户名", "IP地址"}, 1, false},
                    {FilterName(variant, "用户状态"), {"正常", "禁用"}, 1, true},
                    {FilterName(variant, "用户时间"), {"全部", "未过期", "已过期"}, 1, true}};
    spec.picker = ui::PickerSpec{FilterName(variant, "程序名称"), ui::PickerRows::Keep};
    spec.actions = Actions(variant);
    spec.copies = {
        {kNameColumn, "已复制用户名"}, {kExpiryColumn, "已复制用户时间"}, {kPlaceColumn, "已复制用户ip位置"}};
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->moveTo = kit::Point{424, 265};
    // With KeepPending, cancelling the panel leaves the pending number and name in place.
    spec.confirm->cancel = ui::CancelPolicy::KeepPending;
    spec.operations = {DeleteUser(variant)};
    // These names must match the buttons ListForm adds under the same ownDialogs test.
    if (variant.ownDialogs) {
        spec.dialogButtons = {{"超级按钮_用户列表_导入用户", kUserImportDialog},
                              {"超级按钮_用户列表_批量加时", kUserBatchTimeDialog}};
    }
    return spec;
}

}  // namespace users::user_list
