// "卡密配置": the developer's default price of each of the nine card types of one software. The
// service answers a JSON object with one member per card-type name; the page always shows nine
// rows. A change of the picker loads that software's prices. Each row keeps, in a hidden column, the
// number of the software its prices were loaded for, and an edit names that software: when a
// reload fails the rows of the earlier software stay, and so does the software their edits change.
#include "cards/card_key_pages.h"
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "core/domain_types.h"
#include "core/json_object.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/software_picker.h"

namespace cards {
namespace {

constexpr const char* kWord = "卡密配置";
constexpr const char* kList = "超级列表框_卡密配置";
constexpr int kTypeColumn = 1;
constexpr int kPriceColumn = 4;
constexpr int kEditColumn = 5;
constexpr int kSoftwareColumn = 6;  // hidden: the number of the software the prices belong to

// Nine rows of the card-type name and its price (empty when the reply lacks it); none when the
// reply is not a JSON object, so the list stays as it is.
std::optional<std::vector<std::vector<std::string>>> PriceRows(const std::string& reply) {
    core::JsonObject prices;
    if (!prices.Parse(reply) || prices.Kind() != core::JsonKind::Object) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    for (std::string_view type : core::kCardTypeNames)
        rows.push_back({std::string(type), prices.GetText(type)});
    return rows;
}

// The picker's software as the rows are filled, which is the software the prices were asked for:
// its name, and its number.
ui::CellFill PickedNameAtLoad(const std::string& picker) {
    return ui::Compose([picker](const ui::RowView& row) {
        const kit::ComboItem* item = row.window[picker].selectedItem();
        return item ? item->text : std::string();
    });
}

ui::CellFill PickedNumberAtLoad(const std::string& picker) {
    return ui::Compose([picker](const ui::RowView& row) { return ui::PickedNumber(row.window, picker); });
}

ui::ListPageSpec PriceListSpec(const std::string& picker) {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(kCardPricesPage);
    spec.fields = {ui::Raw("number", ui::PickedSoftware())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},   {"程序名称", 300, PickedNameAtLoad(picker)},
        {"卡类", 200, ui::FieldText(1)}, {"默认卡密价格", 500, ui::FieldText(2)},
        {"操作", 80, ui::Word("编辑")},  {"", 0, PickedNumberAtLoad(picker)},
    };
    spec.rowFields = 2;
    spec.readRows = PriceRows;
    spec.picker = ui::PickerSpec{picker, ui::PickerRows::Skip};
    spec.actions = {ui::OpenDialogOn(kEditColumn, kCardPriceEditDialog,
                                     {ui::Member("程序编号", ui::ClickedCell(kSoftwareColumn)),
                                      ui::Member("卡类", ui::ClickedCell(kTypeColumn)),
                                      ui::Member("价格", ui::ClickedCell(kPriceColumn))})};
    return spec;
}

}  // namespace

void RegisterCardPriceList(kit::FormRegistry& forms, core::ClientState& state) {
    const ui::PageNames names = ui::PageNamesOf(kWord);
    ui::ListPageSpec spec = PriceListSpec(names.picker);
    kit::Form form(kCardPriceListWindow, "卡密配置", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_卡密配置_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(names.picker, 70, 200));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));
    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.paged = false;
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace cards
