#pragma once
// The declaration of one list: everything a list page (or a dialog that holds a list) needs besides
// the frame's shared behaviour. A page fills one ListPageSpec per console form with its own values
// (page names, fields, columns, filters, actions, messages) and attaches it to its form.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/form.h"
#include "ui/checked_rows.h"
#include "ui/confirm_panel.h"
#include "ui/hand_over.h"
#include "ui/list_page_cells.h"
#include "ui/list_page_fields.h"
#include "ui/software_picker.h"

namespace ui {

struct PickerSpec {
    std::string combo;
    PickerRows rows = PickerRows::Skip;
};

// A filter combo box filled from a fixed item list; a change of its choice loads page 1 unless
// `reloads` is off (the choice is still sent with every load).
struct FilterCombo {
    std::string combo;
    std::vector<std::string> items;
    int selected = 1;
    bool reloads = true;
};

// A name filter box filled from a name-list page (names joined by "</f>"), after the picker when
// the list is created. With `sendsNumber` the request carries the picked software as `number`;
// with `followsPicker` it is filled again whenever the picker changes, before the list reloads.
struct NameListSpec {
    std::string combo;
    std::string pageName;
    bool sendsNumber = false;
    bool followsPicker = false;
    bool reloads = true;
};

// What a list reply that is not a list does. Codes in `keepOn` leave the list and its label as
// they are; codes in `clearOn` empty the list and leave the label. Any other reply that does not
// split into rows and page count is kept, or cleared with `clearOnOtherReplies`. A list without a
// page label takes any other reply as its rows, unless `pageCountAfterRows` says that its reply
// still ends in "</y>" and a page count: it then reads the rows before it, ignores the count and
// treats a reply that does not split in two like a paged list does.
struct ListReplyRules {
    std::vector<std::string> keepOn;
    std::vector<std::string> clearOn;
    bool clearOnOtherReplies = false;
    bool pageCountAfterRows = false;
};

// Where an opened dialog hangs: the list's window, that window's own parent (the console main
// window for a page), or nothing.
enum class DialogParent { ListWindow, ListWindowParent, None };

// What a click on a cell of one column does.
struct CellAction {
    enum class Kind { OpenDialog, Confirm, Send, Custom };
    int column = 0;
    Kind kind = Kind::Custom;
    // OpenDialog: the form opened (nothing opens while no such form is registered), the hand-over
    // record written first (none: the slot is left as it is), the software number written to the
    // selected-software slot first, and the parent.
    std::string dialog;
    std::vector<HandOverMember> handOver;
    std::optional<Source> selectSoftware;
    DialogParent parent = DialogParent::ListWindow;
    // Confirm and Send: the operation and the keys it keeps from the clicked row.
    std::string operation;
    std::vector<PendingKey> keys;
    // Any kind: a check before the action; a message it gives is toasted and nothing else happens.
    std::function<std::string(kit::Window&, int row)> refuse;
    // Custom: the whole action.
    std::function<void(kit::Window&, int row)> run;
    // The cell is a record's data that also acts when clicked (a title that opens its record, an
    // id that copies itself): it is shown as text, where an action cell is shown as a button.
    bool onText = false;
};
CellAction OpenDialogOn(int column, std::string dialog, std::vector<HandOverMember> handOver = {});
// Records the operation and its keys as pending and shows the confirmation panel.
CellAction ConfirmOn(int column, std::string operation, std::vector<PendingKey> keys);
// Records the operation and its keys as pending and runs it at once, without asking.
CellAction SendOn(int column, std::string operation, std::vector<PendingKey> keys);
CellAction CustomOn(int column, std::function<void(kit::Window&, int row)> run);
// A custom action on a cell shown as text (`CellAction::onText`).
CellAction CustomOnText(int column, std::function<void(kit::Window&, int row)> run);

// A button of the page that opens a dialog with the page as its parent (nothing opens while no
// such form is registered). The hand-over slot is left as it is.
struct DialogButton {
    std::string button;
    std::string dialog;
};

// A column whose cell the copy gesture puts on the clipboard, and the toast that says so.
struct CopyColumn {
    int column = 0;
    std::string toast;
};

// Which page a list loads after something succeeded.
enum class Reload { None, ShownPage, FirstPage };

// One request a row operation sends: its page, fields after the token (Pending keys, the picker
// as it stands when it is sent ...), its messages and the reload after a success. `refuse` is a
// check made when the operation runs, before anything is sent: a message it gives is toasted and
// nothing is sent. `handleReply` replaces the messages for an operation whose reply is more than a
// code.
struct Operation {
    std::string name;  // as the actions name it ("" for a page's only operation)
    std::string pageName;
    std::vector<Field> fields;
    core::ActionMessages messages;
    Reload reload = Reload::ShownPage;
    std::function<void(kit::Window&)> afterSuccess;
    std::function<void(kit::Window&, const std::string& reply)> handleReply;
    std::function<std::string(kit::Window&)> refuse;
};

struct ListPageSpec {
    // The console the form belongs to: every request of the page (picker, name lists, operations,
    // its dialogs) goes to this console's service, with its token.
    core::Role role = core::Role::Developer;

    // The list request: page name and fields after the token, in order, and the console whose
    // service answers it when that is not the page's own (the list alone is read from there).
    std::string pageName;
    std::vector<Field> fields;
    std::optional<core::Role> listRole;
    core::Role ListRole() const { return listRole.value_or(role); }

    // The report list and how a reply row fills it; rows with fewer than `rowFields` fields are
    // left out and the rows shown are numbered 1, 2, ...
    std::string list;
    std::vector<ColumnSpec> columns;
    int rowFields = 1;
    ListReplyRules replies;
    // For a list whose reply is no list of rows (a JSON object of named values ...): reads the reply
    // into rows of fields; nullopt when it holds none (the rows then stay, or are cleared as
    // `replies` says). Such a list has no pages.
    std::function<std::optional<std::vector<std::vector<std::string>>>(const std::string& reply)> readRows;

    // Paging: the page label (none: the list has no pages and its reply is rows only) and the
    // buttons; a name left empty is a button the form does not have.
    std::string pageLabel;
    std::string previousButton;
    std::string nextButton;
    std::string refreshButton;
    std::string searchButton;

    // Filters, filled in this order when the list is created: fixed combos, the picker, the name
    // lists. Every load reads them as they stand.
    std::vector<FilterCombo> filters;
    std::optional<PickerSpec> picker;
    std::vector<NameListSpec> nameLists;

    // Rows: cell actions by column, copy columns, checked rows, the confirmation panel and the
    // operations; buttons that open dialogs.
    std::vector<CellAction> actions;
    std::vector<CopyColumn> copies;
    std::optional<CheckedRows> checkedRows;
    std::optional<ConfirmPanelSpec> confirm;
    std::vector<Operation> operations;
    std::vector<DialogButton> dialogButtons;

    // Where the list's toasts appear on its window (AddPageFurniture sets it; a page built without
    // it must, or the form check fails).
    std::optional<kit::Point> toastAt;
    // The window's own set-up, run when it is created, just before the first load.
    std::function<void(kit::Window&)> onCreated;

    const Operation* FindOperation(const std::string& name) const;
    // How the list shows the cells of a column (from 1): as buttons where an action sits on it,
    // unless that action is on text; as text otherwise.
    kit::ColumnCells CellsOf(int column) const;
    bool Paged() const { return !pageLabel.empty(); }
};

}  // namespace ui
