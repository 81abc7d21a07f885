// The card-key list declared on the list-page frame: its filters and request, how a reply row of
// nine fields (key, applicant, card type, creation time, use time, state, change count, user,
// remark) fills the eleven columns, the cell actions, the copy columns and the panel.
#include "cards/card_key_cells.h"
#include "cards/card_key_list.h"
#include "cards/card_key_pages.h"
#include "cards/cards_forms.h"
#include "cards/key_export.h"
#include "cards/key_list_filters.h"
#include "console/form_names.h"
#include "core/domain_types.h"
#include "kit/desktop.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"

namespace cards::card_list {
namespace {

// A row is nine fields, the remark last (possibly empty). Shorter rows are left out.
constexpr int kRowFields = 9;

ui::FilterCombo SearchFieldFilter() {
    return {kSearchField, {"卡密", "备注", "使用者"}, 1, false};
}
ui::FilterCombo StateFilter() {
    return {kState, {"正常", "换卡", "退卡", "未使用", "已使用", "已禁用", "全部"}, 7, true};
}

std::vector<ui::Field> ListFields() {
    using ui::Encoded;
    using ui::Raw;
    return {
        Raw("number", ui::PickedSoftware()),
        Encoded("apply", ui::ComboText(kApplicant)),
        Raw("card", ui::ComboPosition(kCardType)),
        Raw("state", ui::ComboPosition(kState)),
        Raw("page", ui::PageNumber()),
        Raw("type", ui::ComboPosition(kSearchField)),
        Encoded("data", ui::EditText(kKeyword)),
    };
}

ui::ColumnSpec Column(std::string title, int width, ui::CellFill text, ui::CellColour colour = {}) {
    return {std::move(title), width, std::move(text), std::move(colour), {}};
}

std::vector<ui::ColumnSpec> Columns() {
    using ui::RowView;
    const ui::CellColour fadedWhenUsed = [](const RowView& row) {
        return ChangeAndRefundFaded(row.Field(6), row.Field(5)) ? kFadedCellColour : kit::kNoColour;
    };
    return {
        Column("", 40, ui::Blank()),
        Column("卡密", 210, ui::FieldText(1)),
        Column("申请人", 80, ui::FieldText(2)),
        Column("卡类", 60, ui::Compose([](const RowView& row) { return core::CardTypeName(row.Field(3)); })),
        Column("创建时间/使用时间", 140,
               ui::Compose([](const RowView& row) { return TimeCellText(row.Field(4), row.Field(5)); })),
        Column("状态", 150, ui::Compose([](const RowView& row) {
                   return StateCellText(row.Field(6), row.Field(7), row.Field(8));
               })),
        Column("备注", 255, ui::FieldText(9)),
        Column("", 40, ui::Word("删除")),
        Column("", 40, ui::Word("换卡"), fadedWhenUsed),
        Column("", 40, ui::Word("退卡"), fadedWhenUsed),
        Column("操作", 70, ui::Word("修改备注")),
    };
}

// The clicked row's key, and the software picked at the moment of the click: the operation sends
// both as they were then, whatever the picker shows when the operator answers.
std::vector<ui::PendingKey> RowKeys() {
    return {{"card", ui::ClickedCell(kKeyColumn)}, {"number", ui::PickedSoftware()}};
}

// A key whose state cell names "退卡" is refunded already: no request.
std::string RefusedRefund(kit::Window& window, int row) {
    return StateNameInCell(window[kList].Cell(row, kStateColumn)) == "退卡" ? "卡密退卡失败,卡密已经退卡."
                                                                            : "";
}

// The remark editor of this console, with the picked software, the row's key and its remark (encoded,
// so that any text survives the record).
ui::CellAction EditRemark(core::Role role) {
    return ui::OpenDialogOn(
        kRemarkActionColumn, console::TwinFormName(kCardKeyRemarkDialog, role),
        {ui::Member("程序编号", ui::PickedSoftware()), ui::Member("卡密", ui::ClickedCell(kKeyColumn)),
         ui::EncodedMember("备注", ui::ClickedCell(kRemarkColumn))});
}

std::vector<ui::CellAction> Actions(const Variant& variant) {
    ui::CellAction refund = ui::ConfirmOn(kRefundColumn, kRefundOperation, RowKeys());
    refund.refuse = RefusedRefund;
    return {
        ui::ConfirmOn(kDeleteColumn, kDeleteOperation, RowKeys()),
        ui::ConfirmOn(kChangeColumn, kChangeOperation, RowKeys()),
        std::move(refund),
        EditRemark(variant.role),
    };
}

// Checked keys: deleted together behind the panel, or saved to a text file.
ui::CheckedRows CheckedKeys() {
    ui::CheckedRows checked;
    checked.checkColumn = kCheckColumn;
    checked.keyColumn = kKeyColumn;
    checked.selectAll = kSelectAll;
    checked.confirmButton = kDeleteChecked;
    checked.operation = kBatchDeleteOperation;
    checked.key = "card";
    checked.alsoPending = {{"number", ui::PickedSoftware()}};
    checked.nothingToConfirm = kNothingChecked;
    checked.exportButton = kExportChecked;
    checked.nothingToExport = kNothingChecked;
    checked.exportFile = KeyFileExport();
    return checked;
}

}  // namespace

ui::ListPageSpec ListSpec(const Variant& variant) {
    ui::ListPageSpec spec;
    spec.role = variant.role;
    spec.pageName = std::string(CardKeyPagesOf(variant.role).list);
    spec.fields = ListFields();
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.replies.keepOn = {"-101", "-102", "-103"};
    spec.filters = {SearchFieldFilter(), CardTypeFilter(kCardType), StateFilter()};
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.nameLists = {ApplicantFilter(kApplicant, variant.role)};
    spec.actions = Actions(variant);
    spec.copies = {
        {kKeyColumn, "已复制卡密"}, {kRemarkColumn, "已复制备注"}, {kTimeColumn, "已复制卡密时间"}};
    spec.checkedRows = CheckedKeys();
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->cancel = ui::CancelPolicy::ClearKeys;
    spec.operations = Operations(variant);
    spec.dialogButtons = {{kCreate, console::TwinFormName(kCardKeyCreateDialog, variant.role)}};
    return spec;
}

}  // namespace cards::card_list
