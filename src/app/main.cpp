// veskar-console: the operator's console.
//   veskar-console [--developer-url URL] [--agent-url URL] [--settings FILE] [--NAME VALUE ...]
//   veskar-console --demo-screenshots FOLDER   (logs in as the demo developer, saves screenshots, ends)
//   veskar-console --exit-after-first-paint    (ends once the login window is first painted: start-up timing)
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/demo_tour.h"
#include "console/all_forms.h"
#include "console/startup.h"
#include "core/client_state.h"
#include "core/settings.h"
#include "kit/desktop.h"
#include "kit/qt/application.h"
#include "kit/qt/presentation.h"
#include "kit/qt/qt_clock.h"
#include "kit/qt/qt_system.h"
#include "kit/qt/quit_on_first_paint.h"
#include "kit/qt/run_desktop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A missing font only prints a warning; start-up goes on.
    if (!kit::qt::PrepareApplication(app)) std::fprintf(stderr, "%s\n", kit::qt::MissingFontMessage());

    std::vector<std::string> args;
    std::string tourFolder;
    bool exitAfterFirstPaint = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing --demo-screenshots with no folder after it is not taken as the tour; it falls
        // through and goes to the settings arguments.
        if (arg == "--demo-screenshots" && i + 1 < argc)
            tourFolder = argv[++i];
        else if (arg == "--exit-after-first-paint")
            exitAfterFirstPaint = true;
        else
            args.push_back(std::move(arg));
    }
    const auto programDir = core::ProgramDirectory();
    core::SettingsLoad load = core::LoadSettings(programDir, args);
    for (const auto& error : load.errors) std::fprintf(stderr, "veskar-console: %s\n", error.c_str());
    // Every settings error is printed before the program ends with code 2.
    if (!load.ok()) return 2;

    core::ClientState state;
    kit::qt::QtClock clock;
    kit::qt::QtSystem system;
    kit::Desktop desktop(clock, system);
    kit::qt::Presentation presentation(desktop);
    // The forms are registered before StartUp, which returns the login window's handle.
    console::RegisterFormsForStartUp(desktop.forms(), state);
    const kit::Handle login = console::StartUp(desktop, state, load.settings, programDir);

    // The tour runs instead of the event loop and ends with 0 or 1; it also overrides
    // --exit-after-first-paint.
    if (!tourFolder.empty()) return app::RunDemoTour(desktop, presentation, login, tourFolder) ? 0 : 1;
    if (exitAfterFirstPaint) kit::qt::QuitAfterFirstPaint(presentation.WindowWidget(login));
    return kit::qt::RunDesktop(desktop);
}
