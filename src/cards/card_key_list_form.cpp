// The controls of the card-key list page: filters across the top, the list, the checked-row
// buttons along the bottom, and the page furniture (paging, refresh, search, panel, toast).
#include "cards/card_key_list.h"
#include "cards/cards_forms.h"
#include "ui/confirm_panel.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace cards::card_list {

// Places the controls only; the handlers are bound elsewhere. The furniture goes last because
// AddPageFurniture writes its controls into `spec`, so the declaration must be built before this
// call and attached after it.
kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec) {
    kit::Form form(CardKeyListFormName(variant.role), variant.title, ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);

    // Each filter is a caption followed by its combo with a 4-pixel gap, e.g. the applicant
    // caption at 224, 50 wide, ends at 274 and its combo starts at 278.
    form.Add(ui::BarCaption("标签_卡密列表_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(kPicker, 70, 150));
    form.Add(ui::BarCaption("标签_卡密列表_申请人", 224, 50, "申请人"));
    form.Add(ui::BarCombo(kApplicant, 278, 110));
    form.Add(ui::BarCaption("标签_卡密列表_卡密类型", 392, 62, "卡密类型"));
    form.Add(ui::BarCombo(kCardType, 458, 86));
    form.Add(ui::BarCaption("标签_卡密列表_卡密状态", 548, 62, "卡密状态"));
    form.Add(ui::BarCombo(kState, 614, 86));
    // The search-field combo and the keyword edit have no caption of their own.
    form.Add(ui::BarCombo(kSearchField, 712, 80));
    form.Add(ui::BarEdit(kKeyword, 796, 160));
    form.Add(ui::BarButton(kCreate, 1090, 66, "新增卡密"));

    // The check column carries the row checks that the footer's select-all, delete and export
    // buttons use.
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetCheckColumn(true).SetBorder(true));

    // The select-all box sits 6 pixels below the top of the footer buttons.
    form.Add(kit::CheckBox(kSelectAll, {16, ui::kFootTop + 6, 20, 20}));
    form.Add(kit::Button(kDeleteChecked, {44, ui::kFootTop, 80, ui::kBarHeight}, "删除选中"));
    form.Add(kit::Button(kExportChecked, {132, ui::kFootTop, 80, ui::kBarHeight}, "导出卡密"));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    // Search and refresh follow the keyword edit with 6-pixel gaps: 796 + 160 = 956, then 962; 962
    // + 52 = 1014, then 1020; refresh ends at 1086, left of the create button at 1090.
    furniture.search = kit::Rect{962, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{1020, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptCurrentOperation;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace cards::card_list
