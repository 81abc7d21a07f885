#pragma once
// The look the end-user area's dialogs share: a white sheet with its heading at the top left and
// the close label "╳" at the top right, captions to the left of their boxes, bordered boxes, and the
// submit and close buttons side by side.
#include <string>

#include "kit/form.h"

namespace users::look {

inline constexpr const char* kCloseLabel = "标签_关闭";
inline constexpr const char* kCloseButton = "按钮_关闭";
inline constexpr int kCaptionWidth = 70;
inline constexpr int kRowHeight = 28;

// A dialog without a title text, its heading label "标签_标题" reading `heading`.
kit::Form DialogForm(const std::string& name, int width, int height, const std::string& heading);
// A caption right-aligned before a box that starts at x + kCaptionWidth + 10.
kit::Control Caption(const std::string& name, kit::Point at, const std::string& text);
// A bordered edit box.
kit::Control Box(const std::string& name, kit::Rect place, const std::string& text = {});
kit::Control ReadOnlyBox(const std::string& name, kit::Rect place);
// The submit button (accent colour) and "关闭" after it, both 90 wide, centred on the dialog.
void AddButtons(kit::Form& form, const std::string& submit, const std::string& submitText, int top);

}  // namespace users::look
