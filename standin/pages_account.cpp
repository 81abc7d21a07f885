// The operators' own accounts: announcements, the account record (nickname, wallet, merchant level
// and the bound contacts), profile saves, password changes, and the version page of the upgrade
// check. Every page but the version page answers "-101" to a token no login of its role handed out.
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/pages.h"

namespace standin {
namespace {

// Paths per role. The table also keys by role, so each role's requests reach only its own path.
constexpr std::string_view kDeveloperAnnouncementsPage = "two4zcgr934gyglb";
constexpr std::string_view kAgentAnnouncementsPage = "py287j4e4pbe9w6y";
constexpr std::string_view kDeveloperAccountPage = "wthy4jy3cyr4gwbf";
constexpr std::string_view kAgentAccountPage = "8dq6bel5mcr0bf3y";
constexpr std::string_view kDeveloperProfilePage = "jlh6932y0c44s6u3";
constexpr std::string_view kAgentProfilePage = "slxdm0yoez9zusvc";
constexpr std::string_view kDeveloperPasswordPage = "cegzup5ephfxxvi0";
constexpr std::string_view kAgentPasswordPage = "qk176cfdp1ir5d9p";

std::string Announcements(PageContext& context) {
    // Only the token is checked. The list depends on the role, not on which user asked.
    if (!context.TokenOwner()) return std::string(kReplyBadRequest);
    const auto& list = context.request.role == core::Role::Developer
                           ? context.data.account.developerAnnouncements
                           : context.data.account.agentAnnouncements;
    std::string reply;
    for (const Announcement& a : list) {
        if (!reply.empty()) reply += "</h>";
        // Each announcement is a row of five fields joined by "</h>", and only the content is
        // URL-encoded. An empty list gives an empty reply.
        reply += a.title + "</f>" + a.colour + "</f>" + a.type + "</f>" + core::UrlEncode(a.content) +
                 "</f>" + a.published;
    }
    return reply;
}

std::string AccountRecord(PageContext& context) {
    Account* account = context.TokenAccount();
    if (!account) return std::string(kReplyBadRequest);
    core::JsonObject reply;
    reply.SetMember("昵称", core::UrlEncode(account->displayName));
    // Every member is URL-encoded; the balance is formatted with two decimals first.
    reply.SetMember("余额", core::UrlEncode(core::DecimalText(account->balance, 2)));
    // Merchant level and expiry are sent only to developers; an agent's reply leaves them out.
    if (context.request.role == core::Role::Developer) {
        reply.SetMember("商户", core::UrlEncode(account->merchantLevel));
        reply.SetMember("过期时间", core::UrlEncode(account->merchantExpiry));
    }
    reply.SetMember("邮箱", core::UrlEncode(account->email));
    reply.SetMember("QQ号", core::UrlEncode(account->qq));
    reply.SetMember("支付宝", core::UrlEncode(account->alipay));
    return reply.ToText();
}

// Whether another account of the role already has `value` in the given member.
bool TakenByAnother(RoleData& role, const Account& self, std::string Account::*member,
                    const std::string& value) {
    for (const Account& other : role.accounts) {
        // Compared by address, so the caller's own account never counts as a clash. The
        // pointer-to-member lets one loop check nickname, QQ or Alipay.
        if (&other != &self && other.*member == value) return true;
    }
    return false;
}

std::string SaveProfile(PageContext& context) {
    Account* account = context.TokenAccount();
    if (!account) return std::string(kReplyBadRequest);
    const RecordedRequest& request = context.request;
    // The uname field must repeat the token's user name, else -103, before anything else is read.
    if (request.Value("uname") != account->userName) return "-103";
    const std::string name = request.Value("name");
    const std::string qq = request.Value("qq");
    const std::string alipay = request.Value("zfb");
    // All three fields are required. The uniqueness checks then run in the order nickname, QQ,
    // Alipay, and the first clash picks the code (-104, -105 or -106).
    if (name.empty() || qq.empty() || alipay.empty()) return "-107";
    RoleData& role = context.data.ForRole(request.role);
    if (TakenByAnother(role, *account, &Account::displayName, name)) return "-104";
    if (TakenByAnother(role, *account, &Account::qq, qq)) return "-105";
    if (TakenByAnother(role, *account, &Account::alipay, alipay)) return "-106";
    // Nothing is written until every check passes, so a refused save leaves the account unchanged.
    account->displayName = name;
    account->qq = qq;
    account->alipay = alipay;
    return "1";
}

std::string ChangePassword(PageContext& context) {
    Account* account = context.TokenAccount();
    if (!account) return std::string(kReplyBadRequest);
    const RecordedRequest& request = context.request;
    if (request.Value("uname") != account->userName) return "-103";
    // The old password must match exactly. An empty new password answers -101 and leaves the
    // password unchanged.
    if (request.Value("pwd") != account->password) return "-104";
    const std::string fresh = request.Value("pswd");
    if (fresh.empty()) return std::string(kReplyBadRequest);
    account->password = fresh;
    return "1";
}

// The version page of the maker's web host: the current console version as plain text.
std::string VersionPage(PageContext& context) {
    // Registered only for the developer role. No token is read; any caller gets the settings'
    // text.
    return context.settings.versionText;
}

}  // namespace

void RegisterAccountPages(PageTable& table) {
    using core::Role;
    // Each handler serves both roles and picks the role's data from request.role.
    table.Add(Role::Developer, kDeveloperAnnouncementsPage, Announcements);
    table.Add(Role::Agent, kAgentAnnouncementsPage, Announcements);
    table.Add(Role::Developer, kDeveloperAccountPage, AccountRecord);
    table.Add(Role::Agent, kAgentAccountPage, AccountRecord);
    table.Add(Role::Developer, kDeveloperProfilePage, SaveProfile);
    table.Add(Role::Agent, kAgentProfilePage, SaveProfile);
    table.Add(Role::Developer, kDeveloperPasswordPage, ChangePassword);
    table.Add(Role::Agent, kAgentPasswordPage, ChangePassword);
    table.Add(Role::Developer, kVersionPage, VersionPage);
}

}  // namespace standin
