// veskar-standin: runs the stand-in licensing service until SIGINT or SIGTERM.
//   veskar-standin [--developer-port N] [--agent-port N] [--settings FILE] [--<setting> VALUE ...]
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "standin/service.h"

namespace {

// Accepts one to five decimal digits with a value up to 65535. A sign, a space or a sixth digit
// gives nullopt, which also keeps the loop from overflowing an int.
std::optional<int> ReadPort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port > 65535) return std::nullopt;
    return port;
}

// Ports start at the settings' defaults. Errors are collected rather than ending the run, so every
// problem is printed before exiting.
struct Options {
    int developerPort = core::kDefaultDeveloperPort;
    int agentPort = core::kDefaultAgentPort;
    std::vector<std::string> settingsArgs;  // everything else goes to the settings
    std::vector<std::string> errors;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        const std::size_t equals = arg.find('=');
        // Only the "--name=value" form is split at '='. A bare argument holding '=' stays whole.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.erase(equals);
            hasValue = true;
        }
        // Every other argument goes on unchanged (argv[i], not the shortened arg) to the settings
        // loader.
        if (arg != "--developer-port" && arg != "--agent-port") {
            options.settingsArgs.push_back(argv[i]);
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                options.errors.push_back("option " + arg + " needs a value");
                continue;
            }
            // The next argument is taken as the value and skipped, e.g. "--agent-port 9001".
            value = argv[++i];
        }
        const auto port = ReadPort(value);
        if (!port) {
            options.errors.push_back(arg + ": not a port number: \"" + value + "\"");
        } else if (arg == "--developer-port") {
            options.developerPort = *port;
        } else {
            options.agentPort = *port;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ReadOptions(argc, argv);
    // Settings errors join the option errors, so both kinds are printed together above one usage
    // line with exit status 2.
    const core::SettingsLoad load = core::LoadSettings(core::ProgramDirectory(), options.settingsArgs);
    options.errors.insert(options.errors.end(), load.errors.begin(), load.errors.end());
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors)
            std::fprintf(stderr, "veskar-standin: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: veskar-standin [--developer-port N] [--agent-port N] [--settings FILE] "
                     "[--<setting> VALUE ...]\n");
        return 2;
    }

    // The signals are taken by sigwait below; every thread started from here on
    // inherits the blocked mask, so none of them is interrupted by them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking must precede Start: a signal delivered to a service thread would take its default
    // action and end the process instead of reaching sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::Service service(load.settings);
    // A failed start exits with status 1 and the service's own reason, apart from the usage status
    // 2.
    if (!service.Start(options.developerPort, options.agentPort)) {
        std::fprintf(stderr, "veskar-standin: %s\n", service.StartFailure().c_str());
        return 1;
    }
    std::printf("developer service: %s\n", service.BaseUrl(core::Role::Developer).c_str());
    std::printf("agent service:     %s\n", service.BaseUrl(core::Role::Agent).c_str());
    std::fflush(stdout);

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives. Stop then runs on this thread before the exit
    // message.
    sigwait(&stopSignals, &received);
    service.Stop();
    std::printf("stopped\n");
    return 0;
}
