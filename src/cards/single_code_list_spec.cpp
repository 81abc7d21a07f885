// The single-code list declared on the list-page frame: its filters and request, how a reply row of
// eight fields (software name, code, applicant, card type, state, expiry, IP, place) fills the
// fourteen columns, the cell actions, the copy columns and the checked rows.
#include "cards/cards_forms.h"
#include "cards/key_list_filters.h"
#include "cards/single_code_list.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "core/domain_types.h"
#include "ui/list_page.h"
#include "ui/software_picker.h"

namespace cards::code_list {
namespace {

constexpr int kRowFields = 8;
constexpr const char* kNoExpiry = "-- / --";

std::vector<ui::Field> ListFields(const FilterNames& names) {
    using ui::Encoded;
    using ui::Raw;
    return {
        Raw("number", ui::PickedSoftware()),
        Encoded("apply", ui::ComboText(names.applicant)),
        Raw("card", ui::ComboPosition(names.cardType)),
        Raw("state", ui::ComboPosition(names.state)),
        Raw("page", ui::PageNumber()),
        Raw("type", ui::ComboPosition(names.searchField)),
        Encoded("data", ui::EditText(names.keyword)),
    };
}

ui::ColumnSpec Column(std::string title, int width, ui::CellFill text, ui::CellColour colour = {}) {
    return {std::move(title), width, std::move(text), std::move(colour), {}};
}

// An expiry before now is red; an empty expiry, or one that is no date-time, is shown as it is.
std::vector<ui::ColumnSpec> Columns() {
    using ui::RowView;
    return {
        Column("", 40, ui::Blank()),
        Column("程序名称", 120, ui::FieldText(1)),
        Column("用户单码", 150, ui::FieldText(2)),
        Column("申请人", 60, ui::FieldText(3)),
        Column("单码类型", 60,
               ui::Compose([](const RowView& row) { return core::CardTypeName(row.Field(4)); })),
        Column("单码状态", 60, ui::Coded(5, {{"0", "正常"}, {"1", "禁用"}})),
        Column("到期时间", 120, ui::Compose([](const RowView& row) {
                   return row.Field(6).empty() ? kNoExpiry : row.Field(6);
               }),
               ui::ColourWhen(ui::ExpiredAt(6, ui::UnreadableExpiry::NotExpired), ui::kExpiredColour)),
        Column("IP位置", 150, ui::Compose([](const RowView& row) {
                   return "IP:" + row.Field(7) + "\r\n位置:" + row.Field(8) + "\r\n";
               })),
        Column("", 70, ui::Word("充值日志")),
        Column("", 50, ui::Word("充值")),
        Column("", 70, ui::Word("用户数据")),
        Column("", 70, ui::Word("用户详情")),
        Column("", 50, ui::Coded(5, {{"0", kDisableOperation}, {"1", kEnableOperation}})),
        Column("操作", 50, ui::Word("删除")),
    };
}

// The software picked at the click and the row's code: what the dialogs get, and what a confirmed
// operation sends whatever the picker shows when the operator answers.
std::vector<ui::HandOverMember> CodeRecord(const char* codeMember) {
    return {ui::Member("程序编号", ui::PickedSoftware()),
            ui::Member(codeMember, ui::ClickedCell(kCodeColumn))};
}
std::vector<ui::PendingKey> RowKeys() {
    return {{"number", ui::PickedSoftware()}, {"name", ui::ClickedCell(kCodeColumn)}};
}

// The state cell names its operation: "禁用" for a normal code, "启用" for a disabled one (nothing
// for a state the page does not know, which the panel then asks about and nothing follows).
void AskStateChange(kit::Window& window, int row, const std::string& picker) {
    kit::Control& list = window[kList];
    ui::AskToConfirm(window, list.Cell(row, kStateColumn),
                     {{"number", ui::PickedNumber(window, picker)}, {"name", list.Cell(row, kCodeColumn)}});
}

std::vector<ui::CellAction> Actions(const Variant& variant, const FilterNames& names) {
    const core::Role role = variant.role;
    return {
        ui::OpenDialogOn(kRechargeLogColumn, console::TwinFormName(kUserRechargeLogDialog, role),
                         CodeRecord("用户名")),
        ui::OpenDialogOn(kTimeColumn, console::TwinFormName(kSingleCodeTimeDialog, role), CodeRecord("单码")),
        ui::OpenDialogOn(kDataColumn, console::TwinFormName(kSingleCodeDataDialog, role), CodeRecord("单码")),
        ui::OpenDialogOn(kDetailsColumn, console::TwinFormName(kSingleCodeDetailsDialog, role),
                         CodeRecord("单码")),
        ui::CustomOn(kStateColumn,
                     [picker = names.picker](kit::Window& w, int row) { AskStateChange(w, row, picker); }),
        ui::ConfirmOn(kDeleteColumn, kDeleteOperation, RowKeys()),
    };
}

// Checked codes: deleted together behind the panel, or saved to a text file.
ui::CheckedRows CheckedCodes() {
    ui::CheckedRows checked;
    checked.checkColumn = kCheckColumn;
    checked.keyColumn = kCodeColumn;
    checked.selectAll = kSelectAll;
    checked.confirmButton = kDeleteChecked;
    checked.operation = kDeleteOperation;
    checked.key = "name";
    checked.alsoPending = {{"number", ui::PickedSoftware()}};
    checked.nothingToConfirm = "请选择单码用户.";
    checked.exportButton = kExportChecked;
    checked.nothingToExport = "请选择单码.";
    checked.exportFile = {"卡密导出", "文本文件(*.txt)|*.txt", "单码导出成功.", "单码导出失败."};
    return checked;
}

std::vector<ui::DialogButton> DialogButtons(const Variant& variant) {
    std::vector<ui::DialogButton> buttons = {
        {kCreate, console::TwinFormName(kSingleCodeCreateDialog, variant.role)}};
    if (variant.batchTime) buttons.push_back({kBatchTime, kSingleCodeBatchTimeDialog});
    return buttons;
}

}  // namespace

ui::ListPageSpec ListSpec(const Variant& variant) {
    const FilterNames names = FilterNamesOf(variant);
    ui::ListPageSpec spec;
    spec.role = variant.role;
    spec.pageName = std::string(SingleCodePagesOf(variant.role).list);
    spec.fields = ListFields(names);
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.filters = {
        {names.searchField, {"单码", "备注", "登录IP", "登录机器码"}, 1, false},
        CardTypeFilter(names.cardType),
        {names.state, {"全部", "已过期", "未过期", "已禁用", "未禁用", "已激活", "未激活"}, 1, true},
    };
    spec.picker = ui::PickerSpec{names.picker, ui::PickerRows::Skip};
    spec.nameLists = {ApplicantFilter(names.applicant, variant.role)};
    spec.actions = Actions(variant, names);
    spec.copies = {{kCodeColumn, "已复制单码用户"},
                   {kExpiryColumn, "已复制单码时间"},
                   {kPlaceColumn, "已复制单码IP位置"}};
    spec.checkedRows = CheckedCodes();
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->moveTo = kit::Point{424, 265};
    spec.confirm->cancel = ui::CancelPolicy::ClearKeys;
    spec.operations = Operations(variant);
    spec.dialogButtons = DialogButtons(variant);
    return spec;
}

}  // namespace cards::code_list
