// The page's buttons that act on the checked rows: select all, delete the checked keys (confirmed
// in the panel) and export them to a text file; and the button that opens the generation dialog.
#include "cards/card_key_list.h"
#include "cards/cards_forms.h"
#include "cards/key_export.h"
#include "console/form_names.h"
#include "kit/desktop.h"
#include "ui/list_page.h"
#include "ui/software_picker.h"
#include "ui/toast.h"

namespace cards::card_list {
namespace {

// The key of every checked row, first to last, each followed by `separator`.
std::string CheckedKeys(kit::Window& window, const std::string& separator) {
    const kit::Control& list = window[kList];
    std::string keys;
    for (int row = 1; row <= list.rowCount(); ++row) {
        if (list.RowChecked(row)) keys += list.Cell(row, kKeyColumn) + separator;
    }
    return keys;
}

void SelectAll(kit::Window& window) {
    kit::Control& list = window[kList];
    const bool checked = window[kSelectAll].checked();
    for (int row = 1; row <= list.rowCount(); ++row) list.SetRowChecked(row, checked);
}

void DeleteChecked(kit::Window& window) {
    std::string keys = CheckedKeys(window, "</f>");
    if (keys.empty()) {
        ui::ShowToast(window, kToastAt.x, kToastAt.y, kNothingChecked);
        return;
    }
    ui::AskToConfirm(window, kBatchDeleteOperation,
                     {{"card", std::move(keys)}, {"number", ui::PickedNumber(window, kPicker)}});
}

void ExportChecked(kit::Window& window) {
    const std::string keys = CheckedKeys(window, "\r\n");
    if (keys.empty()) {
        ui::ShowToast(window, kToastAt.x, kToastAt.y, kNothingChecked);
        return;
    }
    SaveKeysWithDialog(window, kToastAt, keys);
}

void On(kit::Form& form, const char* control, void (*act)(kit::Window&)) {
    form.On(control, kit::EventKind::Click, [act](kit::Window& window, const kit::Event&) { act(window); });
}

}  // namespace

void BindCheckedRowButtons(kit::Form& form) {
    On(form, kSelectAll, SelectAll);
    On(form, kDeleteChecked, DeleteChecked);
    On(form, kExportChecked, ExportChecked);
}

// The generation dialog of this console, once it is part of the program; until then the button
// does nothing.
void BindCreateButton(kit::Form& form, core::Role role) {
    const std::string dialog = console::TwinFormName(kCardKeyCreateDialog, role);
    form.On(kCreate, kit::EventKind::Click, [dialog](kit::Window& window, const kit::Event&) {
        if (window.desktop().forms().Find(dialog)) window.desktop().Open(dialog, window.handle());
    });
}

}  // namespace cards::card_list
