/*
 * Turns clicks on a declared list into work. Builders make cell actions, and a cell click takes
 * the first action on its column: it opens a dialog, asks for confirmation, sends at once or runs
 * custom code. Confirmation takes two steps that share the frame state. AskToConfirm records the
 * operation and its keys as pending and shows the panel. The panel's continue button later calls
 * RunOperation, which posts the operation's fields, toasts the outcome and reloads. Checked rows
 * join their key cells for confirming or exporting.
 */
#include "ui/list_page_actions.h"

#include "core/service_call.h"
#include "kit/desktop.h"
#include "ui/frame_toast.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"

namespace ui {

CellAction OpenDialogOn(int column, std::string dialog, std::vector<HandOverMember> handOver) {
    CellAction action;
    action.column = column;
    action.kind = CellAction::Kind::OpenDialog;
    action.dialog = std::move(dialog);
    action.handOver = std::move(handOver);
    return action;
}

CellAction ConfirmOn(int column, std::string operation, std::vector<PendingKey> keys) {
    CellAction action;
    action.column = column;
    action.kind = CellAction::Kind::Confirm;
    action.operation = std::move(operation);
    action.keys = std::move(keys);
    return action;
}

CellAction SendOn(int column, std::string operation, std::vector<PendingKey> keys) {
    // Same as ConfirmOn, but sent without showing the panel.
    CellAction action = ConfirmOn(column, std::move(operation), std::move(keys));
    action.kind = CellAction::Kind::Send;
    return action;
}

CellAction CustomOn(int column, std::function<void(kit::Window&, int row)> run) {
    CellAction action;
    action.column = column;
    action.kind = CellAction::Kind::Custom;
    action.run = std::move(run);
    return action;
}

CellAction CustomOnText(int column, std::function<void(kit::Window&, int row)> run) {
    CellAction action = CustomOn(column, std::move(run));
    // onText keeps the column as text cells in CellsOf, while clicks still run the action.
    action.onText = true;
    return action;
}

// A column becomes buttons when any action on it lacks onText; CustomOnText actions leave it as
// text.
kit::ColumnCells ListPageSpec::CellsOf(int column) const {
    for (const CellAction& action : actions) {
        if (action.column == column && !action.onText) return kit::ColumnCells::Buttons;
    }
    return kit::ColumnCells::Text;
}

const Operation* ListPageSpec::FindOperation(const std::string& name) const {
    for (const Operation& operation : operations) {
        // The first operation with the name wins.
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

std::string CheckedCells(const kit::Control& list, int column, const std::string& separator) {
    std::string cells;
    for (int row = 1; row <= list.rowCount(); ++row) {
        // Every checked cell is followed by the separator, the last one included. For example,
        // checked rows holding "a" and "c" with "\r\n" give "a\r\nc\r\n". With a non-empty
        // separator, an empty result means no row was checked.
        if (list.RowChecked(row)) cells += list.Cell(row, column) + separator;
    }
    return cells;
}

namespace {

const CellAction* ActionOf(const ListPageSpec& spec, int column) {
    for (const CellAction& action : spec.actions) {
        // The first action declared on the column is used, whatever its kind.
        if (action.column == column) return &action;
    }
    return nullptr;
}

void RecordPending(FrameState& frame, const std::string& operation, std::map<std::string, std::string> keys) {
    frame.pendingOperation = operation;
    // Replaces any earlier pending operation and its keys as a whole.
    frame.pending = std::move(keys);
}

std::map<std::string, std::string> ReadKeys(const SourceContext& context,
                                            const std::vector<PendingKey>& keys) {
    std::map<std::string, std::string> values;
    for (const PendingKey& key : keys)
        values[key.key] = key.source.read ? key.source.read(context) : std::string();
    return values;
}

kit::Handle DialogParentOf(kit::Window& window, DialogParent parent) {
    switch (parent) {
        case DialogParent::ListWindow:
            return window.handle();
        case DialogParent::ListWindowParent:
            return window.parent();
        case DialogParent::None:
            return 0;
    }
    return 0;
}

// Runs `act` with the window's frame data and list declaration, kept alive for the handler.
template <class F>
void WithFrame(kit::Window& window, F&& act) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list || !frame->client) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    act(*frame, *spec, *frame->client);
}

void ToggleRowCheck(kit::Window& window, const ListPageSpec& spec, int row) {
    kit::Control& list = window[spec.list];
    list.SetRowChecked(row, !list.RowChecked(row));
}

void OnCellClick(kit::Window& window, const kit::Event& event) {
    WithFrame(window, [&](FrameState& frame, const ListPageSpec& spec, core::ClientState& state) {
        // Disabled cells, set by a column's enabled rule in FillRows, ignore clicks.
        if (!window[spec.list].CellEnabled(event.row, event.column)) return;
        // The check column toggles the row's check instead of running an action.
        if (spec.checkedRows && event.column == spec.checkedRows->checkColumn) {
            ToggleRowCheck(window, spec, event.row);
            return;
        }
        const CellAction* action = ActionOf(spec, event.column);
        if (!action) return;
        // A non-empty refusal is toasted and stops the action before anything is read or sent.
        if (action->refuse) {
            const std::string refusal = action->refuse(window, event.row);
            if (!refusal.empty()) {
                Toast(window, refusal);
                return;
            }
        }
        // Sources are read at the clicked row of the shown page.
        const SourceContext context{window, state, frame, ShownPage(window), event.row};
        switch (action->kind) {
            case CellAction::Kind::OpenDialog:
                // An unregistered dialog does nothing, and does not even set the selected
                // software.
                if (!window.desktop().forms().Find(action->dialog)) return;
                if (action->selectSoftware && action->selectSoftware->read) {
                    // Set before the dialog opens, so the state already holds the clicked row's
                    // software while the dialog is created.
                    state.selectedSoftware = action->selectSoftware->read(context);
                }
                OpenDialogForRow(window, event.row, action->dialog, action->handOver, action->parent);
                break;
            case CellAction::Kind::Confirm:
                AskToConfirm(window, action->operation, ReadKeys(context, action->keys));
                break;
            case CellAction::Kind::Send:
                // RunOperation sends the pending keys, so they are recorded first; no panel is
                // shown.
                RecordPending(frame, action->operation, ReadKeys(context, action->keys));
                RunOperation(window, action->operation);
                break;
            case CellAction::Kind::Custom:
                if (action->run) action->run(window, event.row);
                break;
        }
    });
}

void OnCellCopy(kit::Window& window, const kit::Event& event) {
    WithFrame(window, [&](FrameState&, const ListPageSpec& spec, core::ClientState&) {
        for (const CopyColumn& copy : spec.copies) {
            if (copy.column != event.column) continue;
            // Only the first copy entry for the column acts: the cell's text goes to the clipboard
            // and its toast follows.
            window.desktop().system().PutOnClipboard(window[spec.list].Cell(event.row, event.column));
            Toast(window, copy.toast);
            return;
        }
    });
}

void SelectAll(kit::Window& window, const ListPageSpec& spec) {
    kit::Control& list = window[spec.list];
    // Every row takes the select-all control's current checked state.
    const bool checked = window[spec.checkedRows->selectAll].checked();
    for (int row = 1; row <= list.rowCount(); ++row) list.SetRowChecked(row, checked);
}

void ConfirmChecked(kit::Window& window) {
    WithFrame(window, [&](FrameState& frame, const ListPageSpec& spec, core::ClientState& state) {
        const CheckedRows& checked = *spec.checkedRows;
        // The checked key cells, joined by the field separator, go under checked.key.
        std::string keys =
            CheckedCells(window[spec.list], checked.keyColumn, std::string(core::kFieldSeparator));
        if (keys.empty()) {
            Toast(window, checked.nothingToConfirm);
            return;
        }
        // Row 0: the extra keys are read with no clicked row.
        const SourceContext context{window, state, frame, ShownPage(window), 0};
        std::map<std::string, std::string> pending = ReadKeys(context, checked.alsoPending);
        // Set after the extra keys, so it wins over an extra key of the same name.
        pending[checked.key] = std::move(keys);
        AskToConfirm(window, checked.operation, std::move(pending));
    });
}

void ExportChecked(kit::Window& window) {
    WithFrame(window, [&](FrameState&, const ListPageSpec& spec, core::ClientState&) {
        const CheckedRows& checked = *spec.checkedRows;
        // One key per line, each line ending in CRLF.
        const std::string keys = CheckedCells(window[spec.list], checked.keyColumn, "\r\n");
        if (keys.empty()) {
            Toast(window, checked.nothingToExport);
            return;
        }
        SaveTextWithDialog(window, checked.exportFile, keys);
    });
}

void BindClick(kit::Form& form, const std::string& control, std::function<void(kit::Window&)> act) {
    // A control that is not declared (an empty name) gets no handler.
    if (control.empty()) return;
    form.On(control, kit::EventKind::Click,
            [act = std::move(act)](kit::Window& window, const kit::Event&) { act(window); });
}

void BindCheckedRows(kit::Form& form, std::shared_ptr<const ListPageSpec> spec) {
    const CheckedRows& checked = *spec->checkedRows;
    BindClick(form, checked.selectAll, [spec](kit::Window& window) { SelectAll(window, *spec); });
    BindClick(form, checked.confirmButton, ConfirmChecked);
    BindClick(form, checked.exportButton, ExportChecked);
}

}  // namespace

kit::Handle OpenDialogForRow(kit::Window& window, int row, const std::string& dialog,
                             const std::vector<HandOverMember>& members, DialogParent parent) {
    kit::Desktop& desktop = window.desktop();
    // A closed window or an unregistered dialog opens nothing and writes no hand-over.
    if (!window.alive() || !desktop.forms().Find(dialog)) return 0;
    // With no members, the slot keeps whatever an earlier opener wrote.
    if (!members.empty()) {
        FrameState& frame = Frame(window);
        // Without a client the members cannot be read, so nothing opens.
        if (!frame.client) return 0;
        const SourceContext context{window, *frame.client, frame, ShownPage(window), row};
        WriteHandOver(context, members);
    }
    const kit::Handle opened = desktop.Open(dialog, DialogParentOf(window, parent));
    // A dialog that closes itself during creation, such as on a refused hand-over, is no longer
    // found and gives 0.
    return desktop.Find(opened) ? opened : 0;
}

void AskToConfirm(kit::Window& window, const std::string& operation,
                  std::map<std::string, std::string> keys) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    // The pending operation is recorded even when no panel is declared; the panel shows only when
    // one is.
    RecordPending(*frame, operation, std::move(keys));
    if (spec->confirm) ShowConfirmPanel(window, *spec->confirm);
}

void RunOperation(kit::Window& window, const std::string& name) {
    WithFrame(window, [&](FrameState& frame, const ListPageSpec& spec, core::ClientState& state) {
        const Operation* operation = spec.FindOperation(name);
        // An operation name that the declaration lacks sends nothing.
        if (!operation) return;
        if (operation->refuse) {
            const std::string refusal = operation->refuse(window);
            if (!refusal.empty()) {
                Toast(window, refusal);
                return;
            }
        }
        // Fields are read at row 0 of the shown page, with the pending keys taken from the frame
        // state.
        const SourceContext context{window, state, frame, ShownPage(window), 0};
        const std::string reply =
            core::PostPage(state, spec.role, operation->pageName, BuildBody(context, operation->fields));
        if (!window.alive()) return;
        // A declared reply handler takes over entirely: no toast, no reload and no afterSuccess.
        if (operation->handleReply) {
            operation->handleReply(window, reply);
            return;
        }
        const core::ActionOutcome outcome = core::ReadActionReply(reply, operation->messages);
        Toast(window, outcome.message);
        // Only a success reloads, and afterSuccess runs after the reload.
        if (!outcome.succeeded || !window.alive()) return;
        ReloadList(window, operation->reload);
        if (operation->afterSuccess && window.alive()) operation->afterSuccess(window);
    });
}

void BindListActions(kit::Form& form, std::shared_ptr<const ListPageSpec> spec) {
    using kit::EventKind;
    // Cell clicks are bound only when some action or a check column needs them.
    if (!spec->actions.empty() || spec->checkedRows) form.On(spec->list, EventKind::CellClick, OnCellClick);
    if (!spec->copies.empty()) form.On(spec->list, EventKind::CellSecondGesture, OnCellCopy);
    if (spec->checkedRows) BindCheckedRows(form, spec);
    for (const DialogButton& button : spec->dialogButtons) {
        // Page buttons open their dialog with no row (0), no hand-over, and the list window as
        // parent.
        BindClick(form, button.button,
                  [dialog = button.dialog](kit::Window& window) { OpenDialogForRow(window, 0, dialog); });
    }
    if (!spec->confirm) return;
    const ConfirmPanelSpec& panel = *spec->confirm;
    form.On(panel.continueButton, EventKind::Click, [spec](kit::Window& window, const kit::Event&) {
        HideConfirmPanel(window, *spec->confirm);
        FrameState* frame = FrameOf(window);
        // Runs whatever operation is pending, with the keys recorded when it was asked for.
        if (frame && window.alive()) RunOperation(window, frame->pendingOperation);
    });
    form.On(panel.cancelButton, EventKind::Click, [spec](kit::Window& window, const kit::Event&) {
        if (FrameState* frame = FrameOf(window)) {
            // KeepPending keeps both keys and operation. ClearAll empties the key values and the
            // operation name. Any other policy empties only the values. The keys stay in the map
            // with empty values.
            if (spec->confirm->cancel != CancelPolicy::KeepPending) {
                for (auto& [key, value] : frame->pending) value.clear();
            }
            if (spec->confirm->cancel == CancelPolicy::ClearAll) frame->pendingOperation.clear();
        }
        HideConfirmPanel(window, *spec->confirm);
    });
}

}  // namespace ui
