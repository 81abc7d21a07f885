/*
 * Declares and lays out the user-type filter bar for a page named by a word. DeclareUserTypeBar
 * writes the list request's fields, the filter and the software picker into the page's spec.
 * AddUserTypeBar adds the controls under the same names, built by BarName, and returns the
 * furniture for the search and refresh buttons. The two must be called with the same word;
 * otherwise the declared names find no controls.
 */
#include "users/user_type_filter.h"

#include "core/domain_types.h"

namespace users {

namespace {

// Joins kind, word and part with underscores: "组合框", word W and "用户类型" give "组合框_W_用户类型".
std::string BarName(const char* kind, const std::string& word, const char* what) {
    return std::string(kind) + "_" + word + "_" + what;
}

// The copy of the combo name goes into `controls` before `combo` is moved into the lambda, so the
// Source still lists the control it reads.
ui::Field UserTypeField(std::string combo) {
    std::vector<std::string> controls{combo};
    return ui::Raw("state", ui::Source{[combo = std::move(combo)](const ui::SourceContext& c) {
                                           const int position = c.window[combo].selected();
                                           const auto& codes = core::kUserTypeFilterCodes;
                                           // Positions count from 1, so position p sends codes[p -
                                           // 1]. No selection, position 0, or a position past the
                                           // table sends "0".
                                           if (position < 1 || position > static_cast<int>(codes.size()))
                                               return std::string("0");
                                           return std::string(codes[static_cast<std::size_t>(position - 1)]);
                                       },
                                       std::move(controls)});
}

}  // namespace

std::string UserTypeBarPicker(const std::string& word) {
    return BarName("组合框", word, "程序名称");
}

void DeclareUserTypeBar(ui::ListPageSpec& spec, const std::string& word) {
    const std::string userType = BarName("组合框", word, "用户类型");
    // The search type is fixed at "1", by user name, because this bar has no search-type combo.
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), UserTypeField(userType),
                   ui::Raw("type", ui::Fixed("1")),
                   ui::Encoded("data", ui::EditText(BarName("编辑框", word, "搜索关键字"))),
                   ui::Raw("page", ui::PageNumber())};
    spec.filters = {
        {userType,
         std::vector<std::string>(core::kUserTypeFilterItems.begin(), core::kUserTypeFilterItems.end()), 1,
         true}};
    spec.picker = ui::PickerSpec{UserTypeBarPicker(word), ui::PickerRows::Keep};
}

// The controls run left to right. The keyword box ends at 438 + 150 = 588, so search starts at 594
// and refresh at 594 + 52 + 6 = 652.
ui::PageFurniture AddUserTypeBar(kit::Form& form, const std::string& word) {
    form.Add(ui::BarCaption(BarName("标签", word, "程序名称"), 4, 62, "程序名称"));
    form.Add(ui::BarCombo(UserTypeBarPicker(word), 70, 150));
    form.Add(ui::BarCaption(BarName("标签", word, "用户类型"), 224, 62, "用户类型"));
    form.Add(ui::BarCombo(BarName("组合框", word, "用户类型"), 290, 90));
    form.Add(ui::BarCaption(BarName("标签", word, "用户名"), 384, 50, "用户名"));
    form.Add(ui::BarEdit(BarName("编辑框", word, "搜索关键字"), 438, 150));
    ui::PageFurniture furniture;
    furniture.word = word;
    furniture.search = kit::Rect{594, ui::kBarTop, 52, ui::kBarHeight};
    furniture.refresh = kit::Rect{652, ui::kBarTop, 66, ui::kBarHeight};
    return furniture;
}

ui::CellFill EndUserKind(int n) {
    return ui::Coded(n, core::EndUserKindTable());
}

}  // namespace users
