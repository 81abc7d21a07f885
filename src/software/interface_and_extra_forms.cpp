#include "software/interface_and_extra_forms.h"

#include "console/form_names.h"
#include "software/interface_and_extra_parts.h"
#include "ui/palette.h"

namespace software {

std::string FeedbackListFormName(core::Role role) {
    return console::TwinFormName(kFeedbackListWindow, role);
}

kit::Form DialogForm(const std::string& name, const std::string& heading, int width, int height) {
    kit::Form form(name, "", width, height);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_标题", {20, 12, 240, 28}, heading)
                 .SetFontSize(16)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_关闭", {width - 40, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(ui::palette::kCaption));
    return form;
}

kit::Control FieldCaption(const std::string& name, kit::Rect place, const std::string& text) {
    return kit::Label(name, place, text).SetAlign(kit::TextAlign::Right).SetTextColour(ui::palette::kCaption);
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
    RegisterFeedbackList(forms, state, core::Role::Developer);
    RegisterFeedbackList(forms, state, core::Role::Agent);
    RegisterFeedbackViewDialog(forms, state);
    RegisterErrorCodeWindow(forms, state);
}

}  // namespace software
