#include "console/all_forms.h"

#include "console/login_window.h"

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterLoginWindow(forms, state);
}

}  // namespace console
