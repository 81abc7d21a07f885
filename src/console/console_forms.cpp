/*
 * Registers the console area's forms in turn: the main windows, the home pages, then the account
 * forms. All of them share the one client state.
 */
#include "console/console_forms.h"

#include "console/account_forms.h"
#include "console/console_main_window.h"
#include "console/home_window.h"

namespace console {

void RegisterConsoleForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterConsoleMainWindows(forms, state);
    RegisterHomeWindows(forms, state);
    RegisterAccountForms(forms, state);
}

}  // namespace console
