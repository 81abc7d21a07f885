// Page labels open their pages beside the navigation; one page at a time, following the console.
#include <gtest/gtest.h>

#include "console_test_helpers.h"
#include "kit/operator_input.h"

namespace console_tests {
namespace {

struct PageCase {
    const char* label;
    const char* title;
};

// Developer console entries in click order. The error-code and login-log entries carry each
// other's titles, and the swapped-titles test below checks exactly that.
const PageCase kDeveloperPages[] = {
    {"充值记录", "充值记录"}, {"代理购卡记录", "代理购卡记录"}, {"软件列表", "软件列表"},
    {"变量列表", "变量列表"}, {"推荐列表", "推荐列表"},         {"留言反馈", "留言反馈"},
    {"调用接口", "调用接口"}, {"错误代码", "登录日志"},         {"代理列表", "代理列表"},
    {"代理审核", "代理审核"}, {"代理操作记录", "代理操作记录"}, {"用户列表", "用户列表"},
    {"单码列表", "单码列表"}, {"在线列表", "在线列表"},         {"登录日志", "错误代码"},
    {"卡密列表", "卡密列表"}, {"卡密配置", "卡密配置"},
};
// Agent console entries. Most titles differ from the label text, so a page is identified by its
// window title rather than by the label that opened it.
const PageCase kAgentPages[] = {
    {"充值记录", "代理充值记录"}, {"代理购卡记录", "代理购卡记录列表"}, {"软件列表", "代理软件列表"},
    {"申请列表", "申请列表"},     {"留言反馈", "代理留言反馈"},         {"用户列表", "代理用户列表"},
    {"单码列表", "代理单码列表"}, {"在线列表", "代理在线列表"},         {"登录日志", "代理登录日志"},
    {"代理列表", "代理列表"},     {"代理审核", "代理审核列表"},         {"代理操作记录", "代理操作记录"},
    {"卡密列表", "代理卡密列表"},
};

// Checks every navigation label of the role: the label named by selected must have
// kLabelSelectedColour and every other label must have kLabelColour. Each label's text is streamed
// on failure so the report names the label that is wrong.
void ExpectOnlySelected(ConsoleDriver& d, kit::Handle console, Role role, const std::string& selected) {
    for (const std::string& label : PageLabels(role))
        EXPECT_EQ(d.Ctl(console, "标签_" + label).textColour(),
                  label == selected ? kLabelSelectedColour : kLabelColour)
            << label;
}

// Clicks every entry of each role in order, so each click replaces the page the previous click
// opened. For each page it checks that the new page is open, the old one is closed, and the title,
// parent and rectangle are right. The new page must be the console's only child, and only its
// label may be highlighted.
TEST(PageSwitch, EveryPageLabelOfBothConsolesOpensItsPageInPlaceOfTheLastOne) {
    for (Role role : {Role::Developer, Role::Agent}) {
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        // Moves the console to a known origin so the expected page rectangle can be written as an
        // offset from it.
        d.Win(console).MoveTo(40, 30);
        // Copies the role's array into a vector so both branches of the conditional have one type.
        // The const reference binds to that temporary and keeps it alive for the whole loop.
        const auto& pages =
            role == Role::Developer
                ? std::vector<PageCase>(std::begin(kDeveloperPages), std::end(kDeveloperPages))
                : std::vector<PageCase>(std::begin(kAgentPages), std::end(kAgentPages));
        // The home page opened at login is the first page expected to close.
        kit::Handle previous = CurrentPage(d);
        for (const PageCase& page : pages) {
            SCOPED_TRACE(std::string(RoleName(role)) + " " + page.label);
            ClickPageLabel(d, console, page.label);
            const kit::Handle shown = CurrentPage(d);
            ASSERT_TRUE(d.IsOpen(shown));
            EXPECT_NE(shown, previous);
            EXPECT_FALSE(d.IsOpen(previous)) << "the page before it is closed";
            EXPECT_EQ(d.Win(shown).title(), page.title);
            EXPECT_EQ(d.Win(shown).parent(), console);
            // The page sits 225 to the right of and 73 below the console's origin, at a fixed size
            // of 1160 by 675. With the console at (40, 30) that gives (265, 103).
            EXPECT_EQ(d.Win(shown).rect(), (kit::Rect{40 + 225, 30 + 73, 1160, 675}));
            EXPECT_EQ(ChildrenOf(d, console), std::vector<kit::Handle>{shown});
            ExpectOnlySelected(d, console, role, page.label);
            // Carries the handle forward so the next click checks that this page gets closed.
            previous = shown;
        }
    }
}

// Clicks login log, then error codes, then error codes again, then login log. Because the titles
// are swapped, it also reads the form name behind each window.
TEST(PageSwitch, DeveloperErrorCodeAndLoginLogPagesAreToldApartByTheirSwappedTitles) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "登录日志");
    const kit::Handle loginLog = CurrentPage(d);
    // The login-log label yields a page whose title is the error-code text, as the swapped table
    // entries say.
    EXPECT_EQ(CurrentPageTitle(d), "错误代码");

    ClickPageLabel(d, console, "错误代码");
    const kit::Handle errorCodes = CurrentPage(d);
    EXPECT_NE(errorCodes, loginLog);
    EXPECT_FALSE(d.IsOpen(loginLog));
    EXPECT_EQ(CurrentPageTitle(d), "登录日志");
    // The form name confirms that the error-code label opened the error-code form despite its
    // title.
    EXPECT_EQ(d.Win(errorCodes).form().name(), "ErrorCodeWindow");

    // A second click on the label of the page on show keeps the same handle.
    ClickPageLabel(d, console, "错误代码");
    EXPECT_EQ(CurrentPage(d), errorCodes) << "the page on show is not reopened";

    // Switching back gives a fresh handle, because the earlier login-log page was closed by the
    // switch to error codes.
    ClickPageLabel(d, console, "登录日志");
    EXPECT_NE(CurrentPage(d), errorCodes);
    EXPECT_EQ(CurrentPageTitle(d), "错误代码");
    EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), "LoginLogWindow.developer");
}

// Switches between agent pages whose titles differ from their labels and pages whose titles equal
// them. A repeat click on the page on show keeps its handle.
TEST(PageSwitch, AgentPagesSwitchByTheirOwnTitles) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Agent);
    ClickPageLabel(d, console, "卡密列表");
    EXPECT_EQ(CurrentPageTitle(d), "代理卡密列表");
    ClickPageLabel(d, console, "代理列表");
    const kit::Handle agents = CurrentPage(d);
    EXPECT_EQ(CurrentPageTitle(d), "代理列表");
    ClickPageLabel(d, console, "代理列表");
    EXPECT_EQ(CurrentPage(d), agents);
    ClickPageLabel(d, console, "代理操作记录");
    EXPECT_EQ(CurrentPageTitle(d), "代理操作记录");
    EXPECT_FALSE(d.IsOpen(agents));
    ClickPageLabel(d, console, "卡密列表");
    EXPECT_EQ(CurrentPageTitle(d), "代理卡密列表");
}

// Changes the page's own state and adds a stray highlight, then clicks the label on show again.
// The page keeps its handle and text, while the labels are recoloured so only the clicked one
// stays selected.
TEST(PageSwitch, ClickingThePageOnShowOnlyRecoloursTheLabels) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "软件列表");
    const kit::Handle page = CurrentPage(d);
    d.Ctl(page, "标签_页面标题").SetText("the page's own state");
    // Gives a second label the selected colour so the recolouring has something to clear.
    d.Ctl(console, "标签_变量列表").SetTextColour(kLabelSelectedColour);  // a stray highlight

    ClickPageLabel(d, console, "软件列表");
    EXPECT_EQ(CurrentPage(d), page);
    EXPECT_EQ(d.Text(page, "标签_页面标题"), "the page's own state");
    ExpectOnlySelected(d, console, Role::Developer, "软件列表");
}

// Destroys the page from outside the console. The console's current-page record still holds the
// dead handle, and the next label click must open a new page.
TEST(PageSwitch, APageClosedOtherwiseLeavesAStaleRecordAndTheChosenPageOpensNormally) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "软件列表");
    const kit::Handle page = CurrentPage(d);
    d.desktop().Destroy(page);
    // CurrentPage reads the recorded handle, and destroying the window does not clear it.
    EXPECT_EQ(CurrentPage(d), page);

    ClickPageLabel(d, console, "软件列表");
    // A click on the same label does not take the dead handle for the page on show, so a new
    // window opens.
    EXPECT_NE(CurrentPage(d), page);
    EXPECT_EQ(CurrentPageTitle(d), "软件列表");
    EXPECT_EQ(ChildrenOf(d, console).size(), 1u);
}

TEST(PageSwitch, ALabelClickArrivingDuringASwitchWaitsForItAndRunsAfter) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    // The operator's second click is already queued when the switch processes pending messages.
    d.desktop().PostTask([&] { kit::input::Click(d.desktop(), console, "标签_变量列表"); });
    // This click runs at once. The task posted above runs only when this switch processes pending
    // messages.
    kit::input::Click(d.desktop(), console, "标签_软件列表");
    // Runs the queued work so the second switch has finished before the checks.
    d.Drain();

    const std::vector<kit::Handle> pages = ChildrenOf(d, console);
    // A single page child shows the two switches did not interleave and leave two pages behind.
    ASSERT_EQ(pages.size(), 1u) << "one page only";
    EXPECT_EQ(pages.front(), CurrentPage(d));
    EXPECT_EQ(CurrentPageTitle(d), "变量列表");
    ExpectOnlySelected(d, console, Role::Developer, "变量列表");
}

// Same ordering as the test above, with the home group box as the queued click. In the end the
// home page is on show and no label is highlighted.
TEST(PageSwitch, AHomeGroupClickArrivingDuringASwitchWaitsForItToo) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Agent);
    d.desktop().PostTask([&] { kit::input::Click(d.desktop(), console, "分组框_首页信息"); });
    kit::input::Click(d.desktop(), console, "标签_用户列表");
    d.Drain();

    EXPECT_EQ(ChildrenOf(d, console).size(), 1u);
    // The agent home page title shows that the home group switch ran last.
    EXPECT_EQ(CurrentPageTitle(d), "代理首页信息");
    ExpectOnlySelected(d, console, Role::Agent, "");
}

// Opens a dialog from the page, then moves the console. The page follows at the (225, 73) offset
// while the dialog keeps its own placed rectangle.
TEST(PageSwitch, MovingTheConsoleMovesThePageButNotTheDialogsItOpened) {
    ConsoleDriver d;
    // Registers a dialog form placed at a fixed position, so any movement of it would show.
    d.forms().Add(kit::Form("TestDialog", "测试对话框", 300, 200).PlaceAt(700, 500));
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "用户列表");
    const kit::Handle page = CurrentPage(d);
    const kit::Handle dialog = d.Open("TestDialog", page);

    d.Win(console).MoveTo(300, 200);
    // Console at (300, 200) puts the page at (300 + 225, 200 + 73) = (525, 273).
    EXPECT_EQ(d.Win(page).rect(), (kit::Rect{525, 273, 1160, 675}));
    EXPECT_EQ(d.Win(dialog).rect(), (kit::Rect{700, 500, 300, 200}));

    d.Win(console).MoveTo(-50, 10);
    // A negative origin follows the same offset: (-50 + 225, 10 + 73) = (175, 83).
    EXPECT_EQ(d.Win(page).rect(), (kit::Rect{175, 83, 1160, 675}));
}

// A move along one axis is a move: the page follows the console up and down as well as sideways.
TEST(PageSwitch, ThePageFollowsAConsoleMovedAlongOneAxisOnly) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "用户列表");
    const kit::Handle page = CurrentPage(d);
    d.Win(console).MoveTo(100, 50);
    // Each move changes one coordinate of the previous position: y only, then x only, then y only
    // again.
    const struct { int x, y; } moves[] = {{100, 260}, {340, 260}, {340, 0}};
    for (const auto& move : moves) {
        d.Win(console).MoveTo(move.x, move.y);
        // For the last move, (340, 0), the page is expected at (565, 73).
        EXPECT_EQ(d.Win(page).rect(), (kit::Rect{move.x + 225, move.y + 73, 1160, 675}))
            << "console at " << move.x << ", " << move.y;
    }
}

// The console moves whichever page is on show now: the home page it opened itself, a page that
// replaced another, and nothing once the page on show was closed by other means.
TEST(PageSwitch, TheConsoleMovesThePageOnShowNowAndNoPageBefore) {
    // For each role, the home page follows a move, and so does a page that replaced two others.
    // Once the page on show is destroyed, a move still succeeds, and a later page opens at the new
    // offset.
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        const kit::Handle home = CurrentPage(d);
        d.Win(console).MoveTo(100, 50);
        // Console at (100, 50) puts the home page at (325, 123).
        EXPECT_EQ(d.Win(home).rect(), (kit::Rect{325, 123, 1160, 675}));

        ClickPageLabel(d, console, "用户列表");
        // Two clicks, so the page being moved is one that replaced another page rather than the
        // home page.
        ClickPageLabel(d, console, "单码列表");
        const kit::Handle codes = CurrentPage(d);
        d.Win(console).MoveTo(0, 0);
        EXPECT_EQ(d.Win(codes).rect(), (kit::Rect{225, 73, 1160, 675}));

        // Destroys the page on show from outside, leaving the console's record naming a closed
        // window.
        d.desktop().Destroy(codes);
        d.Win(console).MoveTo(20, 20);
        EXPECT_EQ(d.Win(console).rect().x, 20);
        // The move with a dead record leaves nothing for TakeFaults to return.
        EXPECT_TRUE(d.TakeFaults().empty());
        ClickPageLabel(d, console, "在线列表");
        // Console at (20, 20) gives (245, 93) for the page opened afterwards.
        EXPECT_EQ(d.Win(CurrentPage(d)).rect(), (kit::Rect{245, 93, 1160, 675}));
    }
}

// Opens a page, then clicks the role's home group box. The page closes and the home form opens as
// the only child. The box's state label reads "-", the user group box is 45 high, and no label
// stays highlighted.
TEST(PageSwitch, TheHomeGroupReopensTheHomePageInPlaceOfAnotherAndClearsTheHighlight) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        // The first entry of GroupBoxes serves as the home group box for both roles.
        const std::string homeBox = GroupBoxes(role).front();
        ClickPageLabel(d, console, "用户列表");
        const kit::Handle users = CurrentPage(d);

        d.Click(console, homeBox);
        EXPECT_FALSE(d.IsOpen(users));
        EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), console::HomeFormName(role));
        EXPECT_EQ(ChildrenOf(d, console).size(), 1u);
        EXPECT_EQ(d.Text(console, StateLabelOf(homeBox)), "-");
        EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 45);
        ExpectOnlySelected(d, console, role, "");
    }
}

// With the home page already on show, the home group box does not reopen it. It sends the counts
// request again and writes the queued reply into the same page.
TEST(PageSwitch, TheHomeGroupReloadsTheCountsOfTheHomePageOnShow) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        const kit::Handle home = CurrentPage(d);
        // Logging in has already issued exactly one counts request, the one that filled the home
        // page.
        ASSERT_EQ(d.RequestsFor(CountsPage(role)).size(), 1u);
        // Queues the reply that the second counts request will receive, with a count of 9.
        d.QueueReply(role, CountsPage(role), "{\"软件数量\":\"9\"}");

        d.Click(console, GroupBoxes(role).front());
        EXPECT_EQ(CurrentPage(d), home) << "not reopened";
        EXPECT_EQ(d.RequestsFor(CountsPage(role)).size(), 2u);
        EXPECT_EQ(d.Text(home, "标签_首页信息_软件数量"), "9");
    }
}

// The page on show was closed by other means: the slot names no window, and whichever entry the
// operator uses next opens its page normally.
TEST(PageSwitch, AStaleRecordGivesWayToTheHomeGroupAsItDoesToAPageLabel) {
    // Destroys a card-list page and clicks the home group: the home form opens as the console's
    // only child. It then destroys that home page and clicks again, and a new home page opens
    // instead of the dead one being taken as on show.
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        ClickPageLabel(d, console, "卡密列表");
        const kit::Handle cards = CurrentPage(d);
        d.desktop().Destroy(cards);

        d.Click(console, GroupBoxes(role).front());
        // Stops this run if the recorded page is not open, since every check below reads that
        // window.
        ASSERT_TRUE(d.IsOpen(CurrentPage(d)));
        EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), console::HomeFormName(role));
        EXPECT_EQ(ChildrenOf(d, console), std::vector<kit::Handle>{CurrentPage(d)});

        d.desktop().Destroy(CurrentPage(d));
        d.Click(console, GroupBoxes(role).front());
        EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), console::HomeFormName(role))
            << "a stale home record too";
        EXPECT_EQ(ChildrenOf(d, console).size(), 1u);
    }
}

}  // namespace
}  // namespace console_tests
