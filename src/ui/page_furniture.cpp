/*
 * Builds the parts every list page shares, plus the filter bar's pieces. AddPageFurniture derives
 * each control name from the page word, adds only the controls that the PageFurniture asks for,
 * and writes those names into the ListPageSpec for the page's handlers to use. The bar pieces all
 * sit on one row, top 12 and 30 high.
 */
#include "ui/page_furniture.h"

#include "ui/confirm_panel.h"
#include "ui/paging.h"
#include "ui/palette.h"
#include "ui/toast.h"

namespace ui {

PageNames PageNamesOf(const std::string& word) {
    // The names come in the order of PageNames' fields; for "用户列表" the refresh button is
    // "超级按钮_用户列表_刷新列表".
    return {"标签_" + word + "_记录页数",     "按钮_" + word + "_上一页",   "按钮_" + word + "_下一页",
            "超级按钮_" + word + "_刷新列表", "超级按钮_" + word + "_搜索", "组合框_" + word + "_程序名称"};
}

void AddPageFurniture(kit::Form& form, ListPageSpec& spec, const PageFurniture& furniture) {
    const PageNames names = PageNamesOf(furniture.word);
    if (furniture.refresh) {
        // A bar button is added and named in the spec only when its rect is set, so a page without
        // it leaves that spec field as it was.
        form.Add(BarButton(names.refresh, furniture.refresh->x, furniture.refresh->w, "刷新列表")
                     .SetRect(*furniture.refresh));
        spec.refreshButton = names.refresh;
    }
    if (furniture.search) {
        form.Add(BarButton(names.search, furniture.search->x, furniture.search->w, "搜索")
                     .SetRect(*furniture.search));
        spec.searchButton = names.search;
    }
    if (furniture.paged) {
        form.Add(kit::Label(names.pageLabel, furniture.pageLabel, kPageLabelFormText)
                     .SetAlign(kit::TextAlign::Right)
                     .SetTextColour(palette::kCaption));
        form.Add(kit::Button(names.previous, furniture.previous, "上一页"));
        form.Add(kit::Button(names.next, furniture.next, "下一页"));
        spec.pageLabel = names.pageLabel;
        spec.previousButton = names.previous;
        spec.nextButton = names.next;
    }
    if (!furniture.confirmPrompt.empty()) {
        // An unset confirm declaration gets its defaults before the panel is built from it.
        if (!spec.confirm) spec.confirm = ConfirmPanelSpec{};
        AddConfirmPanel(form, *spec.confirm, furniture.confirmAt, furniture.confirmPrompt);
    }
    // The toast box is toastWidth by toastHeight at toastAt, 312 by 50 at (424, 295) by default,
    // and the same point goes into the spec.
    AddToastPanel(form,
                  {furniture.toastAt.x, furniture.toastAt.y, furniture.toastWidth, furniture.toastHeight});
    spec.toastAt = furniture.toastAt;
}

void AddToastPanel(kit::Form& form, kit::Rect place) {
    form.Add(ToastPanelGroup(place));
    // The label spans the group from (0, 0) with the group's width and height, and ToastPanelLabel
    // sets the group it belongs to.
    form.Add(ToastPanelLabel({0, 0, place.w, place.h}));
}

kit::Control BarCaption(const std::string& name, int x, int width, const std::string& text) {
    return kit::Label(name, {x, kBarTop, width, kBarHeight}, text)
        .SetAlign(kit::TextAlign::Right)
        .SetTextColour(palette::kCaption);
}

kit::Control BarCombo(const std::string& name, int x, int width) {
    return kit::ComboBox(name, {x, kBarTop, width, kBarHeight}).SetBorder(true);
}

kit::Control BarEdit(const std::string& name, int x, int width) {
    return kit::EditBox(name, {x, kBarTop, width, kBarHeight}).SetBorder(true);
}

kit::Control BarButton(const std::string& name, int x, int width, const std::string& text) {
    return AccentButton(name, {x, kBarTop, width, kBarHeight}, text);
}

kit::Control AccentButton(const std::string& name, kit::Rect place, const std::string& text) {
    return kit::SuperButton(name, place, text).SetColour(palette::kAccent).SetTextColour(palette::kOnAccent);
}

}  // namespace ui
