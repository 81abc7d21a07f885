/*
 * Checks a form against the list or dialog spec bound to it and returns its findings as readable
 * sentences, one per problem. Findings gathers them: each control a spec names must be on the
 * form, and each field, pending key and hand-over member is checked through the controls its
 * source reads. CheckList covers a list's controls, cell actions, checked rows, confirmation panel
 * and operations. CheckDialog covers a dialog and, when it has one, its list. Both ask for the
 * toast panel only when something declared can toast.
 */
#include "ui/frame_checks.h"

#include "ui/dialog_frame.h"
#include "ui/list_page_spec.h"
#include "ui/toast.h"

namespace ui {
namespace {

// Holds the form by reference, so a Findings must not outlive the form it checks; Take moves the
// findings out and is meant to be called once at the end.
class Findings {
  public:
    explicit Findings(const kit::Form& form) : form_(form) {}

    void Control(const std::string& name, const std::string& role) {
        // An empty name means the spec declares no such control and is not a finding, as with
        // CheckedRows::selectAll left "" for a page without a select-all box.
        if (!name.empty() && !form_.FindControl(name)) Say(role + " \"" + name + "\" is not on the form");
    }
    // The prefix grows at each level: a list-request field "page" whose source reads a missing
    // control X yields 'the list request field "page" reads "X" is not on the form'.
    void Reads(const Source& source, const std::string& what) {
        for (const std::string& name : source.controls) Control(name, what + " reads");
    }
    void Fields(const std::vector<Field>& fields, const std::string& request) {
        for (const Field& field : fields) Reads(field.source, request + " field \"" + field.key + "\"");
    }
    void Keys(const std::vector<PendingKey>& keys, const std::string& what) {
        for (const PendingKey& key : keys) Reads(key.source, what + " key \"" + key.key + "\"");
    }
    void Members(const std::vector<HandOverMember>& members, const std::string& what) {
        for (const HandOverMember& member : members)
            Reads(member.source, what + " member \"" + member.name + "\"");
    }
    void ToastPanel() {
        Control(kToastGroup, "the toast panel");
        Control(kToastLabel, "the toast label");
    }
    void Say(std::string what) { found_.push_back(std::move(what)); }
    std::vector<std::string> Take() { return std::move(found_); }

  private:
    const kit::Form& form_;
    std::vector<std::string> found_;
};

void CheckOperationNamed(Findings& findings, const ListPageSpec& spec, const std::string& name,
                         const std::string& who) {
    if (!spec.FindOperation(name))
        findings.Say(who + " names the operation \"" + name + "\", which is not declared");
}

void CheckList(Findings& findings, const ListPageSpec& spec) {
    findings.Control(spec.list, "the list");
    findings.Control(spec.pageLabel, "the page label");
    findings.Control(spec.previousButton, "the previous button");
    findings.Control(spec.nextButton, "the next button");
    findings.Control(spec.refreshButton, "the refresh button");
    findings.Control(spec.searchButton, "the search button");
    findings.Fields(spec.fields, "the list request");
    // A list that both reads its own rows and has pages is reported.
    if (spec.readRows && spec.Paged()) findings.Say("the list reads its own rows but has pages");
    for (const FilterCombo& filter : spec.filters) findings.Control(filter.combo, "the filter");
    if (spec.picker) findings.Control(spec.picker->combo, "the software picker");
    for (const NameListSpec& names : spec.nameLists) findings.Control(names.combo, "the name list");
    for (const DialogButton& button : spec.dialogButtons)
        findings.Control(button.button, "the dialog button");

    // Per action: a Confirm needs the page's confirmation panel, a Confirm or Send must name a
    // declared operation, and an OpenDialog must name its dialog.
    for (const CellAction& action : spec.actions) {
        const std::string who = "the action of column " + std::to_string(action.column);
        findings.Keys(action.keys, who);
        findings.Members(action.handOver, who);
        if (action.kind == CellAction::Kind::Confirm && !spec.confirm)
            findings.Say(who + " asks to confirm, but the page has no confirmation panel");
        if (action.kind == CellAction::Kind::Confirm || action.kind == CellAction::Kind::Send)
            CheckOperationNamed(findings, spec, action.operation, who);
        if (action.kind == CellAction::Kind::OpenDialog && action.dialog.empty())
            findings.Say(who + " opens a dialog without a name");
    }
    if (spec.checkedRows) {
        const CheckedRows& checked = *spec.checkedRows;
        findings.Control(checked.selectAll, "the select-all box");
        findings.Control(checked.confirmButton, "the checked-rows button");
        findings.Control(checked.exportButton, "the export button");
        findings.Keys(checked.alsoPending, "the checked-rows button");
        // The panel and the operation are required only when a confirm button is declared, so a
        // checked-rows setup with only an export button needs neither.
        if (!checked.confirmButton.empty()) {
            if (!spec.confirm)
                findings.Say(
                    "the checked-rows button asks to confirm, but the page has no confirmation panel");
            CheckOperationNamed(findings, spec, checked.operation, "the checked-rows button");
        }
    }
    // The four names are checked as the spec holds them, so a page that keeps the defaults must
    // have controls under the default names.
    if (spec.confirm) {
        findings.Control(spec.confirm->group, "the confirmation panel");
        findings.Control(spec.confirm->prompt, "the confirmation prompt");
        findings.Control(spec.confirm->continueButton, "the continue button");
        findings.Control(spec.confirm->cancelButton, "the cancel button");
    }
    for (const Operation& operation : spec.operations) {
        findings.Fields(operation.fields, "the operation \"" + operation.name + "\"");
    }
}

// Whether anything the list declares can show a toast.
bool ListMayToast(const ListPageSpec& spec) {
    // Copies, operations and checked rows can always toast; among cell actions only one with a
    // `refuse` can.
    if (!spec.copies.empty() || !spec.operations.empty() || spec.checkedRows) return true;
    for (const CellAction& action : spec.actions) {
        if (action.refuse) return true;
    }
    return false;
}

bool DialogMayToast(const DialogSpec& spec) {
    if (!spec.submits.empty()) return true;
    // A load toasts only through its closeOn messages or its `failed` text, so a load with neither
    // needs no toast panel.
    if (spec.load && (!spec.load->closeOn.empty() || !spec.load->failed.empty())) return true;
    return spec.list && ListMayToast(*spec.list);
}

}  // namespace

std::vector<std::string> CheckListPage(const kit::Form& form, const ListPageSpec& spec, bool ownToast) {
    Findings findings(form);
    CheckList(findings, spec);
    // With ownToast false the toast panel is not looked for here; CheckDialog checks a dialog's
    // list through CheckList and asks for the panel itself through DialogMayToast.
    if (ownToast && ListMayToast(spec)) {
        if (!spec.toastAt) findings.Say("the page gives no toast place");
        findings.ToastPanel();
    }
    return findings.Take();
}

std::vector<std::string> CheckDialog(const kit::Form& form, const DialogSpec& spec) {
    Findings findings(form);
    if (DialogMayToast(spec)) {
        if (!spec.toastAt) findings.Say("the dialog gives no toast place");
        findings.ToastPanel();
    }
    // Hand-over members declared without any hand-over rule are reported.
    if (spec.handOver == HandOverRule::None && !spec.members.empty())
        findings.Say("the dialog keeps hand-over members but accepts no hand-over (no rule)");
    if (spec.picker) findings.Control(spec.picker->combo, "the software picker");
    if (spec.load) findings.Fields(spec.load->fields, "the load request");
    // Each submit needs its button on the form, and its request fields are checked under that
    // button's name.
    for (const DialogSubmit& submit : spec.submits) {
        findings.Control(submit.button, "the submit button");
        findings.Fields(submit.fields, "the request of \"" + submit.button + "\"");
    }
    // The dialog's own list gets the same checks as a list page, and its findings join the
    // dialog's.
    if (spec.list) CheckList(findings, *spec.list);
    return findings.Take();
}

}  // namespace ui
