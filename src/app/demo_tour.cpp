#include "app/demo_tour.h"

#include <QDir>
#include <cstdio>

#include "console/form_names.h"
#include "kit/operator_input.h"
#include "kit/qt/window_png.h"
#include "standin/demo_data.h"

namespace app {
namespace {

bool Save(kit::qt::Presentation& presentation, kit::Handle window, const std::string& path) {
    if (!kit::qt::SaveWindowPng(presentation, window, path)) {
        std::fprintf(stderr, "could not save %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

kit::Handle WindowOfForm(kit::Desktop& desktop, const std::string& form) {
    for (kit::Handle h : desktop.Enumerate())
        if (kit::Window* w = desktop.Find(h); w && w->form().name() == form) return h;
    return 0;
}

}  // namespace

bool RunDemoTour(kit::Desktop& desktop, kit::qt::Presentation& presentation, kit::Handle login,
                 const std::string& folder) {
    QDir().mkpath(QString::fromStdString(folder));
    bool ok = Save(presentation, login, folder + "/demo-login.png");
    kit::input::Type(desktop, login, "编辑框_用户名", std::string(standin::kDemoDeveloperUser));
    kit::input::Type(desktop, login, "编辑框_密码", std::string(standin::kDemoDeveloperPassword));
    kit::input::Click(desktop, login, "超级按钮_开发者登录");
    desktop.PumpPendingEvents();
    const kit::Handle console = WindowOfForm(desktop, console::ConsoleFormName(core::Role::Developer));
    if (!console) {
        std::fprintf(stderr, "the demo login did not open the console\n");
        return false;
    }
    ok = Save(presentation, console, folder + "/demo-console.png") && ok;
    if (kit::Handle page = WindowOfForm(desktop, console::HomeFormName(core::Role::Developer)))
        ok = Save(presentation, page, folder + "/demo-home.png") && ok;
    return ok;
}

}  // namespace app
