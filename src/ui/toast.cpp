/*
 * Builds the toast panel's controls and plays a toast on them. ShowToast moves the hidden group,
 * sets the label's text, fades both in and out step by step with the desktop's pauses, hides the
 * group again and records the toast with the desktop.
 */
#include "ui/toast.h"

#include "kit/desktop.h"
#include "ui/palette.h"

namespace ui {

kit::Control ToastPanelGroup(kit::Rect rect, const std::string& name) {
    return kit::GroupBox(name, rect).SetVisible(false).SetFade(0).SetColour(palette::kToast);
}

kit::Control ToastPanelLabel(kit::Rect rect, const std::string& group, const std::string& name) {
    return kit::Label(name, rect)
        .In(group)
        .SetFade(0)
        .SetAlign(kit::TextAlign::Center)
        .SetTextColour(palette::kOnToast);
}

void ShowToast(kit::Window& window, const std::string& group, const std::string& label, int left, int top,
               const std::string& text) {
    // A window that is no longer alive shows and records nothing.
    if (!window.alive()) return;
    kit::Desktop& desktop = window.desktop();
    const std::int64_t start = desktop.NowMs();
    kit::Control& panel = window[group];
    kit::Control& message = window[label];
    panel.SetPos(left, top);
    message.SetText(text);
    panel.SetVisible(true);
    // The fade climbs by 10 per step from the panel's 0 to 250; the fade-out takes it back down by
    // the same 250.
    for (int step = 0; step < 25; ++step) {
        panel.AddFade(10);
        message.AddFade(10);
        desktop.PauseMs(10);
    }
    desktop.PauseMs(1000);
    for (int step = 0; step < 25; ++step) {
        panel.AddFade(-10);
        message.AddFade(-10);
        desktop.PauseMs(5);
    }
    panel.SetVisible(false);
    // The recorded duration is measured with NowMs around the whole toast.
    desktop.RecordToast({window.handle(), window.title(), text, desktop.NowMs() - start});
}

void ShowToast(kit::Window& window, int left, int top, const std::string& text) {
    ShowToast(window, kToastGroup, kToastLabel, left, top, text);
}

}  // namespace ui
