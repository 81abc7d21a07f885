#include "ui/list_page_actions.h"

#include "core/service_call.h"
#include "kit/desktop.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/toast.h"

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

const Operation* ListPageSpec::FindOperation(const std::string& name) const {
    for (const Operation& operation : operations) {
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

namespace {

const CellAction* ActionOf(const ListPageSpec& spec, int column) {
    for (const CellAction& action : spec.actions) {
        if (action.column == column) return &action;
    }
    return nullptr;
}

void Toast(kit::Window& window, const ListPageSpec& spec, const std::string& text) {
    if (!text.empty()) ShowToast(window, spec.toastAt.x, spec.toastAt.y, text);
}

void RecordPending(FrameState& frame, const std::string& operation, std::map<std::string, std::string> keys) {
    frame.pendingOperation = operation;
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

void OnCellClick(kit::Window& window, const kit::Event& event) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list || !frame->client) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    if (!window[spec->list].CellEnabled(event.row, event.column)) return;
    const CellAction* action = ActionOf(*spec, event.column);
    if (!action) return;
    if (action->refuse) {
        const std::string refusal = action->refuse(window, event.row);
        if (!refusal.empty()) {
            Toast(window, *spec, refusal);
            return;
        }
    }
    core::ClientState& state = *frame->client;
    const SourceContext context{window, state, *frame, ShownPage(window), event.row};
    switch (action->kind) {
        case CellAction::Kind::OpenDialog:
            if (action->selectSoftware && action->selectSoftware->read) {
                state.selectedSoftware = action->selectSoftware->read(context);
            }
            if (!action->handOver.empty()) WriteHandOver(context, action->handOver);
            window.desktop().Open(action->dialog, DialogParentOf(window, action->parent));
            break;
        case CellAction::Kind::Confirm:
            AskToConfirm(window, action->operation, ReadKeys(context, action->keys));
            break;
        case CellAction::Kind::Send:
            RecordPending(*frame, action->operation, ReadKeys(context, action->keys));
            RunOperation(window, action->operation);
            break;
        case CellAction::Kind::Custom:
            if (action->run) action->run(window, event.row);
            break;
    }
}

void OnCellCopy(kit::Window& window, const kit::Event& event) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    for (const CopyColumn& copy : spec->copies) {
        if (copy.column != event.column) continue;
        window.desktop().system().PutOnClipboard(window[spec->list].Cell(event.row, event.column));
        Toast(window, *spec, copy.toast);
        return;
    }
}

}  // namespace

void AskToConfirm(kit::Window& window, const std::string& operation,
                  std::map<std::string, std::string> keys) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    RecordPending(*frame, operation, std::move(keys));
    if (spec->confirm) ShowConfirmPanel(window, *spec->confirm);
}

void RunOperation(kit::Window& window, const std::string& name) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list || !frame->client) return;
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    const Operation* operation = spec->FindOperation(name);
    if (!operation) return;
    core::ClientState& state = *frame->client;
    const SourceContext context{window, state, *frame, ShownPage(window), 0};
    const std::string reply = core::PostPage(state, spec->ServiceRole(), operation->pageName,
                                             BuildBody(context, operation->fields));
    if (!window.alive()) return;
    if (operation->handleReply) {
        operation->handleReply(window, reply);
        return;
    }
    const core::ActionOutcome outcome = core::ReadActionReply(reply, operation->messages);
    Toast(window, *spec, outcome.message);
    if (!outcome.succeeded || !window.alive()) return;
    ReloadList(window, operation->reload);
    if (operation->afterSuccess && window.alive()) operation->afterSuccess(window);
}

void BindListActions(kit::Form& form, std::shared_ptr<const ListPageSpec> spec) {
    using kit::EventKind;
    if (!spec->actions.empty()) form.On(spec->list, EventKind::CellClick, OnCellClick);
    if (!spec->copies.empty()) form.On(spec->list, EventKind::CellSecondGesture, OnCellCopy);
    if (!spec->confirm) return;
    const ConfirmPanelSpec& panel = *spec->confirm;
    form.On(panel.continueButton, EventKind::Click, [spec](kit::Window& window, const kit::Event&) {
        HideConfirmPanel(window, *spec->confirm);
        FrameState* frame = FrameOf(window);
        if (frame && window.alive()) RunOperation(window, frame->pendingOperation);
    });
    form.On(panel.cancelButton, EventKind::Click, [spec](kit::Window& window, const kit::Event&) {
        if (FrameState* frame = FrameOf(window)) {
            if (spec->confirm->cancel != CancelPolicy::KeepPending) {
                for (auto& [key, value] : frame->pending) value.clear();
            }
            if (spec->confirm->cancel == CancelPolicy::ClearAll) frame->pendingOperation.clear();
        }
        HideConfirmPanel(window, *spec->confirm);
    });
}

}  // namespace ui
