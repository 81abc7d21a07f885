/*
 * Builds request addresses from the login state's per-role base address and a page name, posts GBK
 * form bytes there and turns the reply bytes into UTF-8 text through ReplyText. PostPage folds a
 * failed request into an empty reply, while PostPageAnswered uses the reply headers to tell the
 * two apart. RequestLogin chains the scrambled login body, the role's login page and
 * ReadLoginReply.
 */
#include "core/service_call.h"

#include "core/http_request.h"
#include "core/protocol.h"

namespace core {

const std::string& BaseUrl(const ClientState& state, Role role) {
    // Any role other than Developer gets the agent address.
    return role == Role::Developer ? state.login.developerBaseUrl : state.login.agentBaseUrl;
}

std::string RequestUrl(const ClientState& state, Role role, std::string_view page) {
    return BaseUrl(state, role) + std::string(page);
}

std::string PostPage(const ClientState& state, Role role, std::string_view page, std::string_view bodyBytes) {
    return ReplyText(HttpRequest(RequestUrl(state, role, page), kHttpPost, std::string(bodyBytes)));
}

std::string PostPage(const ClientState& state, Role role, std::string_view page, const FormBody& body) {
    return PostPage(state, role, page, body.Bytes());
}

std::optional<std::string> PostPageAnswered(const ClientState& state, Role role, std::string_view page,
                                            std::string_view bodyBytes) {
    // The HttpArgs form of the call is used so that returnedHeaders can be inspected after the
    // request.
    HttpArgs args;
    args.url = RequestUrl(state, role, page);
    args.method = kHttpPost;
    args.body = std::string(bodyBytes);
    const std::string bytes = HttpRequest(args);
    // A failed request leaves no reply headers behind; an answer always has some.
    if (bytes.empty() && args.returnedHeaders.empty()) return std::nullopt;
    return ReplyText(bytes);
}

LoginReply RequestLogin(const ClientState& state, Role role, std::string_view user,
                        std::string_view password) {
    const std::string body = BuildLoginBody(user, password, state.settings.Scramble());
    if (body.empty()) return LoginReply{.message = std::string(kLoginFailed)};  // nothing worth sending
    return ReadLoginReply(PostPage(state, role, LoginPage(role), body));
}

}  // namespace core
