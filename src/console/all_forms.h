#pragma once
// Registers the forms of every area of the console, once, at start-up.
#include "kit/form.h"

namespace core {
class ClientState;
}

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
