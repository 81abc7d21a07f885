// The controls of the card-key list page: filters across the top, the list, the checked-row
// buttons and paging along the bottom, the confirmation panel and the toast panel over it.
#include "cards/card_key_list.h"
#include "cards/cards_forms.h"
#include "ui/confirm_panel.h"
#include "ui/page_placement.h"
#include "ui/paging.h"
#include "ui/toast.h"

namespace cards::card_list {
namespace {

constexpr kit::Colour kWhite = kit::Rgb(255, 255, 255);
constexpr kit::Colour kAccent = kit::Rgb(32, 159, 120);
constexpr kit::Colour kCaption = kit::Rgb(90, 90, 90);
constexpr int kBarTop = 12;
constexpr int kBarHeight = 30;
constexpr int kFootTop = 624;

kit::Control Caption(const std::string& name, int x, int width, const std::string& text) {
    return kit::Label(name, {x, kBarTop, width, kBarHeight}, text)
        .SetAlign(kit::TextAlign::Right)
        .SetTextColour(kCaption);
}

kit::Control Combo(const std::string& name, int x, int width) {
    return kit::ComboBox(name, {x, kBarTop, width, kBarHeight}).SetBorder(true);
}

kit::Control BarButton(const std::string& name, int x, int width, const std::string& text) {
    return kit::SuperButton(name, {x, kBarTop, width, kBarHeight}, text)
        .SetColour(kAccent)
        .SetTextColour(kWhite);
}

}  // namespace

kit::Form ListForm(const Variant& variant) {
    kit::Form form(CardKeyListFormName(variant.role), variant.title, ui::kPageWidth, ui::kPageHeight);
    form.Background(kWhite);

    form.Add(Caption("标签_卡密列表_程序名称", 4, 62, "程序名称"));
    form.Add(Combo(kPicker, 70, 150));
    form.Add(Caption("标签_卡密列表_申请人", 224, 50, "申请人"));
    form.Add(Combo(kApplicant, 278, 110));
    form.Add(Caption("标签_卡密列表_卡密类型", 392, 62, "卡密类型"));
    form.Add(Combo(kCardType, 458, 86));
    form.Add(Caption("标签_卡密列表_卡密状态", 548, 62, "卡密状态"));
    form.Add(Combo(kState, 614, 86));
    form.Add(Combo(kSearchField, 712, 80));
    form.Add(kit::EditBox(kKeyword, {796, kBarTop, 160, kBarHeight}).SetBorder(true));
    form.Add(BarButton(kSearch, 962, 52, "搜索"));
    form.Add(BarButton(kRefresh, 1020, 66, "刷新列表"));
    form.Add(BarButton(kCreate, 1090, 66, "新增卡密"));

    form.Add(kit::ReportList(kList, {10, 54, 1140, 560}).SetCheckColumn(true).SetBorder(true));

    form.Add(kit::CheckBox(kSelectAll, {16, kFootTop + 6, 20, 20}));
    form.Add(kit::Button(kDeleteChecked, {44, kFootTop, 80, kBarHeight}, "删除选中"));
    form.Add(kit::Button(kExportChecked, {132, kFootTop, 80, kBarHeight}, "导出卡密"));
    form.Add(kit::Label(kPageLabel, {620, kFootTop, 340, kBarHeight}, ui::kPageLabelFormText)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(kCaption));
    form.Add(kit::Button(kPrevious, {972, kFootTop, 84, kBarHeight}, "上一页"));
    form.Add(kit::Button(kNext, {1066, kFootTop, 84, kBarHeight}, "下一页"));

    // The toast panel comes last so that it lies over the confirmation panel: a toast shown while
    // the panel is up stays visible.
    ui::AddConfirmPanel(form, ui::ConfirmPanelSpec{}, {424, 265, 312, 130}, ui::kPromptCurrentOperation);
    form.Add(ui::ToastPanelGroup({kToastAt.x, kToastAt.y, 312, 50}));
    form.Add(ui::ToastPanelLabel({0, 0, 312, 50}));
    return form;
}

}  // namespace cards::card_list
