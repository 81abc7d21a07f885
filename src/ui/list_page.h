#pragma once
// The list-page frame: binds a ListPageSpec to a form, so that the window places itself as a page,
// fills its filters, columns and picker, loads page 1, pages, reloads on a filter change, runs its
// cell actions, copies cells and asks for confirmation, all from the declaration.
//
//   kit::Form form("UserListWindow.developer", "用户列表", ui::kPageWidth, ui::kPageHeight);
//   form.Add(...controls...);
//   ui::AttachListPage(form, UserListSpec(core::Role::Developer), state);
//
// A page with behaviour of its own binds its own handlers beside (other controls or events); the
// frame binds the list, the paging buttons, the filters, the picker, the panel and "created".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "kit/desktop.h"
#include "kit/form.h"
#include "ui/list_page_spec.h"

namespace ui {

// A page shown in a console main window: placed at the page offset and recorded as the page on
// show, then set up as a list.
void AttachListPage(kit::Form& form, ListPageSpec spec, core::ClientState& state);

// The list part alone, for windows that hold a list but are not pages (dialogs): binds the list's
// events. SetUpList runs its creation steps and loads page 1; the window's created handler calls it.
void BindListEvents(kit::Form& form, std::shared_ptr<const ListPageSpec> spec, core::ClientState& state);
void SetUpList(kit::Window& window, std::shared_ptr<const ListPageSpec> spec, core::ClientState& state);

// The loader: requests `page` with the filters as they stand and shows it. A reply that is not a
// list leaves the rows and the label as the declared reply rules say.
void LoadList(kit::Window& window, std::int64_t page);
// The page on show, read back from the page label (1 for a list without pages).
std::int64_t ShownPage(kit::Window& window);
// Loads the shown page or page 1 (nothing for Reload::None).
void ReloadList(kit::Window& window, Reload which);
// The same on another window, found by handle. Nothing happens, and false comes back, when the
// handle names no living window or the window holds no list.
bool ReloadListWindow(kit::Desktop& desktop, kit::Handle handle, Reload which);

// Opens `dialog` for row `row` of the window's list (0: no row, for a page's own button): writes
// the hand-over record from the members read at that row (none: the slot is left as it is) and
// opens the form with the given parent. Nothing happens while no such form is registered. Returns
// the dialog's handle, 0 when none opened (or it closed itself at once).
kit::Handle OpenDialogForRow(kit::Window& window, int row, const std::string& dialog,
                             const std::vector<HandOverMember>& members = {},
                             DialogParent parent = DialogParent::ListWindow);

// Records a pending operation with its keys (replacing any earlier one) and shows the panel.
void AskToConfirm(kit::Window& window, const std::string& operation, std::map<std::string, std::string> keys);
// Sends the operation with the pending keys, toasts its outcome and reloads after a success.
void RunOperation(kit::Window& window, const std::string& operation);

}  // namespace ui
