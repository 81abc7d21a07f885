/*
 * Builds the developer and agent page tables once, on first use, and looks rows up by label text.
 * Shared pages take a form name derived from a base name and the role, while single-console pages
 * use a fixed form name. FindPageRow walks the role's table from the start and returns the first
 * row whose label matches, so a later row with the same label would never be found.
 */
#include "console/page_tables.h"

#include "console/form_names.h"

namespace console {
namespace {

using core::Role;

// Builds the row of a page both consoles share. TwinFormName gives the same base a different form
// name per role.
PageRow Twin(const char* label, const char* base, Role role, const char* title) {
    return {label, TwinFormName(base, role), title};
}

// Rows are listed in navigation order. Each title must match its window's title exactly, because
// the switch compares titles to decide whether to reopen a page.
std::vector<PageRow> DeveloperPages() {
    const Role d = Role::Developer;
    return {
        Twin("充值记录", "RechargeOrderListWindow", d, "充值记录"),
        Twin("代理购卡记录", "CardPurchaseLogWindow", d, "代理购卡记录"),
        {"软件列表", "SoftwareListWindow", "软件列表"},
        {"变量列表", "VariableListWindow", "变量列表"},
        {"推荐列表", "RecommendationListWindow", "推荐列表"},
        Twin("留言反馈", "FeedbackListWindow", d, "留言反馈"),
        {"调用接口", "InterfaceListWindow", "调用接口"},
        {"错误代码", "ErrorCodeWindow", "登录日志"},
        Twin("代理列表", "AgentListWindow", d, "代理列表"),
        Twin("代理审核", "AgentReviewWindow", d, "代理审核"),
        Twin("代理操作记录", "AgentOperationLogWindow", d, "代理操作记录"),
        Twin("用户列表", "UserListWindow", d, "用户列表"),
        Twin("单码列表", "SingleCodeListWindow", d, "单码列表"),
        Twin("在线列表", "OnlineSessionListWindow", d, "在线列表"),
        Twin("登录日志", "LoginLogWindow", d, "错误代码"),
        Twin("卡密列表", "CardKeyListWindow", d, "卡密列表"),
        {"卡密配置", "CardPriceListWindow", "卡密配置"},
    };
}

// The agent table reuses the developer labels for shared pages but gives them different titles.
// The same label text therefore maps to a different row and title per role.
std::vector<PageRow> AgentPages() {
    const Role a = Role::Agent;
    return {
        Twin("充值记录", "RechargeOrderListWindow", a, "代理充值记录"),
        Twin("代理购卡记录", "CardPurchaseLogWindow", a, "代理购卡记录列表"),
        {"软件列表", "AgentSoftwareListWindow", "代理软件列表"},
        {"申请列表", "AgentApplicationListWindow", "申请列表"},
        Twin("留言反馈", "FeedbackListWindow", a, "代理留言反馈"),
        Twin("用户列表", "UserListWindow", a, "代理用户列表"),
        Twin("单码列表", "SingleCodeListWindow", a, "代理单码列表"),
        Twin("在线列表", "OnlineSessionListWindow", a, "代理在线列表"),
        Twin("登录日志", "LoginLogWindow", a, "代理登录日志"),
        Twin("代理列表", "AgentListWindow", a, "代理列表"),
        Twin("代理审核", "AgentReviewWindow", a, "代理审核列表"),
        Twin("代理操作记录", "AgentOperationLogWindow", a, "代理操作记录"),
        Twin("卡密列表", "CardKeyListWindow", a, "代理卡密列表"),
    };
}

}  // namespace

const std::vector<PageRow>& PageTable(core::Role role) {
    // Function-local statics are built on the first call, with initialization made thread-safe by
    // C++11. They live until exit, so the references returned here and the pointers from
    // FindPageRow stay valid.
    static const std::vector<PageRow> developer = DeveloperPages();
    static const std::vector<PageRow> agent = AgentPages();
    // Any role other than Developer gets the agent table.
    return role == Role::Developer ? developer : agent;
}

const PageRow* FindPageRow(core::Role role, const std::string& labelText) {
    for (const PageRow& row : PageTable(role))
        if (row.label == labelText) return &row;
    return nullptr;
}

// Any role other than Developer gets the agent home title.
std::string HomeTitle(core::Role role) {
    return role == Role::Developer ? "首页信息" : "代理首页信息";
}

}  // namespace console
