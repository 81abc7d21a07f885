#include "console/all_forms.h"

#include "agents/agents_forms.h"
#include "cards/cards_forms.h"
#include "console/console_forms.h"
#include "console/login_window.h"

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterLoginWindow(forms, state);
    cards::RegisterCardForms(forms, state);
    agents::RegisterAgentForms(forms, state);
    RegisterConsoleForms(forms, state);
}

}  // namespace console
