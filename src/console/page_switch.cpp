/*
 * Serializes page changes for one console and keeps the shown page beside it. RunPageAction keeps
 * a running flag and a queue in the console's runtime data, so an action that arrives while
 * another runs is queued and drained in order afterwards. SwitchPage and ShowHomePage compare the
 * recorded page's title with the wanted one to decide whether to replace it. ReplacePage posts a
 * close to the recorded page, pumps events so the page handles it, and then opens the new form
 * with the console as parent. FollowMainWindow moves the recorded page with the console.
 */
#include "console/page_switch.h"

#include "console/console_main_window_state.h"
#include "console/home_window.h"
#include "console/navigation.h"
#include "console/page_tables.h"
#include "kit/desktop.h"
#include "ui/page_placement.h"
#include "ui/window_finder.h"

namespace console {
namespace {

// A console is usable only while its window exists and its login has not ended. ReplacePage and
// the queue drain check this again after other code has run.
bool Usable(kit::Window& console) {
    return console.alive() && !RuntimeOf(console).loginEnded;
}

// Closes the recorded page, lets it handle its close, then opens the new page in the console.
void ReplacePage(kit::Window& console, core::ClientState& state, const std::string& formName) {
    kit::Desktop& desktop = console.desktop();
    ui::PostCloseMessage(desktop, state.currentPage);
    desktop.PumpPendingEvents();
    // What ran in the meantime may have ended the console's login.
    if (!Usable(console)) return;
    desktop.Open(formName, console.handle());
}

// Marks a page action as running for as long as the object lives. The destructor also runs during
// exception unwinding. It clears the mark only if the console still exists, because the action may
// have destroyed it.
class ActionFlag {
  public:
    explicit ActionFlag(kit::Window& console) : console_(console) {
        RuntimeOf(console_).pageActionRunning = true;
    }
    ~ActionFlag() {
        if (console_.alive()) RuntimeOf(console_).pageActionRunning = false;
    }
    ActionFlag(const ActionFlag&) = delete;
    ActionFlag& operator=(const ActionFlag&) = delete;

  private:
    kit::Window& console_;
};

}  // namespace

void RunPageAction(kit::Window& console, std::function<void()> action) {
    if (!Usable(console)) return;
    // An action that arrives while another runs is queued instead of nested. This includes one
    // started by events pumped inside ReplacePage.
    if (RuntimeOf(console).pageActionRunning) {
        RuntimeOf(console).waitingPageActions.push_back(std::move(action));
        return;
    }
    ActionFlag running(console);
    action();
    // Queued actions run in arrival order under the same running flag. Draining stops as soon as
    // the console becomes unusable, and any actions still queued are left unrun.
    while (Usable(console) && !RuntimeOf(console).waitingPageActions.empty()) {
        // The action is moved out of the queue before it runs, so any action it queues goes behind
        // the remaining ones and this same loop picks it up.
        std::function<void()> next = std::move(RuntimeOf(console).waitingPageActions.front());
        RuntimeOf(console).waitingPageActions.pop_front();
        next();
    }
}

void SwitchPage(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state,
                const std::string& labelName) {
    // The labels are reset before the clicked one is coloured, so the highlight moves even when no
    // page change follows.
    ResetNavLabels(console, variant);
    console[labelName].SetTextColour(kNavLabelSelectedColour);
    const PageRow* row = FindPageRow(variant.role, console[labelName].text());
    if (!row) return;
    // A matching title means the chosen page is already on show, and nothing is closed or
    // reopened. For example, clicking 用户列表 while the user list is up only recolours the label.
    if (ui::WindowTitle(console.desktop(), state.currentPage) == row->title) return;
    ReplacePage(console, state, row->formName);
}

void ShowHomePage(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state) {
    kit::Desktop& desktop = console.desktop();
    // Unlike SwitchPage, choosing the home page while it is on show reloads its counts instead of
    // doing nothing.
    if (ui::WindowTitle(desktop, state.currentPage) != HomeTitle(variant.role)) {
        ReplacePage(console, state, variant.homeForm);
    } else if (kit::Window* home = desktop.Find(state.currentPage)) {
        LoadHomeCounts(*home, state);
    }
}

void FollowMainWindow(kit::Window& console, core::ClientState& state) {
    const kit::Rect place = console.rect();
    // The page's top comes from the console's y and its left from its x, each plus the fixed page
    // offset.
    ui::MoveWindowTo(console.desktop(), state.currentPage, place.y + ui::kPageOffsetTop,
                     place.x + ui::kPageOffsetLeft);
}

}  // namespace console
