/*
 * Registers every software form with one registry and one client state, in a fixed order.
 */
#include "software/software_forms.h"

namespace software {

void RegisterSoftwareForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterSoftwareList(forms, state);
    RegisterSoftwareDialogs(forms, state);
    RegisterVersionList(forms, state);
    RegisterVersionDialogs(forms, state);
    RegisterAnnouncementDialog(forms, state);
    RegisterCoreDataDialog(forms, state);
    RegisterRegistrationRulesDialog(forms, state);
    RegisterBindingRulesDialog(forms, state);
    RegisterRecommendationList(forms, state);
    RegisterRecommendationRuleDialog(forms, state);
}

}  // namespace software
