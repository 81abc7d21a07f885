#pragma once
// The end-user area as an operator reaches it: log in through the login window, open a page of the
// "用户" group from the console's navigation, then work the page and its dialogs by control name
// against the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/form_names.h"
#include "core/service_call.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"
#include "users/user_pages.h"

namespace users_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::RoleName;
using testing_support::SoftwareNamesPage;
using testing_support::Row;
using testing_support::FieldNames;

inline constexpr const char* kUserList = "超级列表框_用户列表";
inline constexpr const char* kKeyword = "编辑框_用户列表_搜索关键字";
inline constexpr const char* kContinue = "超级按钮_继续操作";
inline constexpr const char* kCancel = "超级按钮_取消操作";
inline constexpr const char* kPanel = "分组框_确认框";
inline constexpr kit::Colour kExpiredColour = 0x4545FE;

inline const users::UserPages& Pages(Role role) {
    return users::UserPagesOf(role);
}
// The filter word of the user list's forms.
inline std::string UserWord(Role role) {
    return role == Role::Developer ? "用户列表" : "代理用户列表";
}
inline std::string Twin(const char* base, Role role) {
    return console::TwinFormName(base, role);
}

class UsersTest : public ::testing::Test {
  protected:
    // Logs in as the role and opens the page of the "用户" group whose label reads `label`.
    kit::Handle OpenPage(Role role, const std::string& label) {
        role_ = role;
        if (!d.IsOpen(console_) || d.Win(console_).form().name() != console::ConsoleFormName(role)) {
            console_ = d.LogIn(role);
            EXPECT_NE(console_, 0) << "the " << RoleName(role) << " console did not open";
        }
        if (d.Text(console_, "标签_用户_状态") == "+") d.Click(console_, "分组框_用户");
        d.Click(console_, "标签_" + label);
        page_ = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page_));
        return page_;
    }
    kit::Handle OpenUserList(Role role) { return OpenPage(role, "用户列表"); }

    // The last request to a page ("" role: the current one).
    standin::RecordedRequest Last(std::string_view page) {
        auto requests = d.RequestsFor(page);
        EXPECT_FALSE(requests.empty()) << "no request to " << page;
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }
    std::string Cell(const std::string& list, int row, int column) {
        return d.Ctl(page_, list).Cell(row, column);
    }
    int RowCount(kit::Handle window, const std::string& list) { return d.Ctl(window, list).rowCount(); }

    // The row of the user list that shows `name`; 0 when none.
    int RowOf(const std::string& name, kit::Handle window = 0) {
        const kit::Control& list = d.Ctl(window ? window : page_, kUserList);
        for (int row = 1; row <= list.rowCount(); ++row)
            if (list.Cell(row, 4) == name) return row;
        return 0;
    }

    // Opens a dialog from a cell of the user list; the dialog's window (0 when none opened).
    kit::Handle OpenFromCell(int row, int column, const std::string& form) {
        d.ClickCell(page_, kUserList, row, column);
        return d.WindowOfForm(form);
    }

    // Answers `page` with `reply` the next time it is asked.
    void Answer(std::string_view page, std::string_view reply) { d.QueueReply(role_, page, reply); }

    // The store's record of a demo user.
    standin::EndUserRecord StoredUser(std::int64_t software, const std::string& name) {
        return d.standin().service().store().With([&](standin::StoreData& data) {
            const standin::EndUserRecord* user = data.endUsers.Find(software, name);
            return user ? *user : standin::EndUserRecord{};
        });
    }

    ConsoleDriver d;
    Role role_ = Role::Developer;
    kit::Handle console_ = 0;
    kit::Handle page_ = 0;
};

}  // namespace users_tests
