// The stand-in service's request handler: any page name and body, for either role, with the
// tokens of live logins so that the pages behind the token check are reached too.
// Input: role byte ("d" developer, anything else agent), page name, 0x1F, body; "@token@" in the
// body stands for the role's live token.
#include <cstdint>
#include <string>

#include "core/login_body.h"
#include "core/text_codec.h"
#include "fuzz_input.h"
#include "standin/demo_data.h"
#include "standin/service.h"

namespace {

using core::Role;

struct LoggedIn {
    standin::Service service;
    std::string developerToken;
    std::string agentToken;

    LoggedIn() {
        const core::ScrambleConfig config = service.settings().Scramble();
        developerToken =
            Token(Role::Developer, standin::kDemoDeveloperUser, standin::kDemoDeveloperPassword, config);
        agentToken = Token(Role::Agent, standin::kDemoAgentUser, standin::kDemoAgentPassword, config);
    }

    // An input may log the demo account in anew, which ends the session of the token held.
    void KeepLoggedIn() {
        const core::ScrambleConfig config = service.settings().Scramble();
        const auto known = [&](Role role, const std::string& token) {
            return service.store().With(
                [&](standin::StoreData& data) { return data.ForRole(role).tokens.count(token) == 1; });
        };
        if (!known(Role::Developer, developerToken))
            developerToken =
                Token(Role::Developer, standin::kDemoDeveloperUser, standin::kDemoDeveloperPassword, config);
        if (!known(Role::Agent, agentToken))
            agentToken = Token(Role::Agent, standin::kDemoAgentUser, standin::kDemoAgentPassword, config);
    }

    std::string Token(Role role, std::string_view user, std::string_view password,
                      const core::ScrambleConfig& config) {
        const core::LoginReply reply = core::ReadLoginReply(core::FromGbk(
            service.Handle(role, core::LoginPage(role), core::BuildLoginBody(user, password, config))));
        return reply.token;
    }
};

LoggedIn& Service() {
    static LoggedIn loggedIn;
    return loggedIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    LoggedIn& live = Service();
    const Role role = data[0] == 'd' ? Role::Developer : Role::Agent;
    const auto fields = fuzzing::Fields(data + 1, size - 1, 2);
    std::string body = fields[1];
    const std::string& token = role == Role::Developer ? live.developerToken : live.agentToken;
    for (std::size_t at = body.find("@token@"); at != std::string::npos;
         at = body.find("@token@", at + token.size()))
        body.replace(at, 7, token);

    live.service.Handle(role, fields[0], body);
    // Forgetting the request keeps each run's memory balanced, so that the leak check runs only
    // where memory was really left behind.
    live.service.ClearRequests();
    live.KeepLoggedIn();
    return 0;
}
