/*
 * Runs Xvfb as a child process and learns the display number it picked through a pipe passed with
 * -displayfd, so Start blocks until the server answers or the wait ends. pid_ holds the child
 * after a successful spawn and is what the destructor signals and waits for. name_ is set only
 * when a full line with the number arrives.
 */
#include "xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace display_tests {
namespace {

// The limit applies to each poll, so every read may wait up to 15 s.
constexpr int kStartLimitMs = 15000;

}  // namespace

bool XvfbDisplay::Start(int width, int height, std::string& why) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    // The server writes its display number to the pipe once it takes connections.
    const std::string fd = std::to_string(pipe[1]);
    // For the program's screen this is "1600x1000x24", a 24-bit depth.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-br"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end, whose number it is given in -displayfd; its stdout and
    // stderr go to /dev/null.
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        pid_ = -1;
        why = std::string("Xvfb did not start (") + std::strerror(spawned) + "); scripts/install-deps installs it";
        return false;
    }
    // The parent closed its own write end, so a server that exits without writing gives end of
    // file (got 0) instead of a wait to the limit.
    std::string number;
    pollfd wait{pipe[0], POLLIN, 0};
    // Reads until a newline arrives, or poll times out or fails, or read ends; the reply "3\n"
    // gives the name ":3".
    while (number.find('\n') == std::string::npos && ::poll(&wait, 1, kStartLimitMs) > 0) {
        char buffer[16];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    // A failure here leaves pid_ set, so the destructor still ends the started server.
    if (number.find('\n') == std::string::npos) {
        why = "Xvfb gave no display number";
        return false;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
    return true;
}

XvfbDisplay::~XvfbDisplay() {
    // pid_ is -1 before Start and after a failed spawn, so no process is signalled then.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

}  // namespace display_tests
