#pragma once
// The card-key page as an operator reaches it: log in through the login window, open "卡密列表"
// from the console's navigation, then work the page by control name against the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_key_pages.h"
#include "core/service_call.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"

namespace cards_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::RoleName;
using testing_support::SoftwareNamesPage;
using testing_support::Row;
using testing_support::FieldNames;

inline constexpr const char* kList = "超级列表框_卡密列表";
inline constexpr const char* kPageLabel = "标签_卡密列表_记录页数";
inline constexpr const char* kPicker = "组合框_卡密列表_程序名称";
inline constexpr const char* kApplicant = "组合框_卡密列表_申请人";
inline constexpr const char* kCardType = "组合框_卡密列表_卡密类型";
inline constexpr const char* kState = "组合框_卡密列表_卡密状态";
inline constexpr const char* kSearchField = "组合框_卡密列表_搜索类型";
inline constexpr const char* kKeyword = "编辑框_卡密列表_搜索关键字";
inline constexpr const char* kSelectAll = "选择框_卡密列表_选中操作";
inline constexpr const char* kPanel = "分组框_确认框";
inline constexpr const char* kContinue = "超级按钮_继续操作";
inline constexpr const char* kCancel = "超级按钮_取消操作";
inline constexpr const char* kKeyView = "CardKeyViewDialog";

inline constexpr kit::Colour kFaded = 0xFFFEF3E6u;

inline const cards::CardKeyPages& Pages(Role role) {
    return cards::CardKeyPagesOf(role);
}

class CardPageTest : public ::testing::Test {
  protected:
    // Logs in as the role and opens the card-key page from the navigation; the page's window.
    kit::Handle OpenAs(Role role) { return OpenFromNavigation(role, "卡密", "卡密列表"); }

    // Logs in as the role and opens the page of a navigation label of a group.
    kit::Handle OpenFromNavigation(Role role, const std::string& group, const std::string& label) {
        role_ = role;
        console_ = d.LogIn(role);
        EXPECT_NE(console_, 0) << "the " << RoleName(role) << " console did not open";
        if (d.Text(console_, "标签_" + group + "_状态") == "+") d.Click(console_, "分组框_" + group);
        d.Click(console_, "标签_" + label);
        page_ = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page_));
        return page_;
    }

    std::vector<standin::RecordedRequest> ListRequests() { return d.RequestsFor(Pages(role_).list); }
    standin::RecordedRequest LastListRequest() {
        auto requests = ListRequests();
        EXPECT_FALSE(requests.empty());
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }
    std::vector<std::vector<std::string>> Rows() { return d.Rows(page_, kList); }
    std::string Cell(int row, int column) { return d.Ctl(page_, kList).Cell(row, column); }
    std::string Label() { return d.Text(page_, kPageLabel); }
    int RowCount() { return d.Ctl(page_, kList).rowCount(); }

    // The first row of an unused key in state 正常; 0 when the page shows none.
    int FirstUnusedNormalRow() {
        for (int row = 1; row <= RowCount(); ++row) {
            if (Cell(row, 6).rfind("状态:正常 ", 0) == 0 &&
                Cell(row, 5).find("\r\n-- / --\r\n") != std::string::npos)
                return row;
        }
        return 0;
    }

    // Asks for an operation of a row and answers the panel with "继续操作".
    void Confirm(int row, int column) {
        d.ClickCell(page_, kList, row, column);
        d.Click(page_, kContinue);
    }

    ConsoleDriver d;
    Role role_ = Role::Developer;
    kit::Handle console_ = 0;
    kit::Handle page_ = 0;
};

}  // namespace cards_tests
