/*
 * Gives an edit box a hint text by binding its focus events. It also adds a form check that the
 * box exists and opens holding the hint.
 */
#include "ui/hint_text.h"

#include "kit/window.h"

namespace ui {

void AttachHintText(kit::Form& form, const std::string& box, std::string hint) {
    form.On(box, kit::EventKind::FocusIn, [box, hint](kit::Window& window, const kit::Event&) {
        // Text the user typed that matches the hint exactly is cleared here as well.
        if (window[box].text() == hint) window[box].SetText("");
    });
    form.On(box, kit::EventKind::FocusOut, [box, hint](kit::Window& window, const kit::Event&) {
        if (window[box].text().empty()) window[box].SetText(hint);
    });
    form.AddCheck([box, hint](const kit::Form& checked) {
        const kit::Control* control = checked.FindControl(box);
        if (!control) return std::vector<std::string>{"the hint box \"" + box + "\" is not on the form"};
        if (control->text() != hint)
            return std::vector<std::string>{"the hint box \"" + box + "\" does not open with its hint"};
        return std::vector<std::string>{};
    });
}

}  // namespace ui
