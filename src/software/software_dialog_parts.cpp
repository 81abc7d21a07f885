#include "software/software_dialog_parts.h"

#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr kit::Colour kCloseMark = kit::Rgb(150, 150, 150);

}  // namespace

void AddDialogFrame(kit::Form& form, const std::string& headingName, const std::string& heading, int width) {
    form.Background(ui::palette::kPage);
    form.Add(kit::Label(headingName, {20, 12, width - 80, 28}, heading)
                 .SetFontSize(16)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_关闭", {width - 40, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kCloseMark));
}

void AddRowCaption(kit::Form& form, const std::string& name, int top, const std::string& text, int left,
                   int right) {
    form.Add(kit::Label(name, {left, top, right - left, 24}, text)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
}

void AddDialogButtons(kit::Form& form, const std::string& submit, const std::string& caption, int width, int top) {
    form.Add(ui::AccentButton(submit, {width / 2 - 100, top, 90, 34}, caption));
    form.Add(kit::Button("按钮_关闭", {width / 2 + 10, top, 90, 34}, "关闭"));
}

void AddDialogToastPanel(kit::Form& form, kit::Point at, int width, int height) {
    ui::AddToastPanel(form, {at.x, at.y, width, height});
}

kit::Control HelpMark(const std::string& name, int left, int top) {
    return kit::Picture(name, {left, top, 16, 16}, "help.png");
}

void ChooseByCode(kit::Window& dialog, const ui::RadioGroup& pair, const std::string& code, const char* first,
                  const char* second) {
    if (code == first) ui::SetRadioChoice(dialog, pair, 1);
    if (code == second) ui::SetRadioChoice(dialog, pair, 2);
}

}  // namespace software
