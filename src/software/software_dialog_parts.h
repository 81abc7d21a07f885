#pragma once
// What the software dialogs share beside the frame's dialog furniture: the submit and close buttons
// side by side, the help marks, and how a loaded code sets a pair of check boxes.
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/window.h"
#include "ui/radio_pair.h"

namespace software {

// The submit button (accent) and "按钮_关闭" ("关闭"), centred in the width.
void AddDialogButtons(kit::Form& form, const std::string& submit, const std::string& caption, int width,
                      int top);
// A help mark beside a setting (its tip is attached with ui::AttachHelpTip).
kit::Control HelpMark(const std::string& name, int left, int top);
// A captioned row of check boxes acting as one choice (ui::AddCaptioned for the first box, the
// others `pitch` apart after it), the box at position `checked` (from 1) checked.
void AddChoiceRow(kit::Form& form, const std::string& caption, int top, const ui::RadioGroup& boxes,
                  const std::vector<std::string>& captions, int checked, int pitch = 100);

// A loaded on/off or period code: `first` checks the pair's first box, `second` its second, any
// other value changes neither.
void ChooseByCode(kit::Window& dialog, const ui::RadioGroup& pair, const std::string& code, const char* first,
                  const char* second);

}  // namespace software
