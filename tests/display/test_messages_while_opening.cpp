// A window whose created handler tells the operator something (a dialog that says why it closes as
// it opens, after a click of the real mouse on its cell) is on the screen, drawn, with its message,
// while the message holds: looked at in the X server's own picture of the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QTableWidget>
#include <string>

#include <vector>

#include "cards/cards_forms.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "kit/qt/colours.h"
#include "kit/qt/control_peer.h"
#include "real_pointer.h"
#include "display_console.h"
#include "screen_look.h"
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
    int column;  // the cell of row 1 that opens the dialog
    std::string dialog;
    std::string loadPage;
    const char* reply;
    const char* message;
};

// A page, reached from the navigation, with the dialogs it opens.
struct PageOfDialogs {
    Role role;
    const char* group;  // the page's group and label in the navigation
    const char* page;
    const char* list;
    std::vector<RefusedOpening> openings;
};

// What the screen showed while the dialog's message held.
struct Sighting {
    bool looked = false;
    double dialogDrawn = 0;  // share of the dialog's screen pixels that are its own drawing
    double panelShown = 0;   // share of the toast panel's screen pixels in the panel's colour
    std::string panelText;   // the message the panel held then
    bool clickedSave = false;  // the real mouse clicked the dialog's "编辑" then
    QImage screen;           // the opener with the dialog over it
};

std::string Twin(const char* base, Role role) {
    return console::TwinFormName(base, role);
}

// Every window that tells something while it is being created: the dialogs that load their record
// as they open and close with a message when none comes.
std::vector<PageOfDialogs> DialogsThatCloseAsTheyOpen() {
    using software::kAnnouncementPages;
    using software::kBindingRulesPages;
    using software::kCoreDataPages;
    using software::kRegistrationRulesPages;
    using software::kSoftwareRecordPages;
    const auto userData = [](Role role, const char* reply, const char* message) {
        return RefusedOpening{10, Twin(users::kUserDataDialog, role), std::string(users::UserPagesOf(role).loadData),
                              reply, message};
    };
    const auto codeData = [](Role role, const char* reply, const char* message) {
        return RefusedOpening{11, Twin(cards::kSingleCodeDataDialog, role),
                              std::string(cards::SingleCodePagesOf(role).loadData), reply, message};
    };
    return {
        {Role::Developer, "软件", "软件列表", "超级列表框_软件列表",
         {{7, software::kSoftwareEditDialog, std::string(kSoftwareRecordPages.load), "", "程序信息读取失败,请重试."},
          {9, software::kSoftwareAnnouncementDialog, std::string(kAnnouncementPages.load), "-101",
           "程序公告读取失败,请重试."},
          {10, software::kCoreDataDialog, std::string(kCoreDataPages.load), "-102", "核心数据读取失败,请重试."},
          {11, software::kRegistrationRulesDialog, std::string(kRegistrationRulesPages.load), "-101",
           "注册配置读取失败,请重试."},
          {12, software::kBindingRulesDialog, std::string(kBindingRulesPages.load), "[1]",
           "绑机配置读取失败,请重试."}}},
        {Role::Developer, "用户", "用户列表", "超级列表框_用户列表",
         {userData(Role::Developer, "-101", "用户数据读取失败,请重试.")}},
        {Role::Developer, "用户", "单码列表", "超级列表框_单码列表",
         {codeData(Role::Developer, "-104", "单码数据读取失败,请重试.")}},
        {Role::Agent, "用户", "用户列表", "超级列表框_用户列表",
         {userData(Role::Agent, "-104", "当前没有查看用户数据权限"),
          userData(Role::Agent, "not json", "用户数据读取失败,请重试.")}},
        {Role::Agent, "用户", "单码列表", "超级列表框_单码列表",
         {codeData(Role::Agent, "-104", "当前没有查看用户数据权限")}},
    };
}

class MessagesWhileOpeningTest : public DisplayConsoleTest {
  protected:
    // Clicks the cell and looks at the screen once while a message of the dialog holds.
    Sighting Watch(const PageOfDialogs& p, const RefusedOpening& c, kit::Handle page) {
        Sighting s;
        clock_.afterPause = [&](int ms) {
            const kit::Handle dialog = d().WindowOfForm(c.dialog);
            QWidget* widget = dialog ? WindowWidget(dialog) : nullptr;
            if (ms != kMessageHoldMs || s.looked || !widget) return;
            s.looked = true;
            const QRect place = widget->geometry();
            const QImage screen = GrabScreen(place);
            s.dialogDrawn = Agreement(screen, widget->grab().toImage());
            const QRect panel = ScreenRectOf(dialog, kToastPanel).translated(-place.topLeft());
            s.panelShown = ShareOf(screen, panel, kit::qt::ToQColor(ui::palette::kToast));
            s.panelText = d().Text(dialog, kToastText);
            s.screen = GrabScreen(place.united(WindowWidget(page)->geometry()));
            // The operator clicks the dialog's "编辑" while the message shows.
            if (QWidget* save = SaveButtonOf(dialog)) {
                s.clickedSave = MovePointerTo(save->mapToGlobal(save->rect().center())) && PressButton() &&
                                ReleaseButton();
            }
        };
        ClickCell(page, p.list, 1, c.column);
        clock_.afterPause = nullptr;
        return s;
    }
    // The widget of the dialog's button "编辑", which saves the record.
    QWidget* SaveButtonOf(kit::Handle dialog) {
        for (const kit::Control& control : d().Win(dialog).controls()) {
            const bool button = control.kind() == kit::ControlKind::Button ||
                                control.kind() == kit::ControlKind::SuperButton;
            kit::qt::ControlPeer* peer = button && control.text() == "编辑" ? presentation().Peer(dialog, control.name())
                                                                          : nullptr;
            if (peer && peer->widget()) return peer->widget();
        }
        return nullptr;
    }
    // A click of the real mouse on a cell of a list (row and column from 1).
    void ClickCell(kit::Handle page, const std::string& list, int row, int column) {
        kit::qt::ControlPeer* peer = presentation().Peer(page, list);
        auto* table = peer ? qobject_cast<QTableWidget*>(peer->widget()) : nullptr;
        ASSERT_NE(table, nullptr) << list;
        const QRect cell = table->visualRect(table->model()->index(row - 1, column - 1));
        ASSERT_TRUE(MovePointerTo(table->viewport()->mapToGlobal(cell.center()))) << "xdotool did not run";
        Settle(50);
        ASSERT_TRUE(PressButton());
        ASSERT_TRUE(ReleaseButton());
        SettleUntil([this] { return !d().Toasts().empty(); });
    }
};

TEST_F(MessagesWhileOpeningTest, ADialogThatClosesAsItOpensIsSeenWithItsMessage) {
    for (const PageOfDialogs& p : DialogsThatCloseAsTheyOpen()) {
        SCOPED_TRACE(std::string(p.page) + (p.role == Role::Developer ? ", developer" : ", agent"));
        if (!console_ || d().Win(console_).form().name() != console::ConsoleFormName(p.role)) {
            ASSERT_NE(LogIn(p.role), 0);
        }
        const kit::Handle page = OpenPage(p.group, p.page);
        ASSERT_NE(WindowWidget(page), nullptr);
        for (const RefusedOpening& c : p.openings) {
            SCOPED_TRACE(c.dialog + " on " + c.reply);
            d().QueueReply(p.role, c.loadPage, c.reply);
            d().ClearToasts();
            d().ClearRequests();

            const Sighting seen = Watch(p, c, page);
            const std::string grab = SaveGrab(seen.screen, "opening-" + c.dialog + "-" + std::to_string(c.column));
            RecordProperty(c.dialog + " drawn", std::to_string(seen.dialogDrawn));
            RecordProperty(c.dialog + " panel", std::to_string(seen.panelShown));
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
            EXPECT_TRUE(seen.clickedSave) << "no click on the dialog's 编辑 was made";
            EXPECT_EQ(d().PagesRequested(), std::vector<std::string>{c.loadPage})
                << "a click on 编辑 while the message shows sends nothing";
        }
    }
}

}  // namespace
}  // namespace display_tests
