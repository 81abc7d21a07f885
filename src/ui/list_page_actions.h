#pragma once
// The row side of the list frame: cell actions, copying a cell, the confirmation panel's continue
// and cancel, and the operations they send.
#include <memory>

#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace ui {

// Binds the list's cell click and copy gesture and the panel's two buttons.
void BindListActions(kit::Form& form, std::shared_ptr<const ListPageSpec> spec);

}  // namespace ui
