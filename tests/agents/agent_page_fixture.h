#pragma once
// The agent and finance pages as an operator reaches them: log in through the login window, open a
// page from the console's navigation, then work it by control name against the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/agent_pages.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "core/service_call.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"

namespace agents_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::RoleName;
using testing_support::SoftwareNamesPage;
using testing_support::Row;
using testing_support::FieldNames;

inline constexpr const char* kPanel = "分组框_确认框";
inline constexpr const char* kContinue = "超级按钮_继续操作";
inline constexpr const char* kCancel = "超级按钮_取消操作";
inline constexpr const char* kToastGroup = "分组框_提示";

inline const agents::AgentPages& Pages(Role role) {
    return agents::AgentPagesOf(role);
}
inline std::string Twin(const char* base, Role role) {
    return console::TwinFormName(base, role);
}

inline std::string Rows(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += (text.empty() ? "" : "</h>") + row;
    return text;
}

class AgentPageTest : public ::testing::Test {
  protected:
    // Logs in as the role (unless its console is open) and opens the page of the navigation label
    // `label`, unfolding its group first.
    kit::Handle OpenAs(Role role, const std::string& label) {
        role_ = role;
        console_ = d.WindowOfForm(console::ConsoleFormName(role));
        if (console_ == 0) console_ = d.LogIn(role);
        EXPECT_NE(console_, 0) << "the " << RoleName(role) << " console did not open";
        const std::string group = d.Ctl(console_, "标签_" + label).parent();  // "分组框_<group>"
        const std::string key = group.substr(std::string("分组框_").size());
        if (d.Text(console_, "标签_" + key + "_状态") == "+") d.Click(console_, group);
        d.Click(console_, "标签_" + label);
        page_ = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page_));
        return page_;
    }

    std::vector<standin::RecordedRequest> RequestsFor(std::string_view page) { return d.RequestsFor(page); }
    standin::RecordedRequest Last(std::string_view page) {
        auto requests = d.RequestsFor(page);
        EXPECT_FALSE(requests.empty()) << page;
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }
    // The first row of a list whose cell in `column` reads `text`; 0 when none does.
    int RowIn(kit::Handle window, const std::string& list, int column, const std::string& text) {
        const kit::Control& control = d.Ctl(window, list);
        for (int row = 1; row <= control.rowCount(); ++row)
            if (control.Cell(row, column) == text) return row;
        return 0;
    }
    // Column `column` (from 1) of every row of a list.
    std::vector<std::string> Column(kit::Handle window, const std::string& list, int column) {
        std::vector<std::string> cells;
        const kit::Control& control = d.Ctl(window, list);
        for (int row = 1; row <= control.rowCount(); ++row) cells.push_back(control.Cell(row, column));
        return cells;
    }

    ConsoleDriver d;
    Role role_ = Role::Developer;
    kit::Handle console_ = 0;
    kit::Handle page_ = 0;
};

}  // namespace agents_tests
