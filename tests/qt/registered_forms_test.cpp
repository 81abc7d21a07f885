// Every form the console registers renders offscreen, and its peers mirror the model.
#include "console/all_forms.h"
#include "core/client_state.h"
#include "qt_fixture.h"

namespace qt_tests {
namespace {

class RegisteredFormsTest : public PresentationTest {};

TEST_F(RegisteredFormsTest, EveryRegisteredFormMirrorsItsModel) {
    RegisterConsoleForms();
    const auto names = desktop().forms().Names();
    if (names.empty()) std::printf("no forms are registered yet\n");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        desktop().Open(name);
        desktop().PumpPendingEvents();
        presentation().Sync();
        // The form's own window and whatever its created handler opened.
        for (kit::Handle h : desktop().Enumerate()) ExpectMirrors(presentation(), *desktop().Find(h));
        for (const auto& fault : desktop().faults()) ADD_FAILURE() << fault;
        if (HasFailure()) return;  // TearDown saves what was rendered
        for (kit::Handle h : desktop().Enumerate()) desktop().Destroy(h);
        desktop().PumpPendingEvents();
        Flush();
        desktop().ClearFaults();
    }
}

}  // namespace
}  // namespace qt_tests
