/*
 * Shows, hides and builds the in-page confirmation panel. AddConfirmPanel puts the group box and
 * its three children on the form hidden and at fade 0. ShowConfirmPanel moves the group when the
 * spec gives a place, makes it visible and fades all four controls in. HideConfirmPanel fades them
 * out and only then hides the group, so the panel's controls can be faded and moved only through
 * the group they sit in.
 */
#include "ui/confirm_panel.h"

#include "kit/desktop.h"
#include "ui/palette.h"

namespace ui {
namespace {

// Each of panel.Steps() rounds adds `delta` to all four controls and then pauses 10 ms; checking
// alive() every round ends the loop as soon as the window is destroyed, so no control of a closed
// window is touched.
void Fade(kit::Window& window, const ConfirmPanelSpec& panel, int delta) {
    for (int step = 0; step < panel.Steps() && window.alive(); ++step) {
        window[panel.group].AddFade(delta);
        window[panel.prompt].AddFade(delta);
        window[panel.continueButton].AddFade(delta);
        window[panel.cancelButton].AddFade(delta);
        window.desktop().PauseMs(10);
    }
}

}  // namespace

void ShowConfirmPanel(kit::Window& window, const ConfirmPanelSpec& panel) {
    if (!window.alive()) return;
    // The move happens before the group turns visible, so the panel never shows at its form place
    // first.
    if (panel.moveTo) window[panel.group].SetPos(panel.moveTo->x, panel.moveTo->y);
    window[panel.group].SetVisible(true);
    Fade(window, panel, +10);
}

void HideConfirmPanel(kit::Window& window, const ConfirmPanelSpec& panel) {
    if (!window.alive()) return;
    Fade(window, panel, -10);
    // The group is hidden only after the fade-out, so the controls fade away rather than vanish at
    // once.
    window[panel.group].SetVisible(false);
}

void AddConfirmPanel(kit::Form& form, const ConfirmPanelSpec& panel, kit::Point at, const std::string& prompt,
                     const std::string& continueCaption, const std::string& cancelCaption) {
    // An opaque sheet with a frame, so that the list below does not show through the question.
    form.Add(kit::GroupBox(panel.group, {at.x, at.y, kConfirmPanelWidth, kConfirmPanelHeight})
                 .SetVisible(false)
                 .SetFade(0)
                 .SetColour(palette::kSheet)
                 .SetBorder(true));
    form.Add(kit::Label(panel.prompt, {10, 10, kConfirmPanelWidth - 20, kConfirmCancelPlace.y - 20}, prompt)
                 .In(panel.group)
                 .SetFade(0)
                 .SetAlign(kit::TextAlign::Center));
    form.Add(
        kit::SuperButton(panel.cancelButton, kConfirmCancelPlace, cancelCaption).In(panel.group).SetFade(0));
    form.Add(kit::SuperButton(panel.continueButton, kConfirmContinuePlace, continueCaption)
                 .In(panel.group)
                 .SetFade(0)
                 .SetColour(palette::kAccent)
                 .SetTextColour(palette::kOnAccent));
}

}  // namespace ui
