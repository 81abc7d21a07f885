// The accordion navigation of both consoles, driven by clicks and the pointer.
#include <gtest/gtest.h>

#include "console_test_helpers.h"
#include "kit/control.h"

namespace console_tests {
namespace {

// Parameterised over Role and instantiated at the end of the file for both consoles.
class NavigationTest : public ::testing::TestWithParam<Role> {};

// Checks that the groups stand in one column: the first top is 15, and each next top is the
// previous top plus its height plus a gap of 5. With all groups collapsed at 45, the tops are 15,
// 65, 115.
void ExpectStack(ConsoleDriver& d, kit::Handle console, Role role) {
    int expectedTop = 15;
    for (const std::string& box : GroupBoxes(role)) {
        EXPECT_EQ(d.Ctl(console, box).top(), expectedTop) << box;
        expectedTop += d.Ctl(console, box).height() + 5;
    }
}

TEST_P(NavigationTest, AfterLoginHomeIsSelectedAndTheOthersAreCollapsedFiveApart) {
    const Role role = GetParam();
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, role);
    const std::vector<std::string> boxes = GroupBoxes(role);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Collapsed groups stand 50 apart, 45 of height plus the gap of 5, starting at 15.
        EXPECT_EQ(d.Ctl(console, boxes[i]).top(), 15 + 50 * static_cast<int>(i)) << boxes[i];
        EXPECT_EQ(d.Ctl(console, boxes[i]).height(), 45) << boxes[i];
        // Only the first group, home, shows "-" after login.
        EXPECT_EQ(d.Text(console, StateLabelOf(boxes[i])), i == 0 ? "-" : "+") << boxes[i];
        // Home is left out of the colour check; every other group has kGroupColour.
        if (i > 0) {
            EXPECT_EQ(d.Ctl(console, boxes[i]).colour(), kGroupColour) << boxes[i];
        }
    }
    for (const std::string& label : PageLabels(role))
        EXPECT_EQ(d.Ctl(console, "标签_" + label).textColour(), kLabelColour) << label;

    // The home page opens at login as the current page and as a child window of the console.
    const kit::Handle home = d.WindowOfForm(console::HomeFormName(role));
    ASSERT_NE(home, 0);
    EXPECT_EQ(CurrentPage(d), home);
    EXPECT_EQ(d.Win(home).parent(), console);
    EXPECT_EQ(d.Text(console, "标签_账户信息_用户昵称"),
              role == Role::Developer ? "演示开发者" : "演示代理商");
    EXPECT_EQ(d.Text(console, "标签_LOGO文字"), d.state().settings.footText);
    // Both roles' consoles carry this same title.
    EXPECT_EQ(d.Win(console).title(), "Veskar网络验证开发者");
}

TEST_P(NavigationTest, GroupsAndPageLabelsStandAsTheNavigationTableGivesThem) {
    const Role role = GetParam();
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, role);
    // The agent's table has no 接口管理 group, so it has six groups to the developer's seven.
    const std::vector<std::string> captions =
        role == Role::Developer ? std::vector<std::string>{"首页信息", "财务管理", "软件管理", "接口管理",
                                                           "代理管理", "用户管理", "卡密管理"}
                                : std::vector<std::string>{"首页信息", "财务管理", "软件管理",
                                                           "代理管理", "用户管理", "卡密管理"};
    const std::vector<std::string> boxes = GroupBoxes(role);
    ASSERT_EQ(boxes.size(), captions.size());
    int labelsSeen = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Every group box sits inside 分组框EX1, at the same left and width.
        EXPECT_EQ(d.Ctl(console, boxes[i]).parent(), "分组框EX1");
        EXPECT_EQ(d.Ctl(console, boxes[i]).left(), 10);
        EXPECT_EQ(d.Ctl(console, boxes[i]).width(), 190);
        EXPECT_EQ(d.Text(console, NameLabelOf(boxes[i])), captions[i]);
        EXPECT_EQ(d.Ctl(console, NameLabelOf(boxes[i])).rect(), (kit::Rect{30, 12, 135, 24}));
        EXPECT_EQ(d.Ctl(console, StateLabelOf(boxes[i])).rect(), (kit::Rect{170, 14, 16, 16}));
        int k = 0;
        // Page labels are the group's controls at 45 or lower; the caption at 12 and the state
        // label at 14 fall above and are skipped.
        for (const kit::Control& c : d.Win(console).controls()) {
            if (c.parent() != boxes[i] || c.top() < 45) continue;
            EXPECT_EQ(c.name(), "标签_" + c.text());
            // k counts in the order controls() returns them, so the labels must come in that
            // order, 30 apart from 45: 45, 75, 105 and so on.
            EXPECT_EQ(c.rect(), (kit::Rect{30, 45 + 30 * k, 135, 24})) << c.name();
            ++k;
        }
        labelsSeen += k;
    }
    // The developer has 17 page labels across all groups, the agent 13.
    EXPECT_EQ(labelsSeen, role == Role::Developer ? 17 : 13);
}

struct Expansion {
    Role role;
    const char* box;
    int height;
};

TEST(NavigationExpansion, EachGroupExpandsToItsHeightAndCollapsesAgain) {
    // The heights fit 45 plus 29 for each page label the group holds: 74 for one label, 103 for
    // two, 132 for three, 161 for four.
    const Expansion cases[] = {
        {Role::Developer, "分组框_财务", 103}, {Role::Developer, "分组框_软件", 161},
        {Role::Developer, "分组框_接口", 103}, {Role::Developer, "分组框_代理", 132},
        {Role::Developer, "分组框_用户", 161}, {Role::Developer, "分组框_卡密", 103},
        {Role::Agent, "分组框_财务", 103},     {Role::Agent, "分组框_软件", 132},
        {Role::Agent, "分组框_代理", 132},     {Role::Agent, "分组框_用户", 161},
        {Role::Agent, "分组框_卡密", 74},
    };
    for (Role role : {Role::Developer, Role::Agent}) {
        // Each role gets a fresh driver and login.
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        const kit::Handle home = CurrentPage(d);
        // Each case expands and then collapses its group on the same console, so the next case
        // starts with every group collapsed; only the first case starts with home expanded from
        // login.
        for (const Expansion& c : cases) {
            if (c.role != role) continue;
            SCOPED_TRACE(std::string(RoleName(role)) + " " + c.box);
            d.Click(console, c.box);
            EXPECT_EQ(d.Ctl(console, c.box).height(), c.height);
            for (const std::string& box : GroupBoxes(role)) {
                if (box == c.box) continue;
                EXPECT_EQ(d.Ctl(console, box).height(), 45) << box;
                EXPECT_EQ(d.Text(console, StateLabelOf(box)), "+") << box;
            }
            EXPECT_EQ(d.Text(console, StateLabelOf(c.box)), "-");
            ExpectStack(d, console, role);

            // A second click on the expanded group collapses it, so every group is back at 45.
            d.Click(console, c.box);
            for (const std::string& box : GroupBoxes(role)) {
                EXPECT_EQ(d.Ctl(console, box).height(), 45) << box;
                EXPECT_EQ(d.Text(console, StateLabelOf(box)), "+") << box;
            }
            ExpectStack(d, console, role);
            EXPECT_EQ(CurrentPage(d), home) << "collapsing leaves the home page open";
            EXPECT_TRUE(d.IsOpen(home));
        }
    }
}

TEST(NavigationExpansion, ExpandingUsersPushesCardKeysBelowItsBottom) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    d.Click(console, "分组框_用户");
    // Users is the developer's sixth group: 15 + 50 × 5 = 265. Card keys then moves to 265 + 161 +
    // 5 = 431.
    EXPECT_EQ(d.Ctl(console, "分组框_用户").top(), 265);
    EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 161);
    EXPECT_EQ(d.Ctl(console, "分组框_卡密").top(), 265 + 161 + 5);
}

TEST(NavigationExpansion, ExpandingAnotherGroupCollapsesTheFirstAndResetsItsLook) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    // Software is hovered, expanded and left before users is expanded.
    d.Hover(console, "分组框_软件");
    d.Click(console, "分组框_软件");
    d.Leave(console, "分组框_软件");
    d.Hover(console, "分组框_用户");
    d.Click(console, "分组框_用户");
    EXPECT_EQ(d.Ctl(console, "分组框_软件").height(), 45);
    EXPECT_EQ(d.Text(console, "标签_软件_状态"), "+");
    // Software was left while expanded and so kept its hover look; expanding users collapsed it
    // and reset both box and caption colours.
    EXPECT_EQ(d.Ctl(console, "分组框_软件").colour(), kGroupColour);
    EXPECT_EQ(d.Ctl(console, "标签_软件").textColour(), kTitleColour);
    EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 161);
    EXPECT_EQ(d.Ctl(console, "分组框_用户").colour(), kGroupHoverColour)
        << "the clicked group keeps its hover look";
    // Home, expanded at login, is collapsed and shows its plain colour.
    EXPECT_EQ(d.Text(console, "标签_首页_状态"), "+");
    EXPECT_EQ(d.Ctl(console, "分组框_首页").colour(), kGroupColour);
}

TEST(NavigationExpansion, AClickOnAGroupsCaptionStateOrIconActsAsAClickOnTheGroup) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);
    // The caption label expands users, the state label collapses it, and the icon expands it
    // again.
    d.Click(console, "标签_用户");
    EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 161);
    d.Click(console, "标签_用户_状态");
    EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 45);
    d.Click(console, "图片框_用户");
    EXPECT_EQ(d.Text(console, "标签_用户_状态"), "-");
    // Opening a page from the users group leaves that group expanded.
    ClickPageLabel(d, console, "用户列表");
    // Clicking home's caption expands home, collapses users and shows the home form as the current
    // page.
    d.Click(console, "标签_首页");
    EXPECT_EQ(d.Text(console, "标签_首页_状态"), "-");
    EXPECT_EQ(d.Ctl(console, "分组框_用户").height(), 45);
    EXPECT_EQ(d.Win(CurrentPage(d)).form().name(), console::HomeFormName(Role::Developer));
}

// Opening and closing groups only rearranges the column: the page on show stays, and so does the
// highlight of the page label last clicked, even when its group is collapsed.
TEST(NavigationExpansion, TogglingGroupsKeepsThePageOnShowAndTheHighlightedLabel) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        ClickPageLabel(d, console, "在线列表");
        const kit::Handle page = CurrentPage(d);
        // Card keys is clicked twice, expanded and then collapsed again.
        for (const char* box : {"分组框_用户", "分组框_财务", "分组框_卡密", "分组框_卡密"})
            d.Click(console, box);
        EXPECT_EQ(CurrentPage(d), page);
        // The console holds that page as its only child window.
        EXPECT_EQ(ChildrenOf(d, console), std::vector<kit::Handle>{page});
        for (const std::string& label : PageLabels(role))
            EXPECT_EQ(d.Ctl(console, "标签_" + label).textColour(),
                      label == "在线列表" ? kLabelSelectedColour : kLabelColour)
                << label;
        // Home, the first group, was collapsed by the first group click and stays so.
        EXPECT_EQ(d.Text(console, StateLabelOf(GroupBoxes(role).front())), "+");
    }
}

TEST(NavigationExpansion, ExpandedHeightFollowsThePageLabelsTheGroupHoldsAtRunTime) {
    ConsoleDriver d;
    const std::string name = console::ConsoleFormName(Role::Agent);
    // A copy of the agent console form is re-registered before login, so the console is built from
    // the grown form.
    kit::Form grown = *d.forms().Find(name);
    // The added label takes the second slot under card keys, 45 + 30 = 75.
    grown.Add(kit::Label("标签_测试页", {30, 75, 135, 24}, "测试页").In("分组框_卡密"));
    d.forms().Add(std::move(grown));
    const kit::Handle console = LogInConsole(d, Role::Agent);
    d.Click(console, "分组框_卡密");
    // One more label adds 29, taking card keys from 74 to 103.
    EXPECT_EQ(d.Ctl(console, "分组框_卡密").height(), 74 + 29);
}

TEST(NavigationHover, CollapsedGroupsGetTheirLookBackExpandedOnesKeepTheHighlight) {
    ConsoleDriver d;
    const kit::Handle console = LogInConsole(d, Role::Developer);

    d.Hover(console, "分组框_财务");
    EXPECT_EQ(d.Ctl(console, "分组框_财务").colour(), kGroupHoverColour);
    EXPECT_EQ(d.Ctl(console, "标签_财务").textColour(), kTitleHoverColour);
    d.Leave(console, "分组框_财务");
    EXPECT_EQ(d.Ctl(console, "分组框_财务").colour(), kGroupColour);
    EXPECT_EQ(d.Ctl(console, "标签_财务").textColour(), kTitleColour);

    d.Hover(console, "分组框_软件");
    // Software is expanded while hovered, so leaving it afterwards keeps the highlight.
    d.Click(console, "分组框_软件");
    d.Leave(console, "分组框_软件");
    EXPECT_EQ(d.Ctl(console, "分组框_软件").colour(), kGroupHoverColour);
    EXPECT_EQ(d.Ctl(console, "标签_软件").textColour(), kTitleHoverColour);

    // The selected home group keeps its highlight too.
    d.Click(console, "分组框_首页");
    // Software is expanded at this point, so the click before this line expanded home again.
    d.Hover(console, "分组框_首页");
    d.Leave(console, "分组框_首页");
    EXPECT_EQ(d.Ctl(console, "分组框_首页").colour(), kGroupHoverColour);
    EXPECT_EQ(d.Ctl(console, "标签_首页").textColour(), kTitleHoverColour);
}

TEST(NavigationHover, CollapsingAgentsDropsItsCaptionHighlightAtOnceOtherGroupsWaitForTheLeave) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver d;
        const kit::Handle console = LogInConsole(d, role);
        for (const char* box : {"分组框_代理", "分组框_软件"}) {
            const std::string title = NameLabelOf(box);
            // Each box is hovered, expanded and collapsed before the checks below.
            d.Hover(console, box);
            d.Click(console, box);
            d.Click(console, box);
            const bool agents = std::string(box) == "分组框_代理";
            // Right after collapsing, the agents caption is back to kTitleColour, while software's
            // caption keeps kTitleHoverColour; both boxes keep the hover colour until the leave.
            EXPECT_EQ(d.Ctl(console, title).textColour(), agents ? kTitleColour : kTitleHoverColour) << box;
            EXPECT_EQ(d.Ctl(console, box).colour(), kGroupHoverColour) << box;
            d.Leave(console, box);
            // The leave resets both box and caption for either group.
            EXPECT_EQ(d.Ctl(console, box).colour(), kGroupColour) << box;
            EXPECT_EQ(d.Ctl(console, title).textColour(), kTitleColour) << box;
        }
    }
}

// Test instances are named by RoleName of their role.
INSTANTIATE_TEST_SUITE_P(BothConsoles, NavigationTest, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

}  // namespace
}  // namespace console_tests
