// The account popup under the nickname, and the announcements under the bell, as the operator
// uses them against the stand-in.
#include <gtest/gtest.h>

#include "console/account_forms.h"
#include "console_test_helpers.h"
#include "standin/demo_data.h"

namespace console_tests {
namespace {

// The nickname label on the console. Clicking it is how every test here opens the account popup.
constexpr const char* kNickname = "标签_账户信息_用户昵称";

// Fixture for tests that work on one console and its popup. OpenPopup must run first, because Text
// reads from popup_ and popup_ starts at 0.
class AccountPopup : public ::testing::Test {
  protected:
    // Logs in with the role, clicks the nickname, then finds the popup through the role's form
    // name from TwinFormName. It stores role_, console_ and popup_ for later steps and returns the
    // popup, which the tests treat as absent when it is 0.
    kit::Handle OpenPopup(Role role) {
        role_ = role;
        console_ = LogInConsole(d, role);
        d.Click(console_, kNickname);
        popup_ = d.WindowOfForm(console::TwinFormName("AccountPopup", role));
        return popup_;
    }
    // Reads from popup_ as it stands. After a test destroys and reopens the popup, it must store
    // the new handle in popup_ first, or this reads the old window.
    std::string Text(const char* control) { return d.Text(popup_, control); }

    ConsoleDriver d;
    Role role_ = Role::Developer;
    kit::Handle console_ = 0;
    kit::Handle popup_ = 0;
};

// Each role gets its own fresh driver so the two logins share nothing. The popup must sit 1065
// right and 63 below the console's corner: a console at x=100 puts it at x=1165.
TEST_F(AccountPopup, ShowsTheAccountUnderTheNicknameAndClosesWhenItLosesTheFocus) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver fresh;
        kit::Handle console = LogInConsole(fresh, role);
        fresh.Click(console, kNickname);
        const kit::Handle popup = fresh.WindowOfForm(console::TwinFormName("AccountPopup", role));
        ASSERT_NE(popup, 0);
        EXPECT_EQ(fresh.Win(popup).title(), "用户信息");
        EXPECT_EQ(fresh.state().currentPopup, popup);
        EXPECT_EQ(fresh.desktop().active(), popup);
        EXPECT_EQ(fresh.Win(popup).rect().x, fresh.Win(console).rect().x + 1065);
        EXPECT_EQ(fresh.Win(popup).rect().y, fresh.Win(console).rect().y + 63);
        const bool developer = role == Role::Developer;
        EXPECT_EQ(fresh.Text(popup, "标签_昵称"),
                  developer ? standin::kDemoDeveloperName : standin::kDemoAgentName);
        // The balances come from the demo data for each role and are compared as formatted text
        // with two decimals.
        EXPECT_EQ(fresh.Text(popup, "标签_余额"), developer ? "1288.50" : "326.00");
        // The merchant button and the level row appear on the developer's popup and not the
        // agent's, so HasControl must equal the developer flag.
        EXPECT_EQ(fresh.HasControl(popup, "超级按钮_开通商户"), developer);
        EXPECT_EQ(fresh.HasControl(popup, "标签_用户信息"), developer);

        fresh.Click(console, "标签_最小化");  // any click elsewhere
        // The click on another console control takes the focus from the popup, which the test
        // expects to destroy it.
        EXPECT_FALSE(fresh.IsOpen(popup));
    }
}

// Hovering the level row swaps its caption and value to the expiry, and leaving swaps them back.
TEST_F(AccountPopup, TheLevelRowShowsTheExpiryOnlyWhileThePointerIsOverItAndOnlyForAMerchant) {
    OpenPopup(Role::Developer);
    EXPECT_EQ(Text("标签_用户提示"), "用户等级");
    EXPECT_EQ(Text("标签_用户信息"), "三级商户");
    d.Hover(popup_, "超级按钮_商户等级");
    EXPECT_EQ(Text("标签_用户提示"), "过期时间:");
    EXPECT_EQ(Text("标签_用户信息"), "2027-06-30 23:59:59");
    d.Leave(popup_, "超级按钮_商户等级");
    EXPECT_EQ(Text("标签_用户提示"), "用户等级");
    EXPECT_EQ(Text("标签_用户信息"), "三级商户");

    // An ordinary account (and a code outside 0..7) never shows an expiry.
    for (const char* code : {"0", "9", ""}) {
        SCOPED_TRACE(code);
        // The old popup is destroyed so the next nickname click builds a new one from the queued
        // reply instead of finding the existing window.
        d.desktop().Destroy(popup_);
        // The queued body answers the next request to that page. It carries a merchant code of 0,
        // 9 or empty and a non-numeric balance "x", which the test expects to show as 0.00.
        d.QueueReply(Role::Developer, "wthy4jy3cyr4gwbf",
                     std::string("{\"昵称\":\"a\",\"余额\":\"x\",\"商户\":\"") + code +
                         "\",\"过期时间\":\"2019-01-05 08:00:00\"}");
        d.Click(console_, kNickname);
        popup_ = d.WindowOfForm("AccountPopup.developer");
        EXPECT_EQ(Text("标签_用户信息"), "普通用户");
        EXPECT_EQ(Text("标签_余额"), "0.00");
        d.Hover(popup_, "超级按钮_商户等级");
        EXPECT_EQ(Text("标签_用户信息"), "普通用户");
    }
    // After the loop the state still holds the last reply's expiry, so the expiry is stored even
    // when the code hides it.
    EXPECT_EQ(d.state().merchantExpiry, "2019-01-05 08:00:00");
}

TEST_F(AccountPopup, ALoadThatIsNoJsonClosesItAndABareCodeShowsEmptyValues) {
    OpenPopup(Role::Developer);
    // Keeps the level loaded from the demo data, to check that a failed load leaves it unchanged.
    const std::string level = d.state().merchantLevel;
    d.desktop().Destroy(popup_);
    // An HTML body is not JSON, and the test expects no popup window at all for it.
    d.QueueReply(Role::Developer, "wthy4jy3cyr4gwbf", "<html>error</html>");
    d.Click(console_, kNickname);
    EXPECT_EQ(d.CountOfForm("AccountPopup.developer"), 0);
    EXPECT_EQ(d.state().merchantLevel, level) << "a failed load leaves the slots";

    // A bare code, unlike the HTML body, still opens the popup, but with an empty nickname, a 0.00
    // balance and a cleared level.
    d.QueueReply(Role::Developer, "wthy4jy3cyr4gwbf", "-101");
    d.Click(console_, kNickname);
    popup_ = d.WindowOfForm("AccountPopup.developer");
    ASSERT_NE(popup_, 0);
    EXPECT_EQ(Text("标签_昵称"), "");
    EXPECT_EQ(Text("标签_余额"), "0.00");
    EXPECT_EQ(d.state().merchantLevel, "");
    EXPECT_TRUE(d.IsOpen(console_)) << "the popup does not end the login";
}

TEST_F(AccountPopup, EachEntryOpensItsDialogOnTheConsoleAndClosesThePopup) {
    // Pairs a role and the control clicked on its popup with the dialog form that must then open.
    struct Case {
        Role role;
        const char* button;
        std::string form;
    };
    const Case cases[] = {
        {Role::Developer, "超级按钮_个人信息", "ProfileDialog.developer"},
        {Role::Agent, "超级按钮_个人信息", "ProfileDialog.agent"},
        {Role::Developer, "超级按钮_修改密码", "PasswordChangeDialog.developer"},
        {Role::Agent, "标签_用户提示4", "PasswordChangeDialog.agent"},  // the row's caption too
        {Role::Developer, "按钮_账户信息_余额充值", "WalletTopUpDialog.developer"},
        {Role::Agent, "按钮_账户信息_余额充值", "WalletTopUpDialog.agent"},
        {Role::Developer, "超级按钮_开通商户", "MerchantLevelDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ConsoleDriver fresh;
        fresh.forms().Add(kit::Form(c.form, "", 300, 200));  // whether built yet or not
        const kit::Handle console = LogInConsole(fresh, c.role);
        fresh.Click(console, kNickname);
        const kit::Handle popup = fresh.WindowOfForm(console::TwinFormName("AccountPopup", c.role));
        fresh.Click(popup, c.button);
        EXPECT_FALSE(fresh.IsOpen(popup));
        const kit::Handle dialog = fresh.WindowOfForm(c.form);
        ASSERT_NE(dialog, 0);
        // The dialog's parent is the console, not the popup, which is already closed.
        EXPECT_EQ(fresh.Win(dialog).parent(), console);
        if (c.form == "MerchantLevelDialog") {
            // The merchant dialog gets the developer's demo level 3 and expiry through handOver,
            // as one JSON object.
            EXPECT_EQ(fresh.state().handOver, "{\"商户\":\"3\",\"过期时间\":\"2027-06-30 23:59:59\"}");
        }
    }
}

TEST_F(AccountPopup, LogOutEndsTheConsoleAndShowsTheLoginWindowWithoutARequest) {
    OpenPopup(Role::Agent);
    // The request log is cleared after the popup opens, so the empty check at the end covers the
    // logout alone. Drain then runs the queued work before the checks.
    d.ClearRequests();
    d.Click(popup_, "超级按钮_退出登录");
    d.Drain();
    EXPECT_FALSE(d.IsOpen(console_));
    EXPECT_FALSE(d.IsOpen(popup_));
    EXPECT_TRUE(d.Win(d.loginWindow()).visible());
    EXPECT_TRUE(d.Requests().empty());
}

// --- announcements ---

class Announcements : public ::testing::Test {
  protected:
    // Opens the list by pressing the bell picture box, not clicking it, and stores console_ and
    // popup_.
    kit::Handle OpenList(Role role) {
        console_ = LogInConsole(d, role);
        d.Press(console_, "图片框_Veskar公告");
        popup_ = d.WindowOfForm(console::TwinFormName("AnnouncementListPopup", role));
        return popup_;
    }
    ConsoleDriver d;
    kit::Handle console_ = 0;
    kit::Handle popup_ = 0;
};

TEST_F(Announcements, TheListShowsTitlesInTheirColoursUnderTheBell) {
    for (Role role : {Role::Developer, Role::Agent}) {
        SCOPED_TRACE(RoleName(role));
        ConsoleDriver fresh;
        const kit::Handle console = LogInConsole(fresh, role);
        fresh.Press(console, "图片框_Veskar公告");
        const kit::Handle popup = fresh.WindowOfForm(console::TwinFormName("AnnouncementListPopup", role));
        ASSERT_NE(popup, 0);
        // The list sits 1100 right of the console's left edge. The first row's title cell must
        // have colour value 255, and column 3 of the five is hidden at width 0.
        EXPECT_EQ(fresh.Win(popup).rect().x, fresh.Win(console).rect().x + 1100);
        EXPECT_EQ(fresh.state().currentPopup, popup);
        const kit::Control& list = fresh.Ctl(popup, "超级列表框_公告");
        ASSERT_GE(list.rowCount(), 2);
        EXPECT_EQ(list.CellColour(1, 1), 255u);
        EXPECT_EQ(list.columns().size(), 5u);
        EXPECT_EQ(list.columns()[3].width, 0);
        // Exactly one list request goes to the role's own page.
        EXPECT_EQ(fresh.RequestsFor(role == Role::Developer ? "two4zcgr934gyglb" : "py287j4e4pbe9w6y").size(),
                  1u);
    }
}

TEST_F(Announcements, ATextAnnouncementOpensTheViewerDecodedAndAWebOneTheBrowser) {
    OpenList(Role::Developer);
    // Row 1's title cell in the demo list is a text announcement. Clicking it closes the list and
    // opens the viewer on the console, showing the title, time and decoded body.
    d.ClickCell(popup_, "超级列表框_公告", 1, 1);
    EXPECT_FALSE(d.IsOpen(popup_));
    const kit::Handle viewer = d.WindowOfForm(console::kAnnouncementViewDialog);
    ASSERT_NE(viewer, 0);
    EXPECT_EQ(d.Win(viewer).parent(), console_);
    EXPECT_EQ(d.Text(viewer, "标签_公告标题"), "平台升级维护通知");
    EXPECT_EQ(d.Text(viewer, "标签_发布时间"), "2026-12-10 09:30:00");
    EXPECT_EQ(d.Text(viewer, "编辑框_公告内容"),
              "本周六凌晨2:00-4:00进行系统升级维护,届时验证服务可能短暂不可用。");
    d.Click(console_, "标签_最小化");
    EXPECT_TRUE(d.IsOpen(viewer)) << "the viewer does not close on focus loss";
    d.Click(viewer, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(viewer));

    // The first click closed the list, so the bell is pressed again and popup_ is refreshed before
    // row 2, a web announcement, sends its address to the browser.
    d.Press(console_, "图片框_Veskar公告");
    popup_ = d.WindowOfForm("AnnouncementListPopup.developer");
    d.ClickCell(popup_, "超级列表框_公告", 2, 1);
    EXPECT_EQ(d.OpenedAddresses(), std::vector<std::string>{"http://www.veskar.example/docs/"});
    EXPECT_FALSE(d.IsOpen(popup_));
}

TEST_F(Announcements, OtherTypesAndAddressesThatAreNoWebAddressesOpenNothing) {
    // Rows split on </h> and fields on </f>. The first two rows have five fields each and the last
    // has three, which the test expects dropped. Row 2's address is percent-encoded.
    d.QueueReply(Role::Developer, "two4zcgr934gyglb",
                 "其它</f>0</f>2</f>%41</f>t</h>本地</f>0</f>1</f>" +
                     std::string("%66%69%6C%65%3A%2F%2F%2F%65%74%63") + "</f>t</h>短</f>0</f>1");
    OpenList(Role::Developer);
    EXPECT_EQ(d.Ctl(popup_, "超级列表框_公告").rowCount(), 2)
        << "a row of fewer than five fields is left out";
    d.ClickCell(popup_, "超级列表框_公告", 1, 1);
    EXPECT_TRUE(d.IsOpen(popup_)) << "type 2 does nothing";
    d.ClickCell(popup_, "超级列表框_公告", 1, 2);
    EXPECT_TRUE(d.IsOpen(popup_)) << "only the title column acts";
    d.ClickCell(popup_, "超级列表框_公告", 2, 1);  // "file:///etc"
    EXPECT_TRUE(d.OpenedAddresses().empty());
}

TEST_F(Announcements, AViewerWithoutAnObjectInTheHandOverClosesAtOnce) {
    LogInConsole(d, Role::Developer);
    // An empty handOver, a bare code and a JSON array are all not objects, so the viewer closes
    // during Open, and the returned handle is already closed.
    for (const char* text : {"", "-101", "[1]"}) {
        d.state().handOver = text;
        EXPECT_FALSE(d.IsOpen(d.Open(console::kAnnouncementViewDialog))) << text;
    }
}

}  // namespace
}  // namespace console_tests
