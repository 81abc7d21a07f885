// The controls of the end-user list page: filters across the top (the developer's batch top-up and
// import buttons at the right end), the list, and the page furniture.
#include "console/form_names.h"
#include "ui/confirm_panel.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "users/user_list.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users::user_list {

// Every filter control takes its name from FilterName with the variant's word, the same call
// ListSpec uses. This is how the declaration's filters find these combos. AddPageFurniture also
// writes the furniture into `spec`, so the spec must not be attached before this returns.
kit::Form ListForm(const Variant& variant, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kUserListWindow, variant.role), variant.title, ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);

    const std::string caption = "标签_" + variant.word + "_";
    form.Add(ui::BarCaption(caption + "程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(FilterName(variant, "程序名称"), 70, 150));
    form.Add(ui::BarCaption(caption + "用户状态", 224, 62, "用户状态"));
    form.Add(ui::BarCombo(FilterName(variant, "用户状态"), 290, 70));
    form.Add(ui::BarCaption(caption + "用户时间", 364, 62, "用户时间"));
    form.Add(ui::BarCombo(FilterName(variant, "用户时间"), 430, 80));
    form.Add(ui::BarCombo(FilterName(variant, "搜索类型"), 520, 80));
    form.Add(ui::BarEdit(kKeyword, 604, 150));
    // Only the developer variant has ownDialogs set. Its two buttons must keep the names ListSpec
    // lists in dialogButtons, which is how they open their dialogs.
    if (variant.ownDialogs) {
        form.Add(ui::BarButton("超级按钮_用户列表_导入用户", 1016, 66, "导入用户"));
        form.Add(ui::BarButton("超级按钮_用户列表_批量加时", 1088, 66, "批量加时"));
    }

    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = variant.word;
    // The keyword box ends at 604 + 150 = 754. Search starts 6 px after it, and refresh at 760 +
    // 52 + 6 = 818.
    furniture.search = kit::Rect{760, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{818, ui::kBarTop, 66, ui::kBarHeight};
    furniture.confirmPrompt = ui::kPromptDeleteUser;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace users::user_list

namespace users {

// The order matters: ListForm fills the spec's furniture before AttachListPage takes the spec, and
// the form goes into the registry last.
void RegisterUserList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    const user_list::Variant& variant = user_list::VariantOf(role);
    ui::ListPageSpec spec = user_list::ListSpec(variant);
    kit::Form form = user_list::ListForm(variant, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace users
