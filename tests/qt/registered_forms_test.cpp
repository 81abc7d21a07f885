// Every form the console registers renders offscreen, and its peers mirror the model.
#include "console/all_forms.h"
#include "core/client_state.h"
#include "qt_fixture.h"
#include "ui/dialog_frame.h"

namespace qt_tests {
namespace {

class RegisteredFormsTest : public PresentationTest {};

TEST_F(RegisteredFormsTest, EveryRegisteredFormMirrorsItsModel) {
    RegisterConsoleForms();
    const auto names = desktop().forms().Names();
    if (names.empty()) std::printf("no forms are registered yet\n");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // A dialog opens with the record it is normally handed, so its filled controls are checked too.
        const auto& samples = desktop().forms().Find(name)->samples();
        const auto handOver = samples.find(ui::kSampleHandOver);
        consoleState.handOver = handOver == samples.end() ? std::string() : handOver->second;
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
