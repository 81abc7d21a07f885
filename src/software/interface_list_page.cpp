// The developer's interfaces of one software ("调用接口"): filtered by state, not paged. A row's
// state cell switches the interface on or off at once, "更新接口" asks the service to bring the
// software's interfaces up to date, and two cells open the algorithm list and the interface editor.
// Hidden columns carry the template, description, return value and forced-verification value that
// the dialogs need.
#include "core/client_state.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kWord = "调用接口";
// The state filter's three choices 全部, 开启 and 关闭 go out as the codes "2", "1" and "0" in the list
// request's "state" field (see Spec).
constexpr const char* kStateFilter = "组合框_调用接口_接口状态";
// The software picker: its pick is sent as "number" by every request and operation here, and its
// shown text fills the 程序名称 cell of every row.
constexpr const char* kPicker = "组合框_调用接口_程序名称";
constexpr const char* kUpdateButton = "超级按钮_调用接口_更新接口";
constexpr const char* kList = "超级列表框_接口列表";

// A reply row: order number, name, parameter count, state, (unused), encryption flag, path,
// post-data template, description, return value, forced-verification value.
constexpr int kRowFields = 11;

// Columns of the list.
constexpr int kOrderColumn = 1;
// Column numbers count from 1 in the order of Columns(), so 序号 is 1, 接口名称 is 3 and 状态 is 5, and
// the zero-width columns 12 to 15 hold reply fields 8 to 11.
constexpr int kNameColumn = 3;
constexpr int kStateColumn = 5;
// This is the composed call address (base plus the reply path), so the editor's 接口地址 receives the
// full address rather than the path alone.
constexpr int kAddressColumn = 9;
constexpr int kAlgorithmsColumn = 10;
constexpr int kEditColumn = 11;
constexpr int kTemplateColumn = 12;
constexpr int kDescriptionColumn = 13;
constexpr int kReturnValueColumn = 14;
constexpr int kForcedColumn = 15;

// Operation names: they tie the state cell's SendOn and the update button to the entries built in
// Operations(), so both places must use the same text.
constexpr const char* kStateOperation = "state";
constexpr const char* kUpdateOperation = "update";

// The address lambda captures `state` by reference, so the ClientState must outlive the form that
// owns these columns.
std::vector<ui::ColumnSpec> Columns(const core::ClientState& state) {
    using ui::RowView;
    // The reply carries no software name, so the cell reads the picker's current item instead, and
    // it is empty when nothing is picked.
    const ui::CellFill pickedName = ui::Compose([](const RowView& row) {
        const kit::ComboItem* item = row.window[kPicker].selectedItem();
        return item ? item->text : std::string();
    });
    const ui::CellFill callAddress =
        ui::Compose([&state](const RowView& row) { return state.settings.interfaceCallBase + row.Field(7); });
    return {
        {"序号", 50, ui::FieldText(1)},
        {"程序名称", 160, pickedName},
        {"接口名称", 230, ui::FieldText(2)},
        {"参数个数", 60, ui::FieldText(3)},
        {"状态", 60, ui::Coded(4, {{"1", "开启"}, {"0", "关闭"}})},
        {"提交方式", 60, ui::Word("Post")},
        {"加密算法", 60, ui::Coded(6, {{"1", "有"}, {"0", "无"}})},
        {"", 60, ui::Word("默认线路")},
        {"调用地址", 250, callAddress},
        {"", 80, ui::Word("算法设置")},
        {"操作", 50, ui::Word("编辑")},
        {"", 0, ui::FieldText(8)},
        {"", 0, ui::FieldText(9)},
        {"", 0, ui::FieldText(10)},
        {"", 0, ui::FieldText(11)},
    };
}

// A state cell reading "开启" switches the interface off; any other (also an empty one) switches it on.
ui::Source NewState() {
    return ui::Custom([](const ui::SourceContext& c) {
        // This compares against the word that the 状态 column shows through Coded(4, ...), so the
        // words there and here must change together.
        return c.window[kList].Cell(c.row, kStateColumn) == "开启" ? std::string("0") : std::string("1");
    });
}

// There are three clickable cells. The state cell sends the state operation at once, with no
// dialog. The algorithm and edit cells open their dialogs with the clicked row's members. The
// template goes through EncodedMember because its "&" and "=" would otherwise break the hand-over.
std::vector<ui::CellAction> Actions() {
    using ui::ClickedCell;
    using ui::Member;
    return {
        ui::SendOn(kStateColumn, kStateOperation,
                   {{"state", NewState()}, {"order", ClickedCell(kOrderColumn)}}),
        ui::OpenDialogOn(
            kAlgorithmsColumn, kAlgorithmListDialog,
            {Member("接口名称", ClickedCell(kNameColumn)), Member("程序编号", ui::PickedSoftware()),
             Member("接口序号", ClickedCell(kOrderColumn)), Member("强制验证", ClickedCell(kForcedColumn))}),
        ui::OpenDialogOn(
            kEditColumn, kInterfaceEditDialog,
            {Member("程序编号", ui::PickedSoftware()), Member("接口序号", ClickedCell(kOrderColumn)),
             Member("接口名称", ClickedCell(kNameColumn)), Member("接口状态", ClickedCell(kStateColumn)),
             Member("接口地址", ClickedCell(kAddressColumn)),
             ui::EncodedMember("post数据", ClickedCell(kTemplateColumn)),
             Member("接口说明", ClickedCell(kDescriptionColumn)),
             Member("返回值", ClickedCell(kReturnValueColumn))}),
    };
}

// SendOn's values reach the state operation through Pending("state") and Pending("order"). The
// update operation sends only the picked software. Each message set holds a success text, a table
// by reply code and a fallback for any other reply.
std::vector<ui::Operation> Operations() {
    ui::Operation setState;
    setState.name = kStateOperation;
    setState.pageName = std::string(pages::kInterfaceState);
    setState.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Raw("state", ui::Pending("state")),
                       ui::Raw("order", ui::Pending("order"))};
    setState.messages = {"接口状态编辑成功.",
                         {{"-101", "修改接口状态失败,数据提交不合法."},
                          {"-102", "修改接口状态失败,该账户已在异地登录."},
                          {"-103", "修改接口状态失败,程序不存在."}},
                         "接口状态编辑失败,请重试."};

    ui::Operation update;
    update.name = kUpdateOperation;
    update.pageName = std::string(pages::kInterfaceUpdate);
    update.fields = {ui::Raw("number", ui::PickedSoftware())};
    update.messages = {"接口数据更新成功",
                       {{"-101", "接口更新失败,数据提交不合法."},
                        {"-102", "接口更新失败,该账户已在异地登录."},
                        {"-103", "接口更新失败,未找到该程序."},
                        {"-104", "接口数据已经为最新,无需更新."},
                        {"-105", "接口数据更新失败,请重新尝试更新."}},
                       "接口数据更新错误,请重试."};
    return {setState, update};
}

// The list request sends the picked software and the filter code. Three failure codes keep the
// shown rows, and any other reply replaces them, 11 fields to a row.
ui::ListPageSpec Spec(const core::ClientState& state) {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(pages::kInterfaceList);
    spec.fields = {ui::Raw("number", ui::PickedSoftware()),
                   ui::Raw("state", ui::ComboCode(kStateFilter, {"2", "1", "0"}))};
    spec.list = kList;
    spec.columns = Columns(state);
    spec.rowFields = kRowFields;
    // The three failure codes leave the rows; any other reply is the rows (an empty one: none).
    spec.replies.keepOn = {"-101", "-102", "-103"};
    spec.replies.clearOnOtherReplies = true;
    spec.filters = {{kStateFilter, {"全部", "开启", "关闭"}, 1, true}};
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.actions = Actions();
    // The name and address cells can be copied, and each has its own confirmation text.
    spec.copies = {{kNameColumn, "接口名称已复制"}, {kAddressColumn, "接口地址已复制"}};
    spec.operations = Operations();
    return spec;
}

}  // namespace

// The spec is built first so that AddPageFurniture can read it before it is moved into
// AttachListPage. Calling these in the other order would hand the furniture a moved-from spec.
void RegisterInterfaceList(kit::FormRegistry& forms, core::ClientState& state) {
    ui::ListPageSpec spec = Spec(state);
    kit::Form form(kInterfaceListWindow, "调用接口", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_调用接口_接口状态", 4, 62, "接口状态"));
    form.Add(ui::BarCombo(kStateFilter, 70, 86));
    form.Add(ui::BarCaption("标签_调用接口_程序名称", 160, 62, "程序名称"));
    form.Add(ui::BarCombo(kPicker, 226, 150));
    form.Add(ui::BarButton(kUpdateButton, 458, 66, "更新接口"));
    form.Add(kit::ReportList(kList, {10, 54, 1140, 600}).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.paged = false;
    // The refresh button sits at x 386, between the picker (226 + 150 = 376) and the update button
    // at 458 (386 + 66 = 452).
    furniture.refresh = kit::Rect{386, ui::kBarTop, 66, ui::kBarHeight};
    ui::AddPageFurniture(form, spec, furniture);
    form.On(kUpdateButton, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { ui::RunOperation(w, kUpdateOperation); });
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
