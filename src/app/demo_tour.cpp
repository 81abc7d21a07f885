/*
 * Saves PNG screenshots of the login window and the developer console while driving the real login
 * through simulated input. RunDemoTour saves the login window, types the demo developer's name and
 * password, clicks the developer login, runs the queued events and looks the console up by its
 * form name. Each console shot is the main window's grab with the page window painted over it at
 * its offset. Every save is folded into the result, so a failed save makes the tour report false
 * without stopping the saves after it.
 */
#include "app/demo_tour.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "console/form_names.h"
#include "kit/operator_input.h"
#include "kit/qt/window_png.h"
#include "standin/demo_data.h"

namespace app {
namespace {

// Prints the path to stdout on success or a message to stderr, and passes `saved` through so the
// caller can fold it into its result.
bool Report(bool saved, const std::string& path) {
    if (saved)
        std::printf("%s\n", path.c_str());
    else
        std::fprintf(stderr, "could not save %s\n", path.c_str());
    return saved;
}

// The first open window whose form has this name, or 0 when none does.
kit::Handle WindowOfForm(kit::Desktop& desktop, const std::string& form) {
    for (kit::Handle h : desktop.Enumerate())
        if (kit::Window* w = desktop.Find(h); w && w->form().name() == form) return h;
    return 0;
}

// The console as the operator sees it: the main window with the page on show laid over it.
bool SaveConsole(kit::qt::Presentation& presentation, kit::Handle console, kit::Handle page,
                 const std::string& path) {
    presentation.Sync();
    kit::Desktop& desktop = presentation.desktop();
    QWidget* main = presentation.WindowWidget(console);
    kit::Window* mainWindow = desktop.Find(console);
    if (!main || !mainWindow) return false;
    QImage picture = main->grab().toImage();
    QWidget* pageWidget = presentation.WindowWidget(page);
    // The page is optional: with no window or widget for it, the picture is the main window alone.
    // Otherwise it goes at its offset from the main window, e.g. a page at x 300 over a main
    // window at x 100 is drawn at x 200.
    if (kit::Window* pageWindow = desktop.Find(page); pageWidget && pageWindow) {
        QPainter painter(&picture);
        painter.drawPixmap(pageWindow->rect().x - mainWindow->rect().x,
                           pageWindow->rect().y - mainWindow->rect().y, pageWidget->grab());
    }
    return picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace

bool RunDemoTour(kit::Desktop& desktop, kit::qt::Presentation& presentation, kit::Handle login,
                 const std::string& folder) {
    QDir().mkpath(QString::fromStdString(folder));
    const std::string loginPath = folder + "/demo-login.png";
    bool ok = Report(kit::qt::SaveWindowPng(presentation, login, loginPath), loginPath);

    kit::input::Type(desktop, login, "编辑框_用户名", std::string(standin::kDemoDeveloperUser));
    kit::input::Type(desktop, login, "编辑框_密码", std::string(standin::kDemoDeveloperPassword));
    kit::input::Click(desktop, login, "超级按钮_开发者登录");
    // Runs the events the click queued, so a console the login opens exists before the lookup.
    desktop.PumpPendingEvents();
    const kit::Handle console = WindowOfForm(desktop, console::ConsoleFormName(core::Role::Developer));
    if (!console) {
        std::fprintf(stderr, "the demo login did not open the console\n");
        return false;
    }
    const std::string homePath = folder + "/demo-console-home.png";
    // The save comes before `&& ok`, so it still runs after an earlier failure.
    ok = Report(SaveConsole(presentation, console,
                            WindowOfForm(desktop, console::HomeFormName(core::Role::Developer)), homePath),
                homePath) &&
         ok;

    // The card keys, as the operator opens them: the group, then its page label.
    kit::input::Click(desktop, console, "分组框_卡密");
    // The group is clicked before its page label, the same order the operator uses.
    kit::input::Click(desktop, console, "标签_卡密列表");
    desktop.PumpPendingEvents();
    const std::string cardsPath = folder + "/demo-console-card-keys.png";
    ok = Report(SaveConsole(
                    presentation, console,
                    WindowOfForm(desktop, console::TwinFormName("CardKeyListWindow", core::Role::Developer)),
                    cardsPath),
                cardsPath) &&
         ok;
    // True only when the login did open the console and all three pictures were saved.
    return ok;
}

}  // namespace app
