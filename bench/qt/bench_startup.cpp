// Start-up: the console from its start to the first paint of its login window, against a bare Qt
// window of the same size that ends at its first paint. Both are whole programs, run in turn.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../goals.h"
#include "console/all_forms.h"
#include "console/form_names.h"
#include "core/client_state.h"
#include "kit/form.h"

extern char** environ;

namespace bench {
namespace {

constexpr auto kLongestRun = std::chrono::seconds(30);

// Runs a program with its output thrown away and waits for its end; one that runs longer than
// kLongestRun is killed.
void Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return;

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, kLongestRun, [&] { return done; })) kill(pid, SIGKILL);
    });
    int status = 0;
    waitpid(pid, &status, 0);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
    watchdog.join();
}

double StartUpRatio() {
    core::ClientState state;
    kit::FormRegistry forms;
    console::RegisterAllForms(forms, state);
    const kit::Form* login = forms.Find(console::kLoginWindow);
    const std::string width = std::to_string(login ? login->width() : 700);
    const std::string height = std::to_string(login ? login->height() : 420);
    const std::vector<std::string> console = {VESKAR_CONSOLE_PROGRAM, "--exit-after-first-paint"};
    const std::vector<std::string> bare = {VESKAR_BARE_WINDOW_PROGRAM, width, height};
    return MedianRatio([&] { Run(console); }, [&] { Run(bare); }, 31, 3);
}

}  // namespace

std::vector<Goal> StartUpGoals() {
    return {{"startup_to_login_first_paint", 1.5, StartUpRatio}};
}

}  // namespace bench
