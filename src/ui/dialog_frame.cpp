/*
 * Wires a DialogSpec to a form's events. AttachDialog copies the spec into one shared DialogParts
 * that every handler captures, binds the list's events, registers a form check and the screenshot
 * samples, and hooks creation, the close controls and the submit buttons. On creation OnCreated
 * fills the window's FrameState in a fixed order: client, opener, toast place, hand-over members,
 * the selected software, the picker, the dialog's own set-up, the record load and last the list.
 * LoadRecord and Submit build their request bodies from that FrameState through a SourceContext.
 */
#include "ui/dialog_frame.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/service_call.h"
#include "kit/desktop.h"
#include "ui/frame_checks.h"
#include "ui/frame_toast.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/software_picker.h"

namespace ui {
namespace {

// The spec, plus its list spec as a separate shared object, held by every handler the dialog binds
// so both live as long as the form's handlers.
struct DialogParts {
    DialogSpec spec;
    std::shared_ptr<const ListPageSpec> list;
};

// Says why the dialog goes (nothing for an empty message or a dialog already closed), then closes
// it; always false.
bool CloseWithMessage(kit::Window& dialog, const std::string& message) {
    Toast(dialog, message);
    dialog.Destroy();
    return false;
}

// The load step of the created handler; false when the dialog closed itself.
bool LoadRecord(kit::Window& dialog, const DialogSpec& spec, FrameState& frame, core::ClientState& state) {
    const DialogLoad& load = *spec.load;
    const SourceContext context{dialog, state, frame, 0, 0};
    const std::optional<std::string> reply =
        core::PostPageAnswered(state, spec.role, load.pageName, BuildBody(context, load.fields).Bytes());
    // The dialog may have been destroyed while the request ran; then nothing more is done.
    if (!dialog.alive()) return false;
    if (!reply) return CloseWithMessage(dialog, load.failed);
    // The closeOn codes are compared with the whole reply before `fill`, so an error code is never
    // handed to `fill` as a record.
    for (const core::CodeMessage& code : load.closeOn) {
        if (*reply == code.code) return CloseWithMessage(dialog, code.message);
    }
    // A missing `fill` counts as a refused reply. `fill` may itself close the dialog, so success
    // is reported only while the window is still alive.
    if (!load.fill || !load.fill(dialog, *reply)) return CloseWithMessage(dialog, load.failed);
    return dialog.alive();
}

void OnCreated(kit::Window& dialog, const DialogParts& parts, core::ClientState& state) {
    const DialogSpec& spec = parts.spec;
    FrameState& frame = Frame(dialog);
    frame.client = &state;
    frame.opener = spec.opener;
    frame.toastAt = spec.toastAt;
    // A hand-over the rule refuses closes the dialog before anything else is set up; accepted
    // members land in frame.kept.
    if (!ReadHandOver(state.handOver, spec.handOver, spec.members, frame.kept)) {
        dialog.Destroy();
        return;
    }
    // The number is copied once at creation, so later changes to the selected-software slot do not
    // reach this dialog.
    if (!spec.keepSelectedSoftwareAs.empty())
        frame.kept[spec.keepSelectedSoftwareAs] = state.selectedSoftware;
    if (spec.picker) {
        frame.picker = spec.picker->combo;
        FillSoftwarePicker(dialog, spec.picker->combo, spec.role, state, spec.picker->rows);
    }
    // onCreated runs after the hand-over and the picker, so it can read the kept values; it may
    // close the dialog, hence the check after it.
    if (spec.onCreated && dialog.alive()) spec.onCreated(dialog);
    if (!dialog.alive()) return;
    if (spec.load && !LoadRecord(dialog, spec, frame, state)) return;
    // The list comes last and only after a successful load, so a dialog closed by its load never
    // sends a list request.
    if (parts.list) SetUpList(dialog, parts.list, state);
}

void Submit(kit::Window& dialog, const DialogSpec& spec, const DialogSubmit& submit,
            core::ClientState& state) {
    // Checks run in order and only the first failing one is toasted; a check without a `passes`
    // function counts as passing.
    for (const InputCheck& check : submit.checks) {
        if (check.passes && !check.passes(dialog)) {
            Toast(dialog, check.message);
            return;
        }
    }
    const SourceContext context{dialog, state, Frame(dialog), 0, 0};
    const std::string reply = core::PostPage(state, spec.role, submit.pageName,
                                             BuildBody(context, submit.fields, submit.sendsToken));
    if (!dialog.alive()) return;
    if (submit.handleReply) {
        submit.handleReply(dialog, reply);
        return;
    }
    const core::ActionOutcome outcome = core::ReadActionReply(reply, submit.messages);
    Toast(dialog, outcome.message);
    // A failure stops after the toast and leaves the dialog open, with its inputs as they were,
    // for another try.
    if (!outcome.succeeded || !dialog.alive()) return;
    RefreshOpener(dialog, submit.refreshOpener);
    if (submit.afterSuccess && dialog.alive()) submit.afterSuccess(dialog, reply);
    if (submit.closeOnSuccess) dialog.Destroy();
}

}  // namespace

void AttachDialog(kit::Form& form, DialogSpec spec, core::ClientState& state) {
    auto parts = std::make_shared<DialogParts>();
    if (spec.list) parts->list = std::make_shared<const ListPageSpec>(*spec.list);
    parts->spec = std::move(spec);
    const DialogSpec& declared = parts->spec;

    if (parts->list) BindListEvents(form, parts->list, state);
    // The check reads the spec from the shared parts, the same copy the handlers use.
    form.AddCheck([parts](const kit::Form& checked) { return CheckDialog(checked, parts->spec); });
    if (!declared.sampleHandOver.empty()) form.SetSample(kSampleHandOver, declared.sampleHandOver);
    if (!declared.sampleSoftware.empty()) form.SetSample(kSampleSoftware, declared.sampleSoftware);
    // Every role other than Agent is sampled as "developer".
    form.SetSample(kSampleRole, declared.role == core::Role::Agent ? "agent" : "developer");
    form.OnWindow(kit::EventKind::Created, [parts, &state](kit::Window& dialog, const kit::Event&) {
        OnCreated(dialog, *parts, state);
    });
    // Names the form lacks are skipped, so the default pair works on a form with only one of the
    // two close controls.
    for (const std::string& control : declared.closeControls) {
        if (!form.FindControl(control)) continue;
        form.On(control, kit::EventKind::Click,
                [](kit::Window& dialog, const kit::Event&) { dialog.Destroy(); });
    }
    for (std::size_t i = 0; i < declared.submits.size(); ++i) {
        form.On(declared.submits[i].button, kit::EventKind::Click,
                [parts, i, &state](kit::Window& dialog, const kit::Event&) {
                    Submit(dialog, parts->spec, parts->spec.submits[i], state);
                });
    }
}

bool RefreshOpener(kit::Window& dialog, Reload which) {
    if (which == Reload::None) return false;
    FrameState* frame = FrameOf(dialog);
    // A given opener callback decides the window; without one, or without a FrameState, it is the
    // dialog's parent.
    const kit::Handle opener = frame && frame->opener ? frame->opener(dialog) : dialog.parent();
    return ReloadListWindow(dialog.desktop(), opener, which);
}

}  // namespace ui
