#pragma once
// The pages of interfaces, algorithms, variables, agent software, feedback and error codes as an
// operator reaches them: log in through the login window, open the page from the navigation, then
// work it and the dialogs it opens by control name against the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/service_call.h"
#include "kit/desktop.h"
#include "software/interface_and_extra_pages.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"

namespace software_extra_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::RoleName;
using testing_support::Row;
using testing_support::FieldNames;
namespace pages = software::pages;

inline constexpr const char* kPanel = "分组框_确认框";
inline constexpr const char* kContinue = "超级按钮_继续操作";
inline constexpr const char* kCancel = "超级按钮_取消操作";
inline constexpr const char* kToastGroup = "分组框_提示";

class ExtraPageTest : public ::testing::Test {
  protected:
    // Logs in as the role (when no console is open) and opens the page of a navigation label (its
    // group expanded first); the page's window.
    kit::Handle LogIn(Role role) {
        console_ = d.LogIn(role);
        EXPECT_NE(console_, 0) << "the " << RoleName(role) << " console did not open";
        return console_;
    }
    kit::Handle OpenPage(Role role, const std::string& label) {
        if (!d.IsOpen(console_)) LogIn(role);
        const std::string name = "标签_" + label;
        const std::string group = d.Ctl(console_, name).parent();
        const std::string key = group.substr(std::string("分组框_").size());
        const std::string state = "标签_" + (key == "首页信息" ? std::string("首页") : key) + "_状态";
        if (d.Text(console_, state) == "+") d.Click(console_, group);
        d.Click(console_, name);
        page_ = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page_));
        return page_;
    }

    // The window of a form that the last click opened.
    kit::Handle Opened(const char* form) {
        const kit::Handle window = d.WindowOfForm(form);
        EXPECT_NE(window, 0) << form << " did not open";
        return window;
    }

    // The last request for a page, and all of them.
    standin::RecordedRequest Last(std::string_view page) {
        const auto requests = d.RequestsFor(page);
        EXPECT_FALSE(requests.empty()) << "no request for " << page;
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }
    std::size_t Count(std::string_view page) { return d.RequestsFor(page).size(); }

    std::string Cell(kit::Handle w, const std::string& list, int row, int column) {
        return d.Ctl(w, list).Cell(row, column);
    }
    std::vector<std::string> ColumnCells(kit::Handle w, const std::string& list, int column) {
        std::vector<std::string> cells;
        const kit::Control& c = d.Ctl(w, list);
        for (int row = 1; row <= c.rowCount(); ++row) cells.push_back(c.Cell(row, column));
        return cells;
    }
    // Where the window's last toast stood.
    kit::Point ToastPlace(kit::Handle w) {
        const kit::Rect rect = d.Ctl(w, kToastGroup).rect();
        return {rect.x, rect.y};
    }

    ConsoleDriver d;
    kit::Handle console_ = 0;
    kit::Handle page_ = 0;
};

}  // namespace software_extra_tests
