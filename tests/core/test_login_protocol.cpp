// Logging in as developer and as agent through the protocol, against the stand-in service.
#include <gtest/gtest.h>

#include <string>

#include "core/login_body.h"
#include "core/service_call.h"
#include "standin/demo_data.h"
#include "support/standin_fixture.h"

namespace {

// One demo account per role, with the display name its login is expected to return.
struct RoleAccount {
    core::Role role;
    std::string_view user;
    std::string_view password;
    std::string_view displayName;
};

// Both roles run through the same checks in the loops below.
const RoleAccount kRoles[] = {
    {core::Role::Developer, standin::kDemoDeveloperUser, standin::kDemoDeveloperPassword,
     standin::kDemoDeveloperName},
    {core::Role::Agent, standin::kDemoAgentUser, standin::kDemoAgentPassword, standin::kDemoAgentName},
};

// The base URL and the page name are joined as they stand. The base already ends in '/', and the
// port is kept.
TEST(LoginProtocol, RequestUrlIsTheBaseAddressFollowedByThePageName) {
    core::ClientState state;
    state.login.developerBaseUrl = "http://dev.example/";
    state.login.agentBaseUrl = "http://agent.example:81/";
    EXPECT_EQ(core::RequestUrl(state, core::Role::Developer, "ejpbmhepdrojltdr"),
              "http://dev.example/ejpbmhepdrojltdr");
    EXPECT_EQ(core::RequestUrl(state, core::Role::Agent, core::LoginPage(core::Role::Agent)),
              "http://agent.example:81/8a7z0g1x660qdwui");
}

TEST(LoginProtocol, EachRoleLogsInAtItsOwnPageAndGetsItsOwnToken) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    for (const RoleAccount& account : kRoles) {
        // Requests are cleared on each pass, so the single recorded request belongs to this role.
        standin.ClearRequests();
        const core::LoginReply reply =
            core::RequestLogin(standin.state(), account.role, account.user, account.password);
        ASSERT_TRUE(reply.ok) << reply.message;
        EXPECT_EQ(reply.token.size(), 32u);
        EXPECT_EQ(reply.displayName, account.displayName) << "Chinese name percent-decoded from GBK";

        const auto requests = standin.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].role, account.role);
        EXPECT_EQ(requests[0].page, core::LoginPage(account.role));
        // The expected body uses the same Scramble setting as the fixture state, so client and
        // fixture encode it alike.
        EXPECT_EQ(requests[0].rawBody,
                  core::BuildLoginBody(account.user, account.password, standin.state().settings.Scramble()))
            << "the body is the Base64 text alone, no field name";

        // The token is remembered for the role it was handed out by.
        const std::string token = reply.token;
        // store().With runs the lambda on the store's data. The token must be in this role's token
        // set and absent from the other role's.
        const bool knownHere = standin.service().store().With(
            [&](standin::StoreData& data) { return data.ForRole(account.role).tokens.count(token) == 1; });
        const bool knownThere = standin.service().store().With([&](standin::StoreData& data) {
            const core::Role other =
                account.role == core::Role::Developer ? core::Role::Agent : core::Role::Developer;
            return data.ForRole(other).tokens.count(token) == 1;
        });
        EXPECT_TRUE(knownHere);
        EXPECT_FALSE(knownThere);
    }
}

// One failing login: the credentials sent and the message RequestLogin must return.
struct FailureCase {
    const char* what;
    std::string user;
    std::string password;
    std::string_view message;
};

// For each role, the cases cover a wrong password, an unknown user, empty fields and the other
// role's account. The other role's account counts as unknown, because each role has its own
// accounts. A failed reply never carries a token.
TEST(LoginProtocol, WrongPasswordAndUnknownUserGiveTheirMessages) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    for (const RoleAccount& account : kRoles) {
        const FailureCase cases[] = {
            {"wrong password (-106)", std::string(account.user), "not-the-password",
             core::kLoginWrongPassword},
            {"unknown user (-107)", "nobody-here", "x", core::kLoginUnknownUser},
            {"empty boxes are sent and answered", "", "", core::kLoginUnknownUser},
            {"the other role's account is unknown here",
             std::string(account.role == core::Role::Developer ? standin::kDemoAgentUser
                                                               : standin::kDemoDeveloperUser),
             std::string(account.role == core::Role::Developer ? standin::kDemoAgentPassword
                                                               : standin::kDemoDeveloperPassword),
             core::kLoginUnknownUser},
        };
        for (const FailureCase& c : cases) {
            const core::LoginReply reply =
                core::RequestLogin(standin.state(), account.role, c.user, c.password);
            EXPECT_FALSE(reply.ok) << c.what;
            EXPECT_EQ(reply.message, c.message) << c.what;
            EXPECT_TRUE(reply.token.empty()) << c.what;
        }
    }
}

TEST(LoginProtocol, ABodyUnderAnotherKeyOrADeadServiceFailsThePlainWay) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    // The key is changed only on a copy of the fixture state, so the fixture itself still works
    // for the second half.
    core::ClientState state = standin.state();
    state.settings.requestBodyKey = "0123456789";
    core::LoginReply reply = core::RequestLogin(state, core::Role::Developer, standin::kDemoDeveloperUser,
                                                standin::kDemoDeveloperPassword);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.message, core::kLoginFailed) << "the stand-in answers -101";

    // The state is taken fresh from the fixture before Stop, so only the stopped service differs.
    // With no reply at all, the message is still kLoginFailed.
    state = standin.state();
    standin.service().Stop();
    reply =
        core::RequestLogin(state, core::Role::Agent, standin::kDemoAgentUser, standin::kDemoAgentPassword);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.message, core::kLoginFailed);
}

// LogIn writes the token, displayName and loginUserName into the fixture's state. The agent login
// overwrites the developer's values with a different 32-character token.
TEST(LoginProtocol, FixtureLogInRecordsTheLoginInTheState) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    ASSERT_TRUE(standin.LogIn(core::Role::Developer));
    const std::string developerToken = standin.state().login.token;
    ASSERT_TRUE(standin.LogIn(core::Role::Agent));
    EXPECT_EQ(standin.state().login.token.size(), 32u);
    EXPECT_NE(standin.state().login.token, developerToken);
    EXPECT_EQ(standin.state().login.displayName, standin::kDemoAgentName);
    EXPECT_EQ(standin.state().login.loginUserName, standin::kDemoAgentUser);
}

}  // namespace
