#include "cards/dialog_layout.h"

#include "core/text_ops.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace cards::layout {
namespace {

constexpr int kCaptionX = 16;
constexpr int kCaptionWidth = 74;
constexpr kit::Colour kMuted = kit::Rgb(150, 150, 150);

}  // namespace

kit::Form DialogForm(const std::string& name, const std::string& heading, int width, int height) {
    kit::Form form(name, "", width, height);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_标题", {20, 12, 200, 28}, heading)
                 .SetFontSize(16)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_关闭", {width - 40, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kMuted));
    return form;
}

kit::Control Caption(const std::string& text, int row) {
    return kit::Label("标签_" + core::StripSpaces(text), {kCaptionX, RowTop(row), kCaptionWidth, kRowHeight}, text)
        .SetAlign(kit::TextAlign::Right)
        .SetTextColour(ui::palette::kCaption);
}

kit::Rect FieldPlace(int row, int width) {
    return {kFieldX, RowTop(row), width, kRowHeight};
}

kit::Control FieldBox(const std::string& name, int row, int width) {
    return kit::EditBox(name, FieldPlace(row, width)).SetBorder(true);
}

void AddFootButtons(kit::Form& form, const std::string& submit, const std::string& caption, int top) {
    const int middle = form.width() / 2;
    form.Add(ui::AccentButton(submit, {middle - 100, top, 90, 34}, caption));
    form.Add(kit::Button("按钮_关闭", {middle + 10, top, 90, 34}, "关闭"));
}

}  // namespace cards::layout
