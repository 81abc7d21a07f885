#pragma once
// Small readers and gestures shared by the console area's tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/form_names.h"
#include "kit/desktop.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"

namespace console_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::RoleName;

inline constexpr kit::Colour kGroupColour = 0x789F20;
inline constexpr kit::Colour kGroupHoverColour = 0x78A094;
inline constexpr kit::Colour kTitleColour = 0xC0C0C0;
inline constexpr kit::Colour kTitleHoverColour = 0xECECEC;
inline constexpr kit::Colour kLabelColour = 0xC0C0C0;
inline constexpr kit::Colour kLabelSelectedColour = 0x606CFF;

inline constexpr const char* kDeveloperCountsPage = "pvqwhtkodo4tvts7";
inline constexpr const char* kAgentCountsPage = "c71a4s15i2to4la0";
inline constexpr const char* kTemplatePage = "dwh1ixcq8h1ai497";
inline const char* CountsPage(Role role) {
    return role == Role::Developer ? kDeveloperCountsPage : kAgentCountsPage;
}

// Group keys of the navigation, top to bottom.
inline std::vector<std::string> GroupBoxes(Role role) {
    if (role == Role::Developer)
        return {"分组框_首页", "分组框_财务", "分组框_软件", "分组框_接口",
                "分组框_代理", "分组框_用户", "分组框_卡密"};
    return {"分组框_首页信息", "分组框_财务", "分组框_软件", "分组框_代理", "分组框_用户", "分组框_卡密"};
}
inline std::string StateLabelOf(const std::string& box) {
    const std::string key = box.substr(std::string("分组框_").size());
    return "标签_" + (key == "首页信息" ? std::string("首页") : key) + "_状态";
}
inline std::string NameLabelOf(const std::string& box) {
    return "标签_" + box.substr(std::string("分组框_").size());
}

// Every page label text of the console.
inline std::vector<std::string> PageLabels(Role role) {
    if (role == Role::Developer)
        return {"充值记录", "代理购卡记录", "软件列表", "变量列表", "推荐列表",     "留言反馈",
                "调用接口", "错误代码",     "代理列表", "代理审核", "代理操作记录", "用户列表",
                "单码列表", "在线列表",     "登录日志", "卡密列表", "卡密配置"};
    return {"充值记录",     "代理购卡记录", "软件列表", "申请列表", "留言反馈", "代理列表", "代理审核",
            "代理操作记录", "用户列表",     "单码列表", "在线列表", "登录日志", "卡密列表"};
}

// Logs in through the login window and fails the test when no console opened.
inline kit::Handle LogInConsole(ConsoleDriver& d, Role role) {
    kit::Handle console = d.LogIn(role);
    EXPECT_NE(console, 0) << "the " << RoleName(role) << " console did not open";
    return console;
}

// Clicks a page label as an operator does: its group is expanded first when it is collapsed.
inline void ClickPageLabel(ConsoleDriver& d, kit::Handle console, const std::string& text) {
    const std::string label = "标签_" + text;
    const std::string box = d.Ctl(console, label).parent();
    if (d.Text(console, StateLabelOf(box)) == "+") d.Click(console, box);
    d.Click(console, label);
}

inline kit::Handle CurrentPage(ConsoleDriver& d) {
    return d.state().currentPage;
}
inline std::string CurrentPageTitle(ConsoleDriver& d) {
    kit::Window* page = d.desktop().Find(CurrentPage(d));
    return page ? page->title() : std::string();
}

// Windows whose parent is the console (its page, and popups or dialogs it opened).
inline std::vector<kit::Handle> ChildrenOf(ConsoleDriver& d, kit::Handle console) {
    std::vector<kit::Handle> children;
    for (kit::Handle h : d.desktop().Enumerate())
        if (kit::Window* w = d.desktop().Find(h); w && w->parent() == console) children.push_back(h);
    return children;
}

// The captcha of registration or password recovery as drawn: the characters of its canvas's
// text commands.
inline std::string CaptchaOn(ConsoleDriver& d, kit::Handle window) {
    std::string text;
    for (const kit::CanvasCommand& command : d.Ctl(window, "画板1").canvas())
        if (command.op == kit::CanvasCommand::Op::Text) text += command.text;
    return text;
}

}  // namespace console_tests
