// The developer's remote variables of one software ("变量列表"): paged, with an edit and a delete
// cell per row (the delete behind the confirmation panel) and the button that adds a variable.
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kWord = "变量列表";
constexpr const char* kList = "超级列表框_变量列表";
constexpr const char* kAddButton = "超级按钮_变量列表_添加变量";

// A reply row: software name, variable id, name, data, creation time, remark (possibly empty).
constexpr int kRowFields = 6;
// Column numbers count the row-number column as 1, so reply field n lands in column n+1. The id,
// field 2, is column 3; the remark, field 6, is column 7.
constexpr int kIdColumn = 3;
constexpr int kNameColumn = 4;
constexpr int kDataColumn = 5;
constexpr int kRemarkColumn = 7;
constexpr int kEditColumn = 8;
constexpr int kDeleteColumn = 9;

ui::ListPageSpec Spec() {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(pages::kVariableList);
    // The software comes from the page's picker and the page number from the paging state; both
    // are sent raw.
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},       {"程序名称", 180, ui::FieldText(1)},
        {"变量编号", 80, ui::FieldText(2)},  {"变量名称", 100, ui::FieldText(3)},
        {"变量数据", 270, ui::FieldText(4)}, {"创建时间", 150, ui::FieldText(5)},
        {"备注", 200, ui::FieldText(6)},     {"", 50, ui::Word("编辑")},
        {"操作", 50, ui::Word("删除")},
    };
    spec.rowFields = kRowFields;
    spec.picker = ui::PickerSpec{ui::PageNamesOf(kWord).picker, ui::PickerRows::Keep};
    // The edit cell hands over the clicked row's id as it is, and its name, data and remark
    // encoded. These are the members the edit dialog's spec reads back.
    spec.actions = {
        ui::OpenDialogOn(kEditColumn, kVariableEditDialog,
                         {ui::Member("变量编号", ui::ClickedCell(kIdColumn)),
                          ui::EncodedMember("变量名称", ui::ClickedCell(kNameColumn)),
                          ui::EncodedMember("变量数据", ui::ClickedCell(kDataColumn)),
                          ui::EncodedMember("变量备注", ui::ClickedCell(kRemarkColumn))}),
        ui::ConfirmOn(kDeleteColumn, "", {{"vabid", ui::ClickedCell(kIdColumn)}}),
    };
    spec.confirm = ui::ConfirmPanelSpec{};
    // The default panel spec, moved to 424,265 like the software list's own panel.
    spec.confirm->moveTo = kit::Point{424, 265};
    spec.confirm->cancel = ui::CancelPolicy::ClearKeys;
    ui::Operation remove;
    remove.pageName = std::string(pages::kVariableDelete);
    remove.fields = {ui::Raw("vabid", ui::Pending("vabid"))};
    // Replies -101 to -103 get their own texts; any other failure gets the last text.
    remove.messages = {"变量删除成功.",
                       {{"-101", "变量删除失败,用户提交数据非法或登录超时."},
                        {"-102", "变量删除失败,用户已在异地登录."},
                        {"-103", "变量删除失败,当前变量不存在."}},
                       "变量删除失败,请重试."};
    spec.operations = {remove};
    spec.dialogButtons = {{kAddButton, kVariableAddDialog}};
    return spec;
}

}  // namespace

void RegisterVariableList(kit::FormRegistry& forms, core::ClientState& state) {
    ui::ListPageSpec spec = Spec();
    kit::Form form(kVariableListWindow, "变量列表", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_变量列表_程序名称", 4, 62, "程序名称"));
    // The combo is created under the name the spec took from PageNamesOf, so the bar and the spec
    // refer to one control.
    form.Add(ui::BarCombo(spec.picker->combo, 70, 150));
    form.Add(ui::BarButton(kAddButton, 230, 66, "添加变量"));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    // Refresh is placed by hand: the add button at 230, 66 wide, ends at 296, and refresh starts
    // at 302.
    furniture.refresh = kit::Rect{302, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptDeleteUser;
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
