/*
 * Lays out the time top-up rows and builds the values a request reads from them. The unit and
 * scope groups are captioned rows of check boxes bound as radio pairs. The Source and InputCheck
 * helpers read the checked position or the amount box when the request is made.
 */
#include "ui/time_top_up.h"

#include "ui/dialog_furniture.h"
#include "ui/number_boxes.h"
#include "ui/radio_pair.h"

namespace ui {
namespace {

std::vector<std::string> Codes(std::size_t count) {
    std::vector<std::string> codes;
    // Codes(3) gives "1", "2", "3", one per box in the group's order.
    for (std::size_t i = 1; i <= count; ++i) codes.push_back(std::to_string(i));
    return codes;
}

// The group's caption and its boxes in the order shown, each `width` wide, in the row at `top`.
void AddBoxes(kit::Form& form, const std::string& caption, int top, const RadioGroup& shown, int width,
              const std::string& checked) {
    int left = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string& box = shown[i];
        kit::Control control =
            kit::CheckBox(box, {}, box.substr(box.find('_') + 1)).SetChecked(box == checked);
        if (i == 0) {
            // The first box goes to AddCaptioned with the caption, and the x it returns is the
            // row's left; box i then stands at left + i × width, so with width 44 the sixth box is
            // at left + 220.
            left = AddCaptioned(form, caption, top, std::move(control), width);
        } else {
            form.Add(control.SetRect({left + static_cast<int>(i) * width, top, width, 30}));
        }
    }
}

}  // namespace

std::string TimeAmountText(std::string_view text) {
    return CountText(text);
}

Source TimeAmount(std::string box) {
    // The name is copied into the control list before it is moved into the reader.
    std::vector<std::string> controls{box};
    return {[box = std::move(box)](const SourceContext& c) { return TimeAmountText(c.window[box].text()); },
            std::move(controls)};
}

Source TimeUnitCode() {
    return RadioCode(TimeUnitBoxes(), Codes(TimeUnitBoxes().size()));
}

Source BatchScopeCode() {
    return RadioCode(BatchScopeBoxes(), Codes(BatchScopeBoxes().size()));
}

InputCheck TimeUnitChosen() {
    return {[](kit::Window& w) { return RadioChoice(w, TimeUnitBoxes()) != 0; }, kNoTimeUnit};
}

InputCheck BatchScopeChosen(std::string message) {
    return {[](kit::Window& w) { return RadioChoice(w, BatchScopeBoxes()) != 0; }, std::move(message)};
}

void AddTimeUnitChoice(kit::Form& form, int top) {
    const RadioGroup& units = TimeUnitBoxes();
    // The boxes are shown from 年 to 分 but bound in code order, so 年, shown first, still sends "6".
    AddBoxes(form, "充值方式", top, RadioGroup(units.rbegin(), units.rend()), 44, units.front());
    AttachRadioPair(form, units);
}

void AddBatchScopeChoice(kit::Form& form, int top, const std::string& caption) {
    AddBoxes(form, caption, top, BatchScopeBoxes(), 76, BatchScopeBoxes().front());
    AttachRadioPair(form, BatchScopeBoxes());
}

void AddTimeAmountBox(kit::Form& form, int top, int width) {
    AddCaptioned(form, "操作数值", top, kit::EditBox(kTimeAmountBox, {}, "0"), width);
}

}  // namespace ui
