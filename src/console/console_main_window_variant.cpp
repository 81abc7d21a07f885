/*
 * Builds the two console variant tables, the developer's and the agent's. Group derives the four
 * control names of a navigation group from its key. Developer and Agent list the groups top to
 * bottom, with home first. ConsoleVariantOf builds each table once and hands out references to it.
 * ConsoleVariantOfForm maps a window's form name back to its table.
 */
#include "console/console_main_window_variant.h"

namespace console {
namespace {

NavGroup Group(const std::string& key, const std::string& caption, const std::string& picture,
               std::vector<std::string> pages) {
    // Every control name comes from the key. For example, key "代理" gives "分组框_代理", "标签_代理",
    // "标签_代理_状态" and "图片框_代理". Only that key sets collapseDropsHighlight.
    return {"分组框_" + key, "标签_" + key, "标签_" + key + "_状态", "图片框_" + key,
            caption,         picture,       std::move(pages),        key == "代理"};
}

ConsoleVariant Developer() {
    const core::Role role = core::Role::Developer;
    // Seven groups, with the home group first and no pages under it. The profile dialog is
    // "ProfileDialog.developer", so the developer's avatar opens it.
    return {
        role,
        ConsoleFormName(role),
        {
            Group("首页", "首页信息", "nav_home.png", {}),
            Group("财务", "财务管理", "nav_finance.png", {"充值记录", "代理购卡记录"}),
            Group("软件", "软件管理", "nav_software.png", {"软件列表", "变量列表", "推荐列表", "留言反馈"}),
            Group("接口", "接口管理", "nav_interface.png", {"调用接口", "错误代码"}),
            Group("代理", "代理管理", "nav_agents.png", {"代理列表", "代理审核", "代理操作记录"}),
            Group("用户", "用户管理", "nav_users.png", {"用户列表", "单码列表", "在线列表", "登录日志"}),
            Group("卡密", "卡密管理", "nav_cards.png", {"卡密列表", "卡密配置"}),
        },
        HomeFormName(role),
        AccountPopupFormName(role),
        AnnouncementPopupFormName(role),
        TwinFormName("ProfileDialog", role)};
}

ConsoleVariant Agent() {
    const core::Role role = core::Role::Agent;
    // The agent's home group is named after its caption; its state label keeps the short name.
    NavGroup home = Group("首页信息", "首页信息", "nav_home.png", {});
    // With key "首页信息", the home group's box, name label and icon all carry the long name. Only the
    // state label is overridden.
    home.stateLabel = "标签_首页_状态";
    // Six groups. The profile dialog name is empty, so the agent's avatar stays inert.
    return {role,
            ConsoleFormName(role),
            {
                home,
                Group("财务", "财务管理", "nav_finance.png", {"充值记录", "代理购卡记录"}),
                Group("软件", "软件管理", "nav_software.png", {"软件列表", "申请列表", "留言反馈"}),
                Group("代理", "代理管理", "nav_agents.png", {"代理列表", "代理审核", "代理操作记录"}),
                Group("用户", "用户管理", "nav_users.png", {"用户列表", "单码列表", "在线列表", "登录日志"}),
                Group("卡密", "卡密管理", "nav_cards.png", {"卡密列表"}),
            },
            HomeFormName(role),
            AccountPopupFormName(role),
            AnnouncementPopupFormName(role),
            ""};
}

}  // namespace

// Function-local statics are built on the first call, and the references returned stay valid for
// the life of the program. Any role other than Developer yields the agent table.
const ConsoleVariant& ConsoleVariantOf(core::Role role) {
    static const ConsoleVariant developer = Developer();
    static const ConsoleVariant agent = Agent();
    return role == core::Role::Developer ? developer : agent;
}

// Compares the name against both variants' form names. Any other window's form gives null.
const ConsoleVariant* ConsoleVariantOfForm(const std::string& formName) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent})
        if (ConsoleVariantOf(role).formName == formName) return &ConsoleVariantOf(role);
    return nullptr;
}

}  // namespace console
