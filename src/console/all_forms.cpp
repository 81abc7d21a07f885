#include "console/all_forms.h"

namespace console {

void RegisterAllForms(kit::FormRegistry& forms, core::ClientState& state) {
    // Each area adds its one registration call here.
}

}  // namespace console
