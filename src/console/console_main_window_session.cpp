// The end of a console's login. It can come while the console is still being created (the home
// page's counts are loaded inside the console's created handler, which runs inside the login
// window's handler), so the console is only marked at once and destroyed from the message queue,
// after every handler on the stack has returned.
#include "console/console_main_window.h"
#include "console/console_main_window_state.h"
#include "console/console_main_window_variant.h"
#include "console/login_window.h"

namespace console {
namespace {

kit::Window* ConsoleWindow(kit::Desktop& desktop, kit::Handle handle) {
    kit::Window* window = desktop.Find(handle);
    if (!window || !ConsoleVariantOfForm(window->form().name())) return nullptr;
    return window;
}

void DestroyConsoleAndShowLogin(kit::Desktop& desktop, kit::Handle console) {
    desktop.Destroy(console);
    if (kit::Window* login = desktop.Find(FindLoginWindow(desktop))) {
        login->Show();
        desktop.Activate(login->handle());
    }
}

}  // namespace

void EndConsoleLogin(kit::Desktop& desktop, kit::Handle console) {
    if (kit::Window* window = ConsoleWindow(desktop, console)) {
        ConsoleRuntime& runtime = RuntimeOf(*window);
        if (runtime.loginEnded) return;
        runtime.loginEnded = true;
        runtime.waitingPageActions.clear();
    }
    kit::Desktop* d = &desktop;
    desktop.PostTask([d, console] { DestroyConsoleAndShowLogin(*d, console); });
}

bool ConsoleLoginEnded(kit::Desktop& desktop, kit::Handle console) {
    kit::Window* window = ConsoleWindow(desktop, console);
    return !window || RuntimeOf(*window).loginEnded;
}

}  // namespace console
