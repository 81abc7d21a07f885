/*
 * Holds the shared pieces of the interface and extra forms: the feedback page's per-console form
 * name, the caption for multi-line boxes, a builder for agent pages that show one paged list, and
 * the entry point that registers every window of the group. RegisterAgentBarPage places the bar
 * button and the list, adds the page furniture while it still owns the spec, then moves the spec
 * into the list page.
 */
#include "software/interface_and_extra_forms.h"

#include "console/form_names.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {

// The role gives each console its own name for the one feedback list form.
std::string FeedbackListFormName(core::Role role) {
    return console::TwinFormName(kFeedbackListWindow, role);
}

kit::Control BoxCaption(const std::string& name, int top, const std::string& text) {
    return kit::Label(name, {20, top, 80, 30}, text)
        .SetAlign(kit::TextAlign::Right)
        .SetTextColour(ui::palette::kCaption);
}

void RegisterAgentBarPage(kit::FormRegistry& forms, core::ClientState& state, ui::ListPageSpec spec,
                          const AgentBarPage& page) {
    kit::Form form(page.form, page.word, ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    // The spec must hold at least one dialog button, since front() on an empty list is undefined.
    form.Add(ui::BarButton(spec.dialogButtons.front().button, 82, 66, page.buttonCaption));
    form.Add(kit::ReportList(spec.list, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = page.word;
    furniture.refresh = kit::Rect{10, ui::kBarTop, 66, ui::kBarHeight};
    // The furniture reads the spec here, before AttachListPage takes it by move; after that call
    // the spec is unusable.
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

void RegisterInterfaceAndExtraForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterInterfaceList(forms, state);
    RegisterInterfaceEditDialog(forms, state);
    RegisterAlgorithmListDialog(forms, state);
    RegisterAlgorithmCodeDialog(forms, state);
    RegisterVariableList(forms, state);
    RegisterVariableDialogs(forms, state);
    RegisterAgentSoftwareList(forms, state);
    RegisterAgentApplicationList(forms, state);
    RegisterAgentApplyDialog(forms, state);
    // The feedback list is registered once per console, while its view dialog is registered once
    // and shared by both.
    RegisterFeedbackList(forms, state, core::Role::Developer);
    RegisterFeedbackList(forms, state, core::Role::Agent);
    RegisterFeedbackViewDialog(forms, state);
    RegisterErrorCodeWindow(forms, state);
}

}  // namespace software
