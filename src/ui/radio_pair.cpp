/*
 * Makes groups of check boxes act as one choice. Each box's click handler checks that box and
 * unchecks the rest through SetRadioChoice. RadioChoice reads the choice back as a position
 * counted from 1 in the group's order.
 */
#include "ui/radio_pair.h"

namespace ui {

void AttachRadioPair(kit::Form& form, RadioGroup boxes, std::function<void(kit::Window&, int)> onChosen) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        form.On(boxes[i], kit::EventKind::Click,
                [boxes, position, onChosen](kit::Window& window, const kit::Event&) {
                    SetRadioChoice(window, boxes, position);
                    if (onChosen) onChosen(window, position);
                });
    }
}

int RadioChoice(kit::Window& window, const RadioGroup& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (window[boxes[i]].checked()) return static_cast<int>(i) + 1;
    }
    return 0;
}

void SetRadioChoice(kit::Window& window, const RadioGroup& boxes, int position) {
    // Position 0 matches no box, so every box ends unchecked.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        window[boxes[i]].SetChecked(static_cast<int>(i) + 1 == position);
}

const RadioGroup& TimeUnitBoxes() {
    // The group is built on first use and kept; its order is the code order that RadioChoice's
    // position stands for.
    static const RadioGroup boxes = {"选择框_分", "选择框_时", "选择框_天",
                                     "选择框_周", "选择框_月", "选择框_年"};
    return boxes;
}

const RadioGroup& BatchScopeBoxes() {
    static const RadioGroup boxes = {"选择框_全部", "选择框_已过期", "选择框_未过期"};
    return boxes;
}

}  // namespace ui
