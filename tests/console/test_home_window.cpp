// The home pages: the counts, the end of a login the service no longer accepts, and the
// example-code downloads.
#include <gtest/gtest.h>

#include "console_test_helpers.h"
#include "kit/operator_input.h"

namespace console_tests {
namespace {

// A home-page label paired with the text it must show once the counts load.
struct Tile {
    const char* label;
    const char* value;  // as the stand-in's demo data gives it
};

const Tile kDeveloperTiles[] = {
    {"标签_首页信息_软件数量", "3"},   {"标签_首页信息_在线人数", "12"}, {"标签_首页信息_代理数量", "2"},
    {"标签_首页信息_注册用户", "156"}, {"标签_首页信息_单码用户", "48"}, {"标签_首页信息_今日充值", "320.00"},
};
const Tile kAgentTiles[] = {
    {"标签_首页信息_软件数量", "2"},  {"标签_首页信息_审核数量", "1"},   {"标签_首页信息_代理数量", "3"},
    {"标签_首页信息_单码数量", "25"}, {"标签_首页信息_卡密数量", "340"}, {"标签_首页信息_今日使用", "17"},
};

// Copies the role's table into a vector so both roles' tiles can be walked by the same loop.
std::vector<Tile> TilesOf(Role role) {
    return role == Role::Developer ? std::vector<Tile>(std::begin(kDeveloperTiles), std::end(kDeveloperTiles))
                                   : std::vector<Tile>(std::begin(kAgentTiles), std::end(kAgentTiles));
}

// Each role runs on its own driver. The home page is placed at the console's corner plus (225, 73)
// with size 1160×675: a console at (10, 20) puts it at (235, 93).
TEST(HomeWindow, ShowsTheSixCountsOfEachConsoleAsTheServiceGivesThem) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        const kit::Handle home = CurrentPage(d);
        EXPECT_EQ(d.Win(home).title(), role == Role::Developer ? "首页信息" : "代理首页信息");
        const kit::Rect place = d.Win(console).rect();
        EXPECT_EQ(d.Win(home).rect(), (kit::Rect{place.x + 225, place.y + 73, 1160, 675}));
        for (const Tile& tile : TilesOf(role)) EXPECT_EQ(d.Text(home, tile.label), tile.value) << tile.label;

        const auto requests = d.RequestsFor(CountsPage(role));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].role, role);
        // The counts request carries the login token and nothing else.
        EXPECT_EQ(requests[0].rawBody, "token=" + d.state().login.token);
    }
}

TEST(HomeWindow, ARepliedCodeOtherThanALoginEndOrAnythingButJsonEmptiesTheTiles) {
    // None of these replies is -101 or -102, which end a login, and none is a JSON object. All
    // must leave the console on the same page with every tile empty.
    for (const char* reply : {"-103", "", "<html>busy</html>", "[1,2]", "-100"}) {
        SCOPED_TRACE(reply);
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, Role::Developer);
        const kit::Handle home = CurrentPage(d);
        d.QueueReply(Role::Developer, kDeveloperCountsPage, reply);
        // Clicking the home group reloads the counts, so the queued reply answers this load.
        d.Click(console, "分组框_首页");
        EXPECT_TRUE(d.IsOpen(console));
        EXPECT_EQ(CurrentPage(d), home);
        for (const Tile& tile : kDeveloperTiles) EXPECT_EQ(d.Text(home, tile.label), "") << tile.label;
    }
}

TEST(HomeWindow, AMissingMemberLeavesOnlyItsTileEmpty) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Agent);
    // A JSON number and a JSON string both show as text. 审核数量 is absent and stays empty while the
    // other tiles fill.
    d.QueueReply(Role::Agent, kAgentCountsPage, "{\"软件数量\":7,\"今日使用\":\"0\"}");
    d.Click(console, "分组框_首页信息");
    const kit::Handle home = CurrentPage(d);
    EXPECT_EQ(d.Text(home, "标签_首页信息_软件数量"), "7");
    EXPECT_EQ(d.Text(home, "标签_首页信息_今日使用"), "0");
    EXPECT_EQ(d.Text(home, "标签_首页信息_审核数量"), "");
}

// The service may send its code under an error status: the code still ends the login.
struct LoginEnd {
    // Fields of one case: the role whose counts page answers, the code sent as the body, and the
    // HTTP status it comes under.
    Role role;
    const char* code;
    int status;
};
// Eight cases: each role gets -101 and -102 under status 200, and once each under an error status
// of 401, 500 or 503.
const LoginEnd kLoginEnds[] = {{Role::Developer, "-101", 200}, {Role::Developer, "-102", 200},
                               {Role::Agent, "-101", 200},     {Role::Agent, "-102", 200},
                               {Role::Developer, "-102", 401}, {Role::Developer, "-101", 500},
                               {Role::Agent, "-102", 401},     {Role::Agent, "-101", 503}};

// Builds trace text of the role name, the code and the status, for example ending "-102 under
// 401".
std::string Described(const LoginEnd& end) {
    return std::string(RoleName(end.role)) + " " + end.code + " under " + std::to_string(end.status);
}

// Queues the code as raw bytes with an explicit status on the role's counts page. This lets the
// error-status cases reach the console.
void QueueLoginEnd(ConsoleDriver& d, const LoginEnd& end) {
    d.standin().service().QueueScriptedReply(end.role, CountsPage(end.role),
                                             standin::ScriptedReply{.bytes = end.code, .status = end.status});
}

// The shared check after a login end: console and home page destroyed, login window open and
// visible again, and no toast.
void ExpectBackAtLogin(ConsoleDriver& d, Role role) {
    EXPECT_EQ(d.WindowOfForm(console::ConsoleFormName(role)), 0) << "the console is destroyed";
    EXPECT_EQ(d.WindowOfForm(console::HomeFormName(role)), 0) << "its pages go with it";
    ASSERT_TRUE(d.IsOpen(d.loginWindow()));
    EXPECT_TRUE(d.Win(d.loginWindow()).visible()) << "the login window shows again";
    EXPECT_TRUE(d.Toasts().empty()) << "no message";
}

// The queued code answers the home page's first counts load inside LogIn, so LogIn returns 0. A
// second login must then give a working console that starts on its home page.
TEST(HomeWindow, ALoginEndRepliedWhileTheConsoleIsBeingCreatedBringsBackTheLoginWindow) {
    for (const LoginEnd& end : kLoginEnds) {
        SCOPED_TRACE(Described(end));
        ConsoleDriver d;
        QueueLoginEnd(d, end);
        EXPECT_EQ(d.LogIn(end.role), 0);
        ExpectBackAtLogin(d, end.role);

        // The operator logs in again and gets a fresh console.
        const kit::Handle again = LogInConsole(d, end.role);
        EXPECT_TRUE(d.IsOpen(again));
        EXPECT_FALSE(d.Win(d.loginWindow()).visible());
        EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), console::HomeFormName(end.role));
    }
}

TEST(HomeWindow, ALoginEndRepliedToTheHomeGroupOnTheHomePageEndsTheConsole) {
    for (const LoginEnd& end : kLoginEnds) {
        SCOPED_TRACE(Described(end));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, end.role);
        QueueLoginEnd(d, end);
        // The first of the role's group boxes is the home group, whose click reloads the counts
        // and meets the queued code.
        d.Click(console, GroupBoxes(end.role).front());
        EXPECT_FALSE(d.IsOpen(console));
        ExpectBackAtLogin(d, end.role);
    }
}

// kit::input::Click handles the click without running the message queue. The checks before Drain
// therefore see the console still open while its navigation has already stopped.
TEST(HomeWindow, ALoginEndingHomeStepStopsTheNavigationAndTheConsoleGoesOnceTheClickIsHandled) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    ClickPageLabel(d, console, "卡密列表");
    const kit::Handle cards = CurrentPage(d);
    d.QueueReply(Role::Developer, kDeveloperCountsPage, "-102");

    kit::input::Click(d.desktop(), console, "分组框_首页");
    // The click has been handled; the console is only destroyed from the message queue.
    EXPECT_TRUE(d.IsOpen(console));
    EXPECT_FALSE(d.IsOpen(cards));
    EXPECT_EQ(d.Ctl(console, "标签_卡密列表").textColour(), kLabelSelectedColour)
        << "the navigation stopped after the home step";
    // A page label clicked before the queue runs opens nothing in the ending console.
    const std::size_t before = ChildrenOf(d, console).size();
    kit::input::Click(d.desktop(), console, "标签_软件列表");
    EXPECT_EQ(ChildrenOf(d, console).size(), before);

    // Drain runs the queued destruction, after which the login window must be back.
    d.Drain();
    EXPECT_FALSE(d.IsOpen(console));
    ExpectBackAtLogin(d, Role::Developer);
}

// A home page shown without a console (a login of the other role, or none) is told its login is
// not accepted: it closes itself instead of standing there with empty tiles.
TEST(HomeWindow, AHomePageWithoutAConsoleClosesItselfOnALoginEnd) {
    // A home page opened with no console, answered -102, must close itself once the queue runs,
    // with no fault recorded.
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        d.QueueReply(role, CountsPage(role), "-102");
        const kit::Handle home = d.Open(console::HomeFormName(role));
        d.Drain();
        EXPECT_FALSE(d.IsOpen(home));
        EXPECT_TRUE(d.TakeFaults().empty());
    }
}

// One example-code button: its control name, the caption it shows, and the sl value it sends.
struct TemplateButton {
    const char* name;
    const char* caption;
    const char* code;
};
const TemplateButton kTemplateButtons[] = {
    {"按钮_首页信息_易语言模板", "易语言", "e"},
    {"按钮_首页信息_C井模板", "C#", "c#"},
    {"按钮_首页信息_VB6模板", "VB6", "vb6"},
    {"按钮_首页信息_TC6模板", "TC6.2", "tc6"},
    {"按钮_首页信息_按键精灵模板", "按键精灵", "aj"},
    {"按钮_首页信息_按键精灵手机模板", "按键精灵安卓版", "ajapp"},
    {"按钮_首页信息_XS模板", "Xscript", "xs"},
};

// Before each click the requests are cleared, so exactly one template request per button is
// expected. Its body is the token plus "&sl=" and the button's code.
TEST(HomeWindow, EachExampleCodeButtonAsksForItsTemplateAndOpensTheAddress) {
    ConsoleDriver d;
    LogInConsole(d, Role::Developer);
    const kit::Handle home = CurrentPage(d);
    EXPECT_EQ(d.Text(home, "标签EX5"), "程序示例模版下载");
    std::size_t opened = 0;
    for (const TemplateButton& button : kTemplateButtons) {
        SCOPED_TRACE(button.name);
        EXPECT_EQ(d.Text(home, button.name), button.caption);
        d.ClearRequests();
        d.Click(home, button.name);
        const auto requests = d.RequestsFor(kTemplatePage);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].role, Role::Developer);
        EXPECT_EQ(requests[0].rawBody, "token=" + d.state().login.token + "&sl=" + button.code);
        // The opened counter grows by one per button, so each click must add exactly one address.
        ASSERT_EQ(d.OpenedAddresses().size(), ++opened);
        EXPECT_EQ(d.OpenedAddresses().back().rfind("https://", 0), 0u);
    }
}

TEST(HomeWindow, OnlyAnHttpAddressGivenWithStateOneIsOpened) {
    struct Case {
        const char* reply;
        bool opens;
    };
    const Case cases[] = {
        {"{\"state\":\"1\",\"data\":\"http://sdk.example/vb6.zip\"}", true},
        {"{\"state\":1,\"data\":\"HTTPS://sdk.example/vb6.zip\"}", true},
        {"{\"state\":\"0\",\"data\":\"http://sdk.example/vb6.zip\"}", false},
        {"{\"state\":\"1\",\"data\":\"file:///etc/passwd\"}", false},
        {"{\"state\":\"1\",\"data\":\"javascript:alert(1)\"}", false},
        {"{\"state\":\"1\",\"data\":\"\"}", false},
        {"{\"state\":\"1\",\"data\":\"http://\"}", false},
        {"-101", false},
        {"", false},
    };
    ConsoleDriver d;
    LogInConsole(d, Role::Developer);
    const kit::Handle home = CurrentPage(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Counts addresses before each click, so each case checks only its own effect. Each reply
        // is queued just before the click it answers.
        const std::size_t before = d.OpenedAddresses().size();
        d.QueueReply(Role::Developer, kTemplatePage, c.reply);
        d.Click(home, "按钮_首页信息_VB6模板");
        EXPECT_EQ(d.OpenedAddresses().size(), before + (c.opens ? 1 : 0));
        EXPECT_TRUE(d.Toasts().empty()) << "nothing is shown";
    }
}

TEST(HomeWindow, TheAgentHomePageHasNoExampleCodeButtons) {
    ConsoleDriver d;
    LogInConsole(d, Role::Agent);
    const kit::Handle home = CurrentPage(d);
    // Every button and the heading label must be absent from the agent's home page.
    for (const TemplateButton& button : kTemplateButtons)
        EXPECT_FALSE(d.HasControl(home, button.name)) << button.name;
    EXPECT_FALSE(d.HasControl(home, "标签EX5"));
}

}  // namespace
}  // namespace console_tests

namespace console_tests {
namespace {

// Calls the service's Handle directly, with no console between. An unknown token and the other
// role's token get -101, an unknown sl gets state 0 with empty data, and c# gets its zip address.
TEST(HomeStandIn, AnswersOnlyTokensItsRoleHandedOutAndUnknownTemplatesWithStateZero) {
    ConsoleDriver d;
    ASSERT_TRUE(d.standin().LogIn(Role::Developer));
    const std::string developerToken = "token=" + d.state().login.token;
    standin::Service& service = d.standin().service();
    EXPECT_EQ(service.Handle(Role::Developer, kDeveloperCountsPage, "token=0123456789abcdef0123456789abcdef"),
              "-101");
    EXPECT_EQ(service.Handle(Role::Agent, kAgentCountsPage, developerToken), "-101")
        << "a token of the other role";
    EXPECT_EQ(service.Handle(Role::Developer, kTemplatePage, developerToken + "&sl=cobol"),
              "{\"state\":\"0\",\"data\":\"\"}");
    EXPECT_EQ(service.Handle(Role::Developer, kTemplatePage, developerToken + "&sl=c#"),
              "{\"state\":\"1\",\"data\":\"https://download.veskar.example/sdk/csharp.zip\"}");
}

}  // namespace
}  // namespace console_tests
