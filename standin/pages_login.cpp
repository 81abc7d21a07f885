// The developer and agent logins: the body is the scrambled, Base64-encoded
// "username=...&password=..." text; the answer is {"token","name"} or a code.
#include "core/login_body.h"
#include "core/text_codec.h"
#include "standin/pages.h"

namespace standin {
namespace {

constexpr std::string_view kReplyWrongPassword = "-106";
constexpr std::string_view kReplyUnknownUser = "-107";

std::string Login(PageContext& context) {
    std::string user;
    std::string password;
    if (!core::ReadLoginBody(context.request.rawBody, context.settings.Scramble(), &user, &password)) {
        return std::string(kReplyBadRequest);
    }
    RoleData& role = context.data.ForRole(context.request.role);
    const Account* account = role.FindAccount(user);
    if (!account) return std::string(kReplyUnknownUser);
    if (account->password != password) return std::string(kReplyWrongPassword);

    // A new login ends the account's earlier session of this role.
    std::erase_if(role.tokens, [&](const auto& entry) { return entry.second == user; });
    const std::string token = context.data.NewToken();
    role.tokens[token] = user;
    return "{\"token\":\"" + token + "\",\"name\":\"" + core::UrlEncode(account->displayName) + "\"}";
}

}  // namespace

void RegisterLoginPages(PageTable& table) {
    table.Add(core::Role::Developer, core::kDeveloperLoginPage, Login);
    table.Add(core::Role::Agent, core::kAgentLoginPage, Login);
}

}  // namespace standin
