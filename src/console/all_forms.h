#pragma once
// Registers the forms of every area of the console, once.
#include "kit/form.h"

namespace core {
class ClientState;
}

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state);

// The same for the program's start: the login window at once, every other form when a window first
// asks for one, so the login window is up sooner.
void RegisterFormsForStartUp(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
