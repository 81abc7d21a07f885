/*
 * Binds a picture's mouse enter and leave events to showing and hiding a fixed tip on a group and
 * a label, which default to the toast group and label.
 */
#include "ui/help_tip.h"

namespace ui {

void AttachHelpTip(kit::Form& form, const std::string& picture, std::string text, kit::Point place,
                   std::string group, std::string label) {
    form.On(picture, kit::EventKind::MouseEnter,
            [text = std::move(text), place, group, label](kit::Window& window, const kit::Event&) {
                ShowHelpTip(window, text, place, group, label);
            });
    form.On(picture, kit::EventKind::MouseLeave,
            [group, label](kit::Window& window, const kit::Event&) { HideHelpTip(window, group, label); });
}

void ShowHelpTip(kit::Window& window, const std::string& text, kit::Point place, const std::string& group,
                 const std::string& label) {
    // Place and text are set before the group becomes visible, so the tip never shows at its old
    // place or with its old text.
    window[group].SetPos(place.x, place.y);
    window[label].SetText(text);
    window[group].SetFade(255);
    window[label].SetFade(255);
    window[group].SetVisible(true);
}

void HideHelpTip(kit::Window& window, const std::string& group, const std::string& label) {
    window[group].SetVisible(false);
    window[group].SetFade(0);
    window[label].SetFade(0);
}

}  // namespace ui
