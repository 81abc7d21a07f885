/*
 * Centres a dialog's submit and close buttons side by side.
 */
#include "cards/dialog_layout.h"

#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"

namespace cards::layout {

void AddFootButtons(kit::Form& form, const std::string& submit, const std::string& caption, int top) {
    // For a 420-wide form, middle is 210: submit spans 110 to 200 and close 220 to 310.
    const int middle = form.width() / 2;
    form.Add(ui::AccentButton(submit, {middle - 100, top, 90, 34}, caption));
    form.Add(ui::CloseButton({middle + 10, top, 90, 34}));
}

}  // namespace cards::layout
