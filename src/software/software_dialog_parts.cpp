/*
 * Builds the pieces the software dialogs share: a centred submit and close pair, a 16-pixel help
 * picture, a row of check boxes acting as one choice, and the step that picks a pair's box from a
 * loaded code. None of these functions keeps state of its own.
 */
#include "software/software_dialog_parts.h"

#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"

namespace software {

void AddDialogButtons(kit::Form& form, const std::string& submit, const std::string& caption, int width,
                      int top) {
    // Both buttons are 90 wide with a 20-pixel gap around the centre. With width 400, submit
    // starts at 100 and close at 210.
    form.Add(ui::AccentButton(submit, {width / 2 - 100, top, 90, 34}, caption));
    form.Add(ui::CloseButton({width / 2 + 10, top, 90, 34}));
}

kit::Control HelpMark(const std::string& name, int left, int top) {
    return kit::Picture(name, {left, top, 16, 16}, "help.png");
}

void AddChoiceRow(kit::Form& form, const std::string& caption, int top, const ui::RadioGroup& boxes,
                  const std::vector<std::string>& captions, int checked, int pitch) {
    const int left = ui::AddCaptioned(
        form, caption, top, kit::CheckBox(boxes[0], {}, captions[0]).SetChecked(checked == 1), pitch - 6);
    for (std::size_t i = 1; i < boxes.size() && i < captions.size(); ++i) {
        // Positions count from 1, so a `checked` of 0 or past the count leaves every box
        // unchecked.
        const int position = static_cast<int>(i) + 1;
        form.Add(
            kit::CheckBox(boxes[i], {left + static_cast<int>(i) * pitch, top, pitch - 6, 30}, captions[i])
                .SetChecked(checked == position));
    }
}

void ChooseByCode(kit::Window& dialog, const ui::RadioGroup& pair, const std::string& code, const char* first,
                  const char* second) {
    if (code == first) ui::SetRadioChoice(dialog, pair, 1);
    if (code == second) ui::SetRadioChoice(dialog, pair, 2);
}

}  // namespace software
