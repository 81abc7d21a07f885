/*
 * Registers every console form in one of two ways: RegisterAllForms adds the login window and then
 * every other area at once, while RegisterFormsForStartUp adds the login window now and leaves the
 * other areas to the registry's Defer callback.
 */
#include "console/all_forms.h"

#include "agents/agents_forms.h"
#include "cards/cards_forms.h"
#include "console/console_forms.h"
#include "console/login_window.h"
#include "software/interface_and_extra_forms.h"
#include "software/software_forms.h"
#include "users/users_forms.h"

namespace console {

namespace {

void RegisterFormsAfterLogin(kit::FormRegistry& forms, core::ClientState& state) {
    cards::RegisterCardForms(forms, state);
    users::RegisterUserForms(forms, state);
    software::RegisterInterfaceAndExtraForms(forms, state);
    software::RegisterSoftwareForms(forms, state);
    agents::RegisterAgentForms(forms, state);
    RegisterConsoleForms(forms, state);
}

}  // namespace

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterLoginWindow(forms, state);
    RegisterFormsAfterLogin(forms, state);
}

void RegisterFormsForStartUp(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterLoginWindow(forms, state);
    // The lambda holds state by reference, so the client state must outlive any deferred call the
    // registry makes.
    forms.Defer([&state](kit::FormRegistry& later) { RegisterFormsAfterLogin(later, state); });
}

}  // namespace console
