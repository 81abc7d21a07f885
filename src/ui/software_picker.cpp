/*
 * Fills combo boxes from service replies and reads the picked software number back.
 * FillSoftwarePicker requests the role's name page and hands the reply to FillPickerFromReply;
 * PickedNumber later reads the selected item's value.
 */
#include "ui/software_picker.h"

#include <algorithm>

#include "core/protocol.h"
#include "core/text_ops.h"

namespace ui {
using core::IsBareReplyCode;

std::string_view SoftwareNamesPage(core::Role role) {
    return role == core::Role::Developer ? kDeveloperSoftwareNamesPage : kAgentSoftwareNamesPage;
}

void FillPickerFromReply(kit::Control& combo, std::string_view reply, PickerRows rows) {
    combo.ClearItems();
    // A bare reply code is read as an empty reply, so it adds no item.
    if (IsBareReplyCode(reply)) reply = {};
    for (const std::vector<std::string>& fields : core::ReadRows(reply)) {
        if (fields.empty()) continue;
        // A row "name</f>3" gives an item valued 3; a three-field row is kept without a value
        // under Keep and dropped under Skip.
        if (fields.size() == 2) {
            combo.AddItem(fields[0], core::AsInteger(fields[1]));
        } else if (rows == PickerRows::Keep) {
            combo.AddItem(fields[0]);
        }
    }
    // Selection counts from 1: item 1 when any item was added, 0 when none was.
    combo.SetSelected(combo.items().empty() ? 0 : 1);
}

void FillSoftwarePicker(kit::Window& window, const std::string& combo, core::Role role,
                        const core::ClientState& state, PickerRows rows) {
    const std::string reply =
        core::PostPage(state, role, SoftwareNamesPage(role), core::FormBody(state.login.token));
    // The window is checked after the request: once it is no longer alive, its combo is not
    // touched.
    if (!window.alive()) return;
    FillPickerFromReply(window[combo], reply, rows);
}

std::string PickedNumber(kit::Window& window, const std::string& combo) {
    const kit::Control* control = window.Find(combo);
    const kit::ComboItem* item = control ? control->selectedItem() : nullptr;
    // A missing control, no selection, or an item without a value all give "0".
    if (!item || !item->value) return "0";
    return std::to_string(*item->value);
}

void FillNameListFromReply(kit::Control& combo, std::string_view reply) {
    combo.ClearItems();
    if (IsBareReplyCode(reply)) reply = {};
    for (const std::string& name : core::SplitByDelimiter(reply, core::kFieldSeparator)) combo.AddItem(name);
    combo.SetSelected(combo.items().empty() ? 0 : 1);
}

}  // namespace ui
