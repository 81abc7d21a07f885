#include "cards/dialog_layout.h"

#include "core/text_ops.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace cards::layout {
namespace {

constexpr int kCaptionX = 16;
constexpr int kCaptionWidth = 74;

}  // namespace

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
    form.Add(ui::CloseButton({middle + 10, top, 90, 34}));
}

}  // namespace cards::layout
