#pragma once
// A fixed explanation shown on the window's toast panel while the pointer is over a small picture
// beside a setting: at a fixed place, fully opaque at once (no fade, no timer), hidden again with
// both fades back at 0 when the pointer leaves.
#include <string>

#include "kit/form.h"
#include "kit/window.h"
#include "ui/toast.h"

namespace ui {

void AttachHelpTip(kit::Form& form, const std::string& picture, std::string text, kit::Point place,
                   std::string group = kToastGroup, std::string label = kToastLabel);

void ShowHelpTip(kit::Window& window, const std::string& text, kit::Point place,
                 const std::string& group = kToastGroup, const std::string& label = kToastLabel);
void HideHelpTip(kit::Window& window, const std::string& group = kToastGroup,
                 const std::string& label = kToastLabel);

}  // namespace ui
