#pragma once
// The controls every list page has besides its own filters and list: the page label with previous
// and next at the foot, the refresh and search buttons on the filter bar, the confirmation panel and
// the toast panel. Their names follow one rule from the page's word ("用户列表" gives
// "标签_用户列表_记录页数", "按钮_用户列表_上一页", ...), and they stand in the console's usual places
// unless a page's table puts them elsewhere. Also the filter bar's own pieces (caption, combo box,
// keyword box, bar button) in the console's look.
//
//   form.Add(ui::BarCaption("标签_用户列表_程序名称", 4, 62, "程序名称"));
//   form.Add(ui::BarCombo(names.picker, 70, 150));
//   form.Add(kit::ReportList("超级列表框_用户列表", ui::kPageListPlace));
//   ui::PageFurniture furniture{.word = "用户列表", .refresh = kit::Rect{...}, .search = kit::Rect{...},
//                               .confirmPrompt = ui::kPromptDeleteUser};
//   ui::AddPageFurniture(form, spec, furniture);  // after the page's own controls
#include <optional>
#include <string>

#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace ui {

// The filter bar along a page's top and the foot line along its bottom.
inline constexpr int kBarTop = 12;
inline constexpr int kBarHeight = 30;
inline constexpr int kFootTop = 624;
// Where a page's report list stands between them.
inline constexpr kit::Rect kPageListPlace{10, 54, 1140, 560};
// Where list pages show their toasts.
inline constexpr kit::Point kPageToastAt{424, 295};

// The furniture's control names for a page's word.
struct PageNames {
    std::string pageLabel;  // 标签_<word>_记录页数
    std::string previous;   // 按钮_<word>_上一页
    std::string next;       // 按钮_<word>_下一页
    std::string refresh;    // 超级按钮_<word>_刷新列表
    std::string search;     // 超级按钮_<word>_搜索
    std::string picker;     // 组合框_<word>_程序名称
};
PageNames PageNamesOf(const std::string& word);

struct PageFurniture {
    std::string word;
    // The bar buttons, where the page has them.
    std::optional<kit::Rect> refresh;
    std::optional<kit::Rect> search;
    // The page label, previous and next; a page without pages has none of them.
    bool paged = true;
    kit::Rect pageLabel{620, kFootTop, 340, kBarHeight};
    kit::Rect previous{972, kFootTop, 84, kBarHeight};
    kit::Rect next{1066, kFootTop, 84, kBarHeight};
    // The confirmation panel with this prompt, where the page confirms operations ("" = none). Its
    // names, movement and cancel policy are the declaration's `confirm` (the defaults when unset).
    std::string confirmPrompt;
    kit::Point confirmAt{424, 265};
    // The toast panel and where toasts show.
    kit::Point toastAt = kPageToastAt;
    int toastWidth = 312;
    int toastHeight = 50;
};

// Adds the furniture's controls to the form, panel and toast last so that they lie over the page's
// own controls (call it after adding them), and writes their names, the panel and the toast place
// into the declaration.
void AddPageFurniture(kit::Form& form, ListPageSpec& spec, const PageFurniture& furniture);

// The toast panel of a page or dialog, its group box at `place` (a toast moves it where it shows).
void AddToastPanel(kit::Form& form, kit::Rect place);

// Filter-bar pieces at `x` on the bar, `width` wide.
kit::Control BarCaption(const std::string& name, int x, int width, const std::string& text);
kit::Control BarCombo(const std::string& name, int x, int width);
kit::Control BarEdit(const std::string& name, int x, int width);
kit::Control BarButton(const std::string& name, int x, int width, const std::string& text);
// The same button anywhere (a dialog's submit button, a page's foot button).
kit::Control AccentButton(const std::string& name, kit::Rect place, const std::string& text);

}  // namespace ui
