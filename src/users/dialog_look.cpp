/*
 * Builds the pieces of the end-user area's dialogs. DialogForm makes the sheet with its heading
 * and close label, and the other functions make controls for callers to place on it. AddButtons is
 * the only one that lays controls out by the form's width.
 */
#include "users/dialog_look.h"

#include "ui/palette.h"

namespace users::look {
namespace {

constexpr kit::Colour kMuted = kit::Rgb(150, 150, 150);
constexpr int kButtonWidth = 90;
constexpr int kButtonGap = 20;

}  // namespace

kit::Form DialogForm(const std::string& name, int width, int height, const std::string& heading) {
    kit::Form form(name, "", width, height);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_标题", {20, 12, 240, 28}, heading)
                 .SetFontSize(16)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    // The close label stays 40 from the right edge whatever the width, for example x = 390 on a
    // 430-wide form.
    form.Add(kit::Label(kCloseLabel, {width - 40, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kMuted));
    return form;
}

kit::Control Caption(const std::string& name, kit::Point at, const std::string& text) {
    return kit::Label(name, {at.x, at.y, kCaptionWidth, kRowHeight}, text)
        .SetAlign(kit::TextAlign::Right)
        .SetTextColour(ui::palette::kCaption);
}

kit::Control Box(const std::string& name, kit::Rect place, const std::string& text) {
    return kit::EditBox(name, place, text).SetBorder(true);
}

kit::Control ReadOnlyBox(const std::string& name, kit::Rect place) {
    // Box with empty text, made uneditable.
    return Box(name, place).SetReadOnly(true);
}

void AddButtons(kit::Form& form, const std::string& submit, const std::string& submitText, int top) {
    // Centres both buttons and the gap between them: on a 380-wide form, (380 - 180 - 20) / 2 =
    // 90, so submit sits at 90 and close at 200.
    const int left = (form.width() - 2 * kButtonWidth - kButtonGap) / 2;
    form.Add(kit::Button(submit, {left, top, kButtonWidth, 34}, submitText)
                 .SetColour(ui::palette::kAccent)
                 .SetTextColour(ui::palette::kOnAccent));
    form.Add(kit::Button(kCloseButton, {left + kButtonWidth + kButtonGap, top, kButtonWidth, 34}, "关闭"));
}

}  // namespace users::look
