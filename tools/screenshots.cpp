// Renders every registered form offscreen into OUTPUT_FOLDER/<form name>.png and prints the paths.
//   veskar-screenshots OUTPUT_FOLDER
// The forms run their created handlers against the stand-in service (logged in as a demo
// operator), on a virtual clock so that toasts take no time, with a system port that records
// instead of opening browsers or dialogs.
#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "console/all_forms.h"
#include "core/client_state.h"
#include "core/service_call.h"
#include "kit/desktop.h"
#include "kit/headless_ports.h"
#include "kit/qt/application.h"
#include "kit/qt/presentation.h"
#include "kit/qt/window_png.h"
#include "standin/demo_data.h"
#include "standin/service.h"
#include "ui/dialog_frame.h"

namespace {

// An address where nothing listens, so that requests fail at once when the stand-in cannot start.
constexpr const char* kClosedAddress = "http://127.0.0.1:9/";

void CloseEverything(kit::Desktop& desktop) {
    for (int guard = 0; guard < 64 && !desktop.Enumerate().empty(); ++guard) {
        desktop.Destroy(desktop.Enumerate().front());
        desktop.PumpPendingEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: veskar-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    if (!kit::qt::PrepareApplication(app)) {
        std::fprintf(stderr, "%s\n", kit::qt::MissingFontMessage());
        return 3;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 2;
    }

    core::Settings settings;
    standin::Service service(settings);
    const bool serviceUp = service.Start();
    settings.developerBaseUrl = serviceUp ? service.BaseUrl(core::Role::Developer) : kClosedAddress;
    settings.agentBaseUrl = serviceUp ? service.BaseUrl(core::Role::Agent) : kClosedAddress;
    if (!serviceUp) std::fprintf(stderr, "the stand-in service did not start; requests will fail\n");

    // A run directory of its own, so that the login window's files do not land in the tree.
    std::filesystem::path runDirectory = std::filesystem::temp_directory_path() / "veskar-screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(runDirectory, ignored);
    core::ClientState state;
    core::StartUpCore(state, settings, runDirectory);
    // Both demo operators log in; a form that closes itself under one login (a window of the other
    // role ends a login it does not accept) is opened again under the other.
    struct Login {
        core::LoginReply reply;
        std::string user;
    };
    std::vector<Login> logins;
    const std::pair<core::Role, std::string_view> operators[] = {
        {core::Role::Developer, standin::kDemoDeveloperUser}, {core::Role::Agent, standin::kDemoAgentUser}};
    if (serviceUp) {
        for (const auto& [role, user] : operators) {
            auto password =
                role == core::Role::Developer ? standin::kDemoDeveloperPassword : standin::kDemoAgentPassword;
            core::LoginReply reply = core::RequestLogin(state, role, user, password);
            if (reply.ok) logins.push_back({reply, std::string(user)});
        }
    }
    if (logins.empty()) logins.push_back({});  // no login: the forms show what they show without one

    kit::VirtualClock clock;
    kit::HeadlessSystem system;
    kit::Desktop desktop(clock, system);
    kit::qt::Presentation presentation(desktop);
    console::RegisterAllForms(desktop.forms(), state);

    const auto names = desktop.forms().Names();
    if (names.empty()) std::printf("no forms are registered\n");
    int failures = 0;
    for (const auto& name : names) {
        bool saved = false;
        const std::string path = QDir(folder).filePath(QString::fromStdString(name + ".png")).toStdString();
        // An agent form is tried with the agent's login first, so that it shows the agent's records.
        std::vector<const Login*> order;
        for (const auto& login : logins) order.push_back(&login);
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".agent") == 0)
            std::reverse(order.begin(), order.end());
        for (const Login* attempt : order) {
            const Login& login = *attempt;
            if (login.reply.ok)
                core::RecordLogin(state.login, login.reply.token, login.reply.displayName, login.user);
            // A dialog shows the record it is normally handed.
            const auto& samples = desktop.forms().Find(name)->samples();
            const auto sample = [&](const char* key) {
                const auto found = samples.find(key);
                return found == samples.end() ? std::string() : found->second;
            };
            state.handOver = sample(ui::kSampleHandOver);
            state.selectedSoftware = sample(ui::kSampleSoftware);
            kit::Handle handle = desktop.Open(name);
            desktop.PumpPendingEvents();
            presentation.Sync();
            saved = desktop.Find(handle) && kit::qt::SaveWindowPng(presentation, handle, path);
            CloseEverything(desktop);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (saved) break;
        }
        if (saved) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "%s: the window closed itself or could not be saved\n", name.c_str());
            ++failures;
        }
    }
    service.Stop();
    return failures == 0 ? 0 : 1;
}
