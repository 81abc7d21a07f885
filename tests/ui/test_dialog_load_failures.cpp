// Every dialog that loads a record and saves it back, opened from its page as an operator does:
// a load that gives no record (a bare code, an empty or foreign reply, a service that does not
// answer) says why in the dialog's own words and closes it, so that no save can carry the form's
// defaults over the stored record.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/cards_forms.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "support/console_driver.h"
#include "users/user_pages.h"
#include "users/users_forms.h"

namespace {

using core::Role;

struct RecordDialog {
    Role role;
    const char* label;  // the navigation label of the page that opens it, in the group `group`
    const char* group;
    const char* list;
    int column;  // its action cell on the list's first row
    std::string form;
    std::string_view loadPage;
    std::string_view savePage;
    bool replyIsText;  // any reply but a failure code is the record (an announcement, core data)
    const char* message;
};

constexpr const char* kSoftwareList = "超级列表框_软件列表";
constexpr const char* kCodeList = "超级列表框_单码列表";
constexpr const char* kUserList = "超级列表框_用户列表";

std::vector<RecordDialog> Dialogs() {
    const auto fromSoftwareList = [](int column, const char* form, std::string_view load,
                                     std::string_view save, bool text, const char* message) {
        return RecordDialog{
            Role::Developer, "软件列表", "软件", kSoftwareList, column, form, load, save, text, message};
    };
    std::vector<RecordDialog> dialogs = {
        fromSoftwareList(7, software::kSoftwareEditDialog, software::kSoftwareRecordPages.load,
                         software::kSoftwareRecordPages.save, false, "程序信息读取失败,请重试."),
        fromSoftwareList(9, software::kSoftwareAnnouncementDialog, software::kAnnouncementPages.load,
                         software::kAnnouncementPages.save, true, "程序公告读取失败,请重试."),
        fromSoftwareList(10, software::kCoreDataDialog, software::kCoreDataPages.load,
                         software::kCoreDataPages.save, true, "核心数据读取失败,请重试."),
        fromSoftwareList(11, software::kRegistrationRulesDialog, software::kRegistrationRulesPages.load,
                         software::kRegistrationRulesPages.save, false, "注册配置读取失败,请重试."),
        fromSoftwareList(12, software::kBindingRulesDialog, software::kBindingRulesPages.load,
                         software::kBindingRulesPages.save, false, "绑机配置读取失败,请重试."),
    };
    for (Role role : {Role::Developer, Role::Agent}) {
        dialogs.push_back({role, "单码列表", "用户", kCodeList, 11,
                           console::TwinFormName(cards::kSingleCodeDataDialog, role),
                           cards::SingleCodePagesOf(role).loadData, cards::SingleCodePagesOf(role).saveData,
                           false, "单码数据读取失败,请重试."});
        dialogs.push_back({role, "用户列表", "用户", kUserList, 10,
                           console::TwinFormName(users::kUserDataDialog, role),
                           users::UserPagesOf(role).loadData, users::UserPagesOf(role).saveData, false,
                           "用户数据读取失败,请重试."});
    }
    return dialogs;
}

// A load reply that gives no record; `reply` is nothing for a service that does not answer.
struct FailedLoad {
    const char* what;
    std::optional<std::string> reply;
    bool failsAText;  // also for a dialog whose reply is its text
};

const FailedLoad kFailedLoads[] = {
    {"bare code", "-101", true},
    {"no answer", std::nullopt, true},
    {"empty reply", "", false},
    {"no JSON", "<html>busy</html>", false},
};

constexpr const char* kClosedAddress = "http://127.0.0.1:1/";

class DialogLoadFailures : public ::testing::Test {
  protected:
    kit::Handle OpenPage(const RecordDialog& dialog) {
        if (!d.IsOpen(console_) || d.Win(console_).form().name() != console::ConsoleFormName(dialog.role)) {
            console_ = d.LogIn(dialog.role);
            EXPECT_NE(console_, 0);
        }
        const std::string group = dialog.group;
        if (d.Text(console_, "标签_" + group + "_状态") == "+") d.Click(console_, "分组框_" + group);
        d.Click(console_, std::string("标签_") + dialog.label);
        return d.state().currentPage;
    }

    // Clicks the dialog's cell with the load failing as `load` says; the dialog left open, if any.
    kit::Handle OpenWithFailedLoad(const RecordDialog& dialog, kit::Handle page, const FailedLoad& load) {
        std::string& base =
            dialog.role == Role::Developer ? d.state().login.developerBaseUrl : d.state().login.agentBaseUrl;
        const std::string service = base;
        if (load.reply) {
            d.QueueReply(dialog.role, dialog.loadPage, *load.reply);
        } else {
            base = kClosedAddress;
        }
        d.ClickCell(page, dialog.list, 1, dialog.column);
        base = service;
        return d.WindowOfForm(dialog.form);
    }

    testing_support::ConsoleDriver d;
    kit::Handle console_ = 0;
};

TEST_F(DialogLoadFailures, ALoadWithoutARecordSaysSoAndClosesTheDialogBeforeAnythingCanBeSaved) {
    for (const RecordDialog& dialog : Dialogs()) {
        SCOPED_TRACE(dialog.form);
        const kit::Handle page = OpenPage(dialog);
        ASSERT_TRUE(d.IsOpen(page));
        for (const FailedLoad& load : kFailedLoads) {
            if (dialog.replyIsText && !load.failsAText) continue;
            SCOPED_TRACE(load.what);
            d.ClearToasts();
            d.ClearRequests();
            EXPECT_EQ(OpenWithFailedLoad(dialog, page, load), 0) << "the dialog closed itself";
            ASSERT_EQ(d.Toasts().size(), 1u);
            EXPECT_EQ(d.Toasts()[0].text, dialog.message);
            EXPECT_FALSE(d.IsOpen(d.Toasts()[0].window)) << "said by the dialog, which then closed";
            EXPECT_GE(d.Toasts()[0].heldMs, 1375) << "long enough to be read";
            EXPECT_TRUE(d.RequestsFor(dialog.savePage).empty());
        }
        // The same cell with the record there: the dialog stays open to edit it, without a word.
        d.ClearToasts();
        d.ClickCell(page, dialog.list, 1, dialog.column);
        const kit::Handle loaded = d.WindowOfForm(dialog.form);
        EXPECT_NE(loaded, 0);
        EXPECT_TRUE(d.ToastTexts().empty());
        if (loaded) d.Win(loaded).Destroy();
    }
}

}  // namespace
