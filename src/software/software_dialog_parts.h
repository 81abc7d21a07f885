#pragma once
// What the software dialogs share: their look (a heading with the close mark beside it, captions
// to the left of each row, the submit and close buttons side by side, the toast panel, help marks)
// and how a loaded code sets a pair of check boxes.
#include <string>

#include "kit/form.h"
#include "kit/window.h"
#include "ui/radio_pair.h"

namespace software {

// Page colour, the heading label `heading` and the close label "标签_关闭" in the top right corner.
void AddDialogFrame(kit::Form& form, const std::string& headingName, const std::string& heading, int width);
// A row's caption, right-aligned before the control that starts at `right` + 10.
void AddRowCaption(kit::Form& form, const std::string& name, int top, const std::string& text, int left = 20,
                   int right = 100);
// The submit button (accent) and "按钮_关闭" ("关闭"), centred in the width.
void AddDialogButtons(kit::Form& form, const std::string& submit, const std::string& caption, int width, int top);
// The toast panel, where the dialog's toasts show.
void AddDialogToastPanel(kit::Form& form, kit::Point at, int width, int height = 40);
// A help mark beside a setting (its tip is attached with ui::AttachHelpTip).
kit::Control HelpMark(const std::string& name, int left, int top);

// A loaded on/off or period code: `first` checks the pair's first box, `second` its second, any
// other value changes neither.
void ChooseByCode(kit::Window& dialog, const ui::RadioGroup& pair, const std::string& code, const char* first,
                  const char* second);

}  // namespace software
