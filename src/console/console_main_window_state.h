#pragma once
// What a console main window keeps while it is open, beside its controls: whether its login has
// ended, and the navigation actions that wait for the page switch under way.
#include <deque>
#include <functional>

#include "kit/window.h"

namespace console {

struct ConsoleRuntime {
    // The service no longer accepts the login: the console is about to be destroyed, and no
    // handler changes it or opens a page in it any more.
    bool loginEnded = false;
    // A navigation action that changes the page is under way; the ones that arrive meanwhile wait.
    bool pageActionRunning = false;
    std::deque<std::function<void()>> waitingPageActions;
};

// The runtime record of a console main window. Only for a window of a console form.
inline ConsoleRuntime& RuntimeOf(kit::Window& console) {
    return console.State<ConsoleRuntime>();
}

}  // namespace console
