#pragma once
// The software picker: a combo box filled from the service's software-name list, one item per
// software with the software number as its value. Requests send the picked item's number as
// `number`; an empty picker, or an item without a number, sends "0" (none chosen).
// Also the name filter boxes: combo boxes filled from a name-list reply of names joined by "</f>".
#include <string>
#include <string_view>

#include "core/client_state.h"
#include "core/service_call.h"
#include "kit/window.h"

namespace ui {

// The software-name pages of the two consoles.
inline constexpr std::string_view kDeveloperSoftwareNamesPage = "fz1pkdyz7q62apt9";
inline constexpr std::string_view kAgentSoftwareNamesPage = "dv50xr691lleed3o";
std::string_view SoftwareNamesPage(core::Role role);

// What a picker does with a reply row that is not exactly "name</f>number": the keeping windows add
// an item bearing the row's first field and no number, the skipping windows leave it out. An empty
// row is left out by both.
enum class PickerRows { Skip, Keep };

// Fills the combo from a software-name reply (rows "name</f>number" joined by "</h>"): empties it,
// adds the items in reply order and selects item 1 (none when the reply gave no item). A reply that
// is a bare reply code ("-101") gives no item.
void FillPickerFromReply(kit::Control& combo, std::string_view reply, PickerRows rows);
// Asks the role's software-name page ("token=" + token, nothing else) and fills the combo with the
// reply. An empty or failed reply leaves the picker empty.
void FillSoftwarePicker(kit::Window& window, const std::string& combo, core::Role role,
                        const core::ClientState& state, PickerRows rows);
// The picked item's software number in decimal; "0" when nothing is picked or the item has none.
std::string PickedNumber(kit::Window& window, const std::string& combo);

// Fills a name filter box from a reply of names joined by "</f>": one item per name in reply order
// (no item for "all"), item 1 selected. A bare reply code gives no item.
void FillNameListFromReply(kit::Control& combo, std::string_view reply);

}  // namespace ui
