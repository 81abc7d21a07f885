#pragma once
// The page on show beside a console's navigation. A page is a window of its own, opened with the
// console as parent; it places itself at the console's place + (225, 73) and records itself in
// the current-page slot when it is created (ui::PlacePage), and it closes on a posted close
// message. The switch closes the recorded page before it opens another, so at most one page of a
// console exists at a time.
#include <functional>
#include <string>

#include "console/console_main_window_variant.h"
#include "core/client_state.h"
#include "kit/window.h"

namespace console {

// Runs a navigation action that can change the page on show. The switch processes pending
// messages while the old page closes; an action that arrives meanwhile (or while the new page is
// being created) does not start inside it but waits, and runs once the action under way has
// finished. Nothing runs once the console's login has ended.
void RunPageAction(kit::Window& console, std::function<void()> action);

// A click on a page label: highlights the label and, unless the chosen page is on show already
// (compared by the title of the recorded page), closes the recorded page and opens the chosen one.
void SwitchPage(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state,
                const std::string& labelName);

// The home step of the home group: opens the home page in place of the recorded page, or reloads
// its counts when it is on show already.
void ShowHomePage(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state);

// The console moved: the recorded page moves with it, keeping its size.
void FollowMainWindow(kit::Window& console, core::ClientState& state);

}  // namespace console
