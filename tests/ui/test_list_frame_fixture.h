#pragma once
// A small test page and dialog declared on the frame (not windows of the product), the stand-in
// pages they talk to, and the console they run in. Each test builds the declaration, may change it, and
// registers the form before opening it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/desktop.h"
#include "support/console_driver.h"
#include "ui/dialog_frame.h"
#include "ui/list_page.h"

namespace frame_tests {

using core::Role;

inline constexpr const char* kMainForm = "FrameTestMain";
inline constexpr const char* kPageForm = "FrameTestPage";
inline constexpr const char* kDialogForm = "FrameTestDialog";
inline constexpr const char* kLogDialogForm = "FrameTestLogDialog";

inline constexpr const char* kListPage = "frametestlist001";
inline constexpr const char* kNamesPage = "frametestname001";
inline constexpr const char* kDeletePage = "frametestdel0001";
inline constexpr const char* kDisablePage = "frametestoff0001";
inline constexpr const char* kTouchPage = "frametesttch0001";
inline constexpr const char* kSavePage = "frametestsave001";
inline constexpr const char* kLoadPage = "frametestload001";
inline constexpr const char* kLogPage = "frametestlog0001";

inline constexpr const char* kList = "超级列表框_测试列表";
inline constexpr const char* kLabel = "标签_测试列表_记录页数";
inline constexpr const char* kPrevious = "按钮_测试列表_上一页";
inline constexpr const char* kNext = "按钮_测试列表_下一页";
inline constexpr const char* kRefresh = "超级按钮_测试列表_刷新列表";
inline constexpr const char* kSearch = "超级按钮_测试列表_搜索";
inline constexpr const char* kPicker = "组合框_测试列表_程序名称";
inline constexpr const char* kState = "组合框_测试列表_用户状态";
inline constexpr const char* kSearchType = "组合框_测试列表_搜索类型";
inline constexpr const char* kUserType = "组合框_测试列表_用户类型";
inline constexpr const char* kAgent = "组合框_测试列表_代理";
inline constexpr const char* kKeyword = "编辑框_测试列表_搜索关键字";
inline constexpr const char* kContinue = "超级按钮_继续操作";
inline constexpr const char* kCancel = "超级按钮_取消操作";
inline constexpr const char* kPanel = "分组框_确认框";

inline constexpr kit::Colour kExpiredColour = 0x4545FE;
// The page's columns: 1 row number, 2 hidden software number, 3 user name, 4 state name,
// 5 expiry (coloured when expired), 6 "编辑" (dialog), 7 "删除" (confirmed), 8 "禁用" (confirmed,
// enabled only for normal users), 9 "标记" (sent at once).
inline constexpr int kColumnUser = 3;
inline constexpr int kColumnState = 4;
inline constexpr int kColumnExpiry = 5;
inline constexpr int kColumnEdit = 6;
inline constexpr int kColumnDelete = 7;
inline constexpr int kColumnDisable = 8;
inline constexpr int kColumnTouch = 9;

// The stand-in's answer to the test list: three pages of two rows for any software; row 1 of a
// page is a normal user whose time ran out, row 2 a disabled user. User names are "用户" + page + row.
std::string ListReply(const std::string& number, std::int64_t page);

class FrameTest : public ::testing::Test, public testing_support::ConsoleDriver {
  protected:
    void SetUp() override;
    void LogInAs(Role role);

    // The test page of a console and the forms around it.
    ui::ListPageSpec PageSpec(Role role = Role::Developer);
    void RegisterPage(const ui::ListPageSpec& spec, const std::string& form = kPageForm);
    kit::Handle OpenMain();
    // Registers the page (the default declaration unless given) and opens it in a main window.
    kit::Handle OpenPage();
    kit::Handle OpenPage(const ui::ListPageSpec& spec);

    // The test dialog: hand-over of "程序编号" and "用户名", a password box, submit "按钮_编辑".
    ui::DialogSpec DialogSpec(Role role = Role::Developer);
    void RegisterDialog(const ui::DialogSpec& spec, const std::string& form = kDialogForm);

    // The list requests received, their "page" fields.
    std::vector<std::string> ListPagesAsked();
    std::string LabelText(kit::Handle page) { return Text(page, kLabel); }
    std::vector<std::string> Column(kit::Handle window, int column, const std::string& list = kList);

    Role role_ = Role::Developer;
};

}  // namespace frame_tests
