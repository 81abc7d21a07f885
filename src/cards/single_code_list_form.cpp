// The controls of the single-code page: filters and buttons across the top, the list, the
// checked-row buttons along the bottom, and the page furniture (paging, refresh, search, panel,
// toast).
#include "cards/cards_forms.h"
#include "cards/single_code_list.h"
#include "console/form_names.h"
#include "ui/confirm_panel.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace cards::code_list {

kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec) {
    const FilterNames names = FilterNamesOf(variant);
    const std::string caption = "标签_" + variant.word + "_";
    kit::Form form(console::TwinFormName(kSingleCodeListWindow, variant.role), variant.title, ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);

    form.Add(ui::BarCaption(caption + "程序名称", 4, 56, "程序名称"));
    form.Add(ui::BarCombo(names.picker, 62, 130));
    form.Add(ui::BarCaption(caption + "申请人", 196, 46, "申请人"));
    form.Add(ui::BarCombo(names.applicant, 246, 96));
    form.Add(ui::BarCaption(caption + "单码类型", 346, 58, "单码类型"));
    form.Add(ui::BarCombo(names.cardType, 408, 80));
    form.Add(ui::BarCaption(caption + "单码状态", 492, 58, "单码状态"));
    form.Add(ui::BarCombo(names.state, 554, 80));
    form.Add(ui::BarCombo(names.searchField, 642, 86));
    form.Add(ui::BarEdit(names.keyword, 734, 140));
    form.Add(ui::BarButton(kCreate, 1010, 66, "新增单码"));
    // The agent's service has no batch time: its form keeps the button hidden, so nothing invites a
    // click that could do nothing.
    form.Add(ui::BarButton(kBatchTime, 1082, 66, "批量加时").SetVisible(variant.batchTime));

    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetCheckColumn(true).SetBorder(true));

    form.Add(kit::CheckBox(kSelectAll, {16, ui::kFootTop + 6, 20, 20}));
    form.Add(kit::Button(kDeleteChecked, {44, ui::kFootTop, 80, ui::kBarHeight}, "删除选中"));
    form.Add(kit::Button(kExportChecked, {132, ui::kFootTop, 80, ui::kBarHeight}, "导出单码"));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.search = kit::Rect{880, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{938, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptCurrentOperation;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace cards::code_list
