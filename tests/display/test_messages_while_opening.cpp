// A window whose created handler tells the operator something (a dialog that says why it closes as
// it opens) is on the screen, drawn, with its message, while the message holds: looked at in the X
// server's own picture of the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "console/form_names.h"
#include "kit/qt/colours.h"
#include "screen_look.h"
#include "display_console.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/palette.h"
#include "users/user_pages.h"
#include "users/users_forms.h"

namespace display_tests {
namespace {

using core::Role;

constexpr int kMessageHoldMs = 1000;  // the pause that holds a toast at full strength
constexpr const char* kToastPanel = "分组框_提示";
constexpr const char* kToastText = "标签_提示";

// A dialog opened from a cell of a page's list whose load the service refuses.
struct RefusedOpening {
    const char* what;
    Role role;
    const char* group;  // the page's group and label in the navigation
    const char* page;
    const char* list;
    int row, column;    // the cell that opens the dialog
    std::string dialog;
    std::string loadPage;
    const char* reply;
    const char* message;
};

// What the screen showed while the dialog's message held.
struct Sighting {
    bool looked = false;
    double dialogDrawn = 0;  // share of the dialog's screen pixels that are its own drawing
    double panelShown = 0;   // share of the toast panel's screen pixels in the panel's colour
    std::string panelText;   // the message the panel held then
    QImage screen;           // the opener with the dialog over it
};

class MessagesWhileOpeningTest : public DisplayConsoleTest {
  protected:
    // Makes the gesture and looks at the screen once while a message of the dialog holds.
    Sighting Watch(const RefusedOpening& c, kit::Handle page) {
        Sighting s;
        clock_.afterPause = [&](int ms) {
            const kit::Handle dialog = d().WindowOfForm(c.dialog);
            QWidget* widget = dialog ? WindowWidget(dialog) : nullptr;
            if (ms != kMessageHoldMs || s.looked || !widget) return;
            s.looked = true;
            const QRect place = widget->geometry();
            s.dialogDrawn = Agreement(GrabScreen(place), widget->grab().toImage());
            const QRect panel = ScreenRectOf(dialog, kToastPanel).translated(-place.topLeft());
            s.panelShown = ShareOf(GrabScreen(place), panel, kit::qt::ToQColor(ui::palette::kToast));
            s.panelText = d().Text(dialog, kToastText);
            s.screen = GrabScreen(place.united(WindowWidget(page)->geometry()));
        };
        d().ClickCell(page, c.list, c.row, c.column);
        clock_.afterPause = nullptr;
        return s;
    }
};

TEST_F(MessagesWhileOpeningTest, ADialogThatClosesAsItOpensIsSeenWithItsMessage) {
    const RefusedOpening cases[] = {
        {"registration rules", Role::Developer, "软件", "软件列表", "超级列表框_软件列表", 1, 11,
         software::kRegistrationRulesDialog, std::string(software::kRegistrationRulesPages.load), "-101",
         "注册配置读取失败,请重试."},
        {"agent's user data", Role::Agent, "用户", "用户列表", "超级列表框_用户列表", 1, 10,
         console::TwinFormName(users::kUserDataDialog, Role::Agent),
         std::string(users::UserPagesOf(Role::Agent).loadData), "-104", "当前没有查看用户数据权限"},
    };
    for (const RefusedOpening& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(LogIn(c.role), 0);
        const kit::Handle page = OpenPage(c.group, c.page);
        ASSERT_NE(WindowWidget(page), nullptr);
        d().QueueReply(c.role, c.loadPage, c.reply);
        d().ClearToasts();

        const Sighting seen = Watch(c, page);
        const std::string grab = SaveGrab(seen.screen, std::string("opening-") + c.dialog);
        ASSERT_TRUE(seen.looked) << "no message held while the dialog was open";
        EXPECT_GT(seen.dialogDrawn, 0.98) << "the screen does not show the dialog: " << grab;
        EXPECT_GT(seen.panelShown, 0.5) << "the screen does not show the message panel: " << grab;
        EXPECT_EQ(seen.panelText, c.message);

        ASSERT_EQ(d().Toasts().size(), 1u);
        EXPECT_EQ(d().Toasts()[0].text, c.message);
        EXPECT_GE(d().Toasts()[0].heldMs, 1375) << "the message holds for its usual time";
        Settle();
        EXPECT_EQ(d().WindowOfForm(c.dialog), 0) << "the dialog closes after its message";
        EXPECT_EQ(d().desktop().active(), page);
    }
}

}  // namespace
}  // namespace display_tests
