#pragma once
// The fading message of every list page and dialog, shown on the window's own toast panel.
#include <string>

#include "kit/control.h"
#include "kit/window.h"

namespace ui {

inline constexpr const char* kToastGroup = "分组框_提示";
inline constexpr const char* kToastLabel = "标签_提示";

// The toast panel's two controls for a form: a group box holding a label, hidden and fully clear
// until a toast shows them.
kit::Control ToastPanelGroup(kit::Rect rect, const std::string& name = kToastGroup);
kit::Control ToastPanelLabel(kit::Rect rect, const std::string& group = kToastGroup,
                             const std::string& name = kToastLabel);

// Places the panel at (left, top), fades it in over 25 steps of 10 ms, holds it a second, fades it
// out over 25 steps of 5 ms and hides it. The pauses run no other handler: the calling handler is
// held for 1375 ms and goes on afterwards.
void ShowToast(kit::Window& window, const std::string& group, const std::string& label, int left, int top,
               const std::string& text);
// The same on the usual panel "分组框_提示" / "标签_提示".
void ShowToast(kit::Window& window, int left, int top, const std::string& text);

}  // namespace ui
