#pragma once
// The dialog frame: binds a DialogSpec to a form, so that the dialog reads its hand-over when it is
// created (closing itself at once when the rule refuses the text), keeps its own copies of the
// members, optionally loads the record it edits, and on its submit button checks its inputs, sends
// one request, toasts the outcome, refreshes the window that opened it and closes.
//
//   ui::DialogSpec spec;
//   spec.role = role;
//   spec.handOver = ui::HandOverRule::JsonValue;
//   spec.members = {{"程序编号"}, {"用户名"}};
//   spec.toastAt = kit::Point{59, 251};
//   ui::DialogSubmit& save = spec.submits.emplace_back();
//   save.button = "按钮_编辑";
//   save.pageName = "...";
//   save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名"))};
//   save.messages = {"修改成功", {{"-101", "..."}}, "修改失败,请重试."};
//   ui::AttachDialog(form, std::move(spec), state);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "core/protocol.h"
#include "kit/form.h"
#include "ui/hand_over.h"
#include "ui/list_page_spec.h"

namespace ui {

// A local check of the dialog's inputs; when it fails its message is toasted and nothing is sent.
struct InputCheck {
    std::function<bool(kit::Window&)> passes;
    std::string message;
};

// The record a dialog loads when it is created. A reply holding one of the `closeOn` codes is
// toasted and closes the dialog; otherwise `fill` shows the record and says whether the reply was
// one. A load that gave no record (the service did not answer, or `fill` refused the reply) toasts
// `failed` and closes the dialog, so boxes the record never filled are never offered for saving
// over it, and the operator learns why the window went. An empty reply reaches `fill` like any
// other.
struct DialogLoad {
    std::string pageName;
    std::vector<Field> fields;
    std::vector<core::CodeMessage> closeOn;
    std::function<bool(kit::Window&, const std::string& reply)> fill;
    std::string failed;
};

// One button that sends the dialog's request.
struct DialogSubmit {
    std::string button;
    std::vector<InputCheck> checks;
    std::string pageName;
    std::vector<Field> fields;
    bool sendsToken = true;  // false: a request made before any login
    core::ActionMessages messages;
    // After a success, in this order: the toast, the opener's reload, `afterSuccess`, the close.
    Reload refreshOpener = Reload::ShownPage;
    bool closeOnSuccess = true;
    std::function<void(kit::Window&, const std::string& reply)> afterSuccess;
    // Replaces everything after the request, for a reply that is more than a code.
    std::function<void(kit::Window&, const std::string& reply)> handleReply;
};

struct DialogSpec {
    // The console the form belongs to; its requests go to this console's service.
    core::Role role = core::Role::Developer;

    HandOverRule handOver = HandOverRule::None;
    std::vector<KeptMember> members;
    // Keeps the selected-software slot under this name ("" = not at all).
    std::string keepSelectedSoftwareAs;
    // The dialog's own software picker, filled when it is created.
    std::optional<PickerSpec> picker;
    // Controls that close the dialog without a request; those the form lacks are skipped.
    std::vector<std::string> closeControls = {"标签_关闭", "按钮_关闭"};

    // The dialog's own set-up after the hand-over (filling its controls from the kept values).
    std::function<void(kit::Window&)> onCreated;
    std::optional<DialogLoad> load;
    std::vector<DialogSubmit> submits;
    // A list of the dialog's own, set up and loaded after everything above.
    std::optional<ListPageSpec> list;

    // The window whose list a success reloads; the dialog's parent when not given. A window that
    // has been closed meanwhile is skipped.
    std::function<kit::Handle(kit::Window&)> opener;
    // Where the dialog's toasts show (the form check fails when it is not given).
    std::optional<kit::Point> toastAt;

    // What the screenshot tool hands the dialog to show it as an operator sees it: a hand-over
    // text and a selected software number (kSampleHandOver / kSampleSoftware on the form). The
    // tool also logs in as the role of the dialog (or list page) first (kSampleRole, set from `role`).
    std::string sampleHandOver;
    std::string sampleSoftware;
};

inline constexpr const char* kSampleHandOver = "handOver";
inline constexpr const char* kSampleSoftware = "selectedSoftware";
inline constexpr const char* kSampleRole = "role";  // "developer" or "agent"

void AttachDialog(kit::Form& form, DialogSpec spec, core::ClientState& state);

// Reloads the list of the dialog's opener (see DialogSpec::opener); false when there is none open.
bool RefreshOpener(kit::Window& dialog, Reload which);

}  // namespace ui
