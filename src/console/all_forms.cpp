#include "console/all_forms.h"

#include "cards/cards_forms.h"
#include "console/console_forms.h"
#include "console/login_window.h"
#include "software/software_forms.h"

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterLoginWindow(forms, state);
    cards::RegisterCardForms(forms, state);
    software::RegisterSoftwareForms(forms, state);
    RegisterConsoleForms(forms, state);
}

}  // namespace console
