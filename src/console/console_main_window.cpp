// The console main window: one implementation for the developer and the agent console, driven by
// the variant table of each.
#include "console/console_main_window.h"

#include "console/console_main_window_title_bar.h"
#include "console/console_main_window_variant.h"
#include "console/form_names.h"
#include "console/navigation.h"
#include "console/navigation_column.h"
#include "console/page_switch.h"

namespace console {
namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 765;
// The group box that every other control of the console sits in. It must be added before the title
// bar and the navigation column, which name it as their parent.
constexpr const char* kFrame = "分组框_界面";
constexpr kit::Colour kWindowColour = kit::Rgb(0xF2, 0xF3, 0xF5);

kit::Form ConsoleMainForm(const ConsoleVariant& variant, core::ClientState& state) {
    kit::Form form(variant.formName, kConsoleTitle, kWidth, kHeight);
    form.Background(kWindowColour);
    form.Add(kit::GroupBox(kFrame, {5, 3, 1390, 755}).SetColour(kWindowColour));
    AddTitleBar(form, kFrame, variant, state);
    AddNavigationColumn(form, kFrame, variant, state);

    // `variant` is captured by reference, which holds only because ConsoleVariantOf returns static
    // tables that live for the whole program. The labels are filled before InitNavigation runs.
    form.OnWindow(kit::EventKind::Created, [&variant, &state](kit::Window& w, const kit::Event&) {
        w[kNicknameLabel].SetText(state.login.displayName);
        w[kNavFootLabel].SetText(state.settings.footText);
        InitNavigation(w, variant);
    });
    // Every move of the console calls FollowMainWindow with the shared client state.
    form.OnWindow(kit::EventKind::Moved,
                  [&state](kit::Window& w, const kit::Event&) { FollowMainWindow(w, state); });
    return form;
}

}  // namespace

// Registers one form per role. Each form is built from that role's static variant table and
// registered under that table's formName.
void RegisterConsoleMainWindows(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent})
        forms.Add(ConsoleMainForm(ConsoleVariantOf(role), state));
}

}  // namespace console
