#pragma once
// The frame's checks of a declaration against the form it is attached to, run with the form's own
// checks (kit::Form::Problems): every control the declaration names or reads, a toast place (for
// a declaration with anything that toasts: copies, operations, refusals, submits, closing codes), a
// confirmation panel for confirmed actions, operations that exist, and a hand-over rule for a
// dialog that reads hand-over members. A mistake in a declaration is a failed form check, never a
// silent do-nothing at run time.
#include <string>
#include <vector>

#include "kit/form.h"

namespace ui {

struct ListPageSpec;
struct DialogSpec;

// `ownToast`: the list's window shows toasts at the list's own place (a page); a dialog's list
// uses the dialog's place.
std::vector<std::string> CheckListPage(const kit::Form& form, const ListPageSpec& spec, bool ownToast);
std::vector<std::string> CheckDialog(const kit::Form& form, const DialogSpec& spec);

}  // namespace ui
