/*
 * Builds the surroundings every console dialog shares: a page-coloured form, a bold heading at the
 * top left, the close label at the top right, a one-pixel line at y 46 under both, and the
 * caption-and-box rows and the close button.
 */
#include "ui/dialog_furniture.h"

#include "ui/palette.h"

namespace ui {

kit::Form DialogForm(const std::string& name, const std::string& heading, int width, int height,
                     const std::string& title) {
    kit::Form form(name, title, width, height);
    form.Background(palette::kPage);
    form.Add(kit::Label(kDialogHeading, {20, 10, width - 80, 30}, heading)
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(palette::kHeading));
    // The label's right edge sits 10 inside the form: on a 740-wide form it spans x 698 to 730.
    form.Add(kit::Label(kDialogCloseLabel, {width - 42, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(palette::kMuted));
    form.Add(kit::GroupBox("分组框_标题线", {0, 46, width, 1}).SetColour(palette::kLine));
    return form;
}

int AddCaptioned(kit::Form& form, const std::string& caption, int top, kit::Control control, int width,
                 int captionWidth) {
    // The control starts 10 past the caption: with the default 80-wide caption at x 20 it sits at
    // x 110.
    const int left = 20 + captionWidth + 10;
    form.Add(kit::Label("标签_" + caption, {20, top, captionWidth, 30}, caption)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(palette::kCaption));
    control.SetRect({left, top, width, 30});
    if (control.kind() == kit::ControlKind::EditBox) control.SetBorder(true);
    form.Add(std::move(control));
    return left;
}

kit::Control CloseButton(kit::Rect place) {
    return kit::Button(kDialogCloseButton, place, "关闭");
}

}  // namespace ui
