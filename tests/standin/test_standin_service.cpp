// The stand-in service: routing, GBK on the wire, scripted replies, request recording, tokens.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "core/http_request.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "standin/service.h"
#include "standin/wire.h"
#include "support/standin_fixture.h"

namespace {

using core::Role;

// Holds one expected decoded field: its key, its value after decoding, and whether that value
// arrived percent-encoded.
struct FieldExpectation {
    std::string key;
    std::string value;
    bool encoded;
};

TEST(StandinWire, FormBodiesAreSplitAndDecoded) {
    struct Case {
        std::string body;
        std::vector<FieldExpectation> fields;
    };
    // The cases mark a field encoded only where its whole value is written as upper-case %XX
    // escapes; lower-case escapes and an escape mixed with a plain letter decode the same but are
    // not marked. A pair without = gets an empty value, empty pairs between && are dropped, the
    // value runs past a later =, and a broken escape stays literal.
    const Case cases[] = {
        {"", {}},
        {"token=abc&page=1", {{"token", "abc", false}, {"page", "1", false}}},
        {"data=%D6%D0%61", {{"data", "中a", true}}},
        {"data=%d6%d0", {{"data", "中", false}}},  // decoded, but not the upper-case form the console sends
        {"data=%61b", {{"data", "ab", false}}},
        {"name=\xD5\xC5\xC8\xFD", {{"name", "张三", false}}},  // raw GBK
        {"empty=&flag&&x=a=b", {{"empty", "", false}, {"flag", "", false}, {"x", "a=b", false}}},
        {"bad=%G1%", {{"bad", "%G1%", false}}},
    };
    for (const Case& c : cases) {
        const std::vector<standin::FormField> fields = standin::DecodeFormBody(c.body);
        ASSERT_EQ(fields.size(), c.fields.size()) << c.body;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].key, c.fields[i].key) << c.body;
            EXPECT_EQ(fields[i].value, c.fields[i].value) << c.body;
            EXPECT_EQ(fields[i].encoded, c.fields[i].encoded) << c.body;
        }
    }
    // ReplyBytes turns reply text into GBK bytes: the ASCII 1 stays one byte and 中 becomes two.
    EXPECT_EQ(standin::ReplyBytes("1中"), "1\xD6\xD0");
}

TEST(StandinService, UnknownPagesAnswerMinus101OnBothRoles) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    for (Role role : {Role::Developer, Role::Agent}) {
        // An unknown page name still gets an answer, -101, rather than a failed request.
        EXPECT_EQ(core::PostPage(standin.state(), role, "zzzzzzzzzzzzzzzz", "token=x"), "-101");
    }
    // A login page exists only for its own role.
    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, core::kDeveloperLoginPage, ""), "-101");
}

TEST(StandinService, EveryRequestIsRecordedFieldByField) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    // FormBody starts with the token field; Raw and Encoded append fields in call order, and Raw
    // writes the number 7 as "7".
    core::FormBody body(std::string(32, 't'));
    body.Raw("number", 7).Encoded("data", "中 a&b=c").Raw("name", "张三").Encoded("remark", "");
    core::PostPage(standin.state(), Role::Agent, "s05rr1wcs9iv9ri5", body);

    const auto requests = standin.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const standin::RecordedRequest& request = requests[0];
    EXPECT_EQ(request.role, Role::Agent);
    EXPECT_EQ(request.page, "s05rr1wcs9iv9ri5");
    // rawBody keeps the exact bytes sent, before any decoding.
    EXPECT_EQ(request.rawBody, body.Bytes());
    // The empty value added with Encoded is recorded as not encoded, since an empty value contains
    // no escapes.
    const std::vector<FieldExpectation> expected = {
        {"token", std::string(32, 't'), false},
        {"number", "7", false},
        {"data", "中 a&b=c", true},
        {"name", "张三", false},
        {"remark", "", false},
    };
    ASSERT_EQ(request.fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(request.fields[i].key, expected[i].key);
        EXPECT_EQ(request.fields[i].value, expected[i].value) << expected[i].key;
        EXPECT_EQ(request.fields[i].encoded, expected[i].encoded) << expected[i].key;
    }
    EXPECT_EQ(request.Value("data"), "中 a&b=c");
    // Asking for a key that was not sent gives an empty string.
    EXPECT_EQ(request.Value("absent"), "");

    standin.ClearRequests();
    EXPECT_TRUE(standin.Requests().empty());
}

TEST(StandinService, ScriptedRepliesGoFirstInFirstOutThenTheHandlerAnswersAgain) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    const std::string_view page = core::kDeveloperLoginPage;
    // Replies are queued per role and page and are given out in the order queued.
    standin.QueueReply(Role::Developer, page, "-106");
    standin.QueueReply(Role::Developer, page, "第一页</y>3");

    // The agent's post does not consume the developer's queue, and the agent has no such page, so
    // it gets -101.
    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, page, ""), "-101")
        << "queued for the other role only";
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, page, ""), "-106");
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, page, ""), "第一页</y>3");
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, page, "not a login body"), "-101")
        << "the handler answers once the queue is empty";
    // Four requests: the agent's, the two scripted answers and the one answered by the handler.
    EXPECT_EQ(standin.Requests().size(), 4u) << "scripted requests are recorded too";
}

TEST(StandinService, ScriptedRepliesCarryAStatusOrDropTheConnection) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    const std::string page = "aaaaaaaaaaaaaaaa";
    // There are three scripted replies: a 500 with an HTML body and its own content type, some
    // bytes followed by a dropped connection, and a drop with no bytes at all.
    standin.service().QueueScriptedReply(
        Role::Developer, page,
        {.bytes = "<html>Server Error</html>", .status = 500, .contentType = "text/html"});
    standin.service().QueueScriptedReply(Role::Developer, page, {.bytes = "1</y>2", .dropConnection = true});
    standin.service().QueueScriptedReply(Role::Developer, page, {.dropConnection = true});

    // An httplib client is used directly so that the status and headers can be seen;
    // core::PostPage returns only the text.
    httplib::Client client("127.0.0.1", standin.service().Port(Role::Developer));
    const httplib::Result error = client.Post("/" + page, "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, 500);
    EXPECT_EQ(error->body, "<html>Server Error</html>");
    EXPECT_EQ(error->get_header_value("Content-Type"), "text/html");
    EXPECT_FALSE(client.Post("/" + page, "", "application/x-www-form-urlencoded"))
        << "half a reply, then the connection closed";
    const std::string url = core::RequestUrl(standin.state(), Role::Developer, page);
    EXPECT_EQ(core::HttpRequest(url, core::kHttpPost, ""), "")
        << "no body at all, then the connection closed";
    // All three requests are recorded, including the two whose connections were dropped.
    EXPECT_EQ(standin.Requests().size(), 3u);
}

TEST(StandinService, OneReplyCanAnswerEveryPageUntilItIsWithdrawn) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    standin.QueueReply(Role::Agent, core::kAgentLoginPage, "-107");
    // The fixed answer covers every page and both roles, but a reply already queued goes first.
    standin.service().AnswerEveryPage(standin::ScriptedReply{.bytes = "junk"});

    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, core::kAgentLoginPage, ""), "-107")
        << "queued first";
    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, core::kAgentLoginPage, ""), "junk");
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, "bbbbbbbbbbbbbbbb", ""), "junk");
    // LogIn fails because the login page also answers with the fixed junk.
    EXPECT_FALSE(standin.LogIn(Role::Developer)) << "the login pages too";

    standin.service().AnswerEveryPage(std::nullopt);
    EXPECT_TRUE(standin.LogIn(Role::Developer)) << "the handlers answer again";
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, "bbbbbbbbbbbbbbbb", ""), "-101");
    // Six requests: three posts, the failed login, the successful login and the last post, each
    // login making one request here.
    EXPECT_EQ(standin.Requests().size(), 6u) << "every request is recorded";
}

TEST(StandinService, EveryReplyCanBeReshapedFromWhatTheHandlerAnswered) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    // The reshaper receives the handler's answer and returns the reply actually sent, here that
    // answer in brackets.
    standin.service().ReshapeEveryReply([](std::string_view reply) {
        return standin::ScriptedReply{.bytes = "[" + std::string(reply) + "]"};
    });
    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, "bbbbbbbbbbbbbbbb", ""), "[-101]")
        << "the unknown page's answer, reshaped";
    EXPECT_FALSE(standin.LogIn(Role::Developer)) << "the login reply is reshaped too";

    standin.service().AnswerEveryPage(standin::ScriptedReply{.bytes = "fixed"});
    // The fixed reply is sent as it is and is not passed through the reshaper.
    EXPECT_EQ(core::PostPage(standin.state(), Role::Agent, "bbbbbbbbbbbbbbbb", ""), "fixed")
        << "a fixed reply goes first";
    standin.service().AnswerEveryPage(std::nullopt);
    // Passing nullptr removes the reshaper; with the fixed reply withdrawn too, logging in works
    // again.
    standin.service().ReshapeEveryReply(nullptr);
    EXPECT_TRUE(standin.LogIn(Role::Developer));
}

TEST(StandinService, RepliesTravelAsGbk) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    standin.QueueReply(Role::Developer, "aaaaaaaaaaaaaaaa", "公告");
    const std::string url = core::RequestUrl(standin.state(), Role::Developer, "aaaaaaaaaaaaaaaa");
    // HttpRequest returns the raw bytes, so the two queued characters arrive as four GBK bytes.
    EXPECT_EQ(core::HttpRequest(url, core::kHttpPost, ""), "\xB9\xAB\xB8\xE6");

    // QueueRawReply sends its bytes unconverted, here with a zero byte right after the 1.
    standin.service().QueueRawReply(Role::Developer, "aaaaaaaaaaaaaaaa", std::string("1\0tail", 6));
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, "aaaaaaaaaaaaaaaa", ""), "1")
        << "the reply text ends at the first zero byte";
}

TEST(StandinService, LaterPagesCanCheckTheTokenOfTheirRole) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    // AddPage adds a handler for one page name on one role; TokenOwner yields the owner of a live
    // token of that role, or nothing.
    standin.service().AddPage(Role::Developer, "tokencheckpage01", [](standin::PageContext& context) {
        const auto owner = context.TokenOwner();
        return owner ? *owner : std::string(standin::kReplyBadRequest);
    });
    const auto ask = [&](const std::string& token) {
        return core::PostPage(standin.state(), Role::Developer, "tokencheckpage01", core::FormBody(token));
    };
    // An empty token and 32 zeros belong to no session.
    EXPECT_EQ(ask(""), "-101");
    EXPECT_EQ(ask(std::string(32, '0')), "-101");

    ASSERT_TRUE(standin.LogIn(Role::Agent));
    EXPECT_EQ(ask(standin.state().login.token), "-101") << "an agent token is not a developer token";

    ASSERT_TRUE(standin.LogIn(Role::Developer));
    const std::string first = standin.state().login.token;
    EXPECT_EQ(ask(first), "demo_dev");
    ASSERT_TRUE(standin.LogIn(Role::Developer));
    // A second developer login ends the first session, so the older token is refused while the new
    // one works.
    EXPECT_EQ(ask(first), "-101") << "a new login ends the earlier session";
    EXPECT_EQ(ask(standin.state().login.token), "demo_dev");
}

// A long percent-encoded form body (a 5,000-byte text becomes 15,000 bytes) is read whole; only
// a body beyond the service's own limit of 8 MiB is refused.
TEST(StandinService, FormBodiesUpToTheServicesOwnLimitAreAccepted) {
    testing_support::StandinFixture standin;
    ASSERT_TRUE(standin.Started());
    standin.service().AddPage(Role::Developer, "bodylengthpage01", [](standin::PageContext& context) {
        return std::to_string(context.request.Value("data").size());
    });
    // Encoding triples each byte, so 5,000 x's travel as 15,000 bytes and 200,000 as 600,000, both
    // under 8 MiB; the handler answers with the decoded length.
    for (std::size_t length : {std::size_t{5000}, std::size_t{200000}}) {
        core::FormBody body(std::string(32, 't'));
        body.Encoded("data", std::string(length, 'x'));
        EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, "bodylengthpage01", body),
                  std::to_string(length));
    }
    const std::string url = core::RequestUrl(standin.state(), Role::Developer, "bodylengthpage01");
    // The raw body is 8 MiB plus the five bytes of "data=", so it is refused and no reply text
    // comes back.
    EXPECT_EQ(core::HttpRequest(url, core::kHttpPost, "data=" + std::string(8u * 1024u * 1024u, 'x')), "")
        << "beyond 8 MiB";
    // "data=ok" decodes to two bytes, showing the service still answers after the refusal.
    EXPECT_EQ(core::PostPage(standin.state(), Role::Developer, "bodylengthpage01", "data=ok"), "2")
        << "the service goes on";
}

// The record of requests keeps the newest ones only, by count and by body bytes.
TEST(StandinService, RecordedRequestsAreBounded) {
    // Handle is called without Start, so the recording is checked without any network traffic.
    standin::Service service;
    const std::size_t limit = standin::Service::kMaxRecordedRequests;
    // limit + 5 requests are made, so the five oldest (n = 0 to 4) are dropped.
    for (std::size_t i = 0; i < limit + 5; ++i)
        service.Handle(Role::Developer, "zzzzzzzzzzzzzzzz", "n=" + std::to_string(i));
    std::vector<standin::RecordedRequest> requests = service.Requests();
    ASSERT_EQ(requests.size(), limit);
    EXPECT_EQ(requests.front().Value("n"), "5");
    EXPECT_EQ(requests.back().Value("n"), std::to_string(limit + 4));

    service.ClearRequests();
    // Each body is a third of the byte limit, so four exceed it and the oldest, a, is dropped,
    // leaving b, c and d within the limit.
    const std::size_t large = standin::Service::kMaxRecordedBodyBytes / 3;
    for (char c : {'a', 'b', 'c', 'd'})
        service.Handle(Role::Agent, "zzzzzzzzzzzzzzzz", std::string(large, c));
    requests = service.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests.front().rawBody[0], 'b');
    EXPECT_EQ(requests.back().rawBody[0], 'd');

    service.ClearRequests();
    // A single body one byte over the limit is still kept because it is the newest.
    service.Handle(Role::Agent, "zzzzzzzzzzzzzzzz",
                   std::string(standin::Service::kMaxRecordedBodyBytes + 1, 'e'));
    EXPECT_EQ(service.Requests().size(), 1u) << "the newest request is always kept";
}

TEST(StandinService, StartsOnFreePortsAndReportsAPortInUse) {
    standin::Service first;
    // With no arguments, Start picks a free port for each role, and the two ports differ.
    ASSERT_TRUE(first.Start());
    EXPECT_GT(first.Port(Role::Developer), 0);
    EXPECT_NE(first.Port(Role::Developer), first.Port(Role::Agent));
    // BaseUrl is the loopback address with the role's port and a trailing slash.
    EXPECT_EQ(first.BaseUrl(Role::Agent),
              "http://127.0.0.1:" + std::to_string(first.Port(Role::Agent)) + "/");

    EXPECT_EQ(first.StartFailure(), "");

    // A port in use is refused, never shared, and the refusal names the address, the service and
    // the system's reason on one line.
    const std::string inUse = std::system_category().message(EADDRINUSE);
    const std::string developerPort = std::to_string(first.Port(Role::Developer));
    const std::string agentPort = std::to_string(first.Port(Role::Agent));
    standin::Service second;
    // Start takes the developer port first and the agent port second, with 0 meaning any free
    // port; a port already in use makes it fail and leaves that port reported as 0.
    EXPECT_FALSE(second.Start(first.Port(Role::Developer), 0));
    EXPECT_EQ(second.Port(Role::Developer), 0);
    EXPECT_EQ(second.StartFailure(),
              "cannot listen on 127.0.0.1:" + developerPort + " for the developer service: " + inUse);
    // Here the developer side could start on a free port, but it is shut down again when the agent
    // port fails, so the developer port reads 0.
    EXPECT_FALSE(second.Start(0, first.Port(Role::Agent)));
    EXPECT_EQ(second.Port(Role::Developer), 0) << "nothing is left running";
    EXPECT_EQ(second.StartFailure(),
              "cannot listen on 127.0.0.1:" + agentPort + " for the agent service: " + inUse);
    // A second Stop does no harm; stopping frees both ports for the second service to start.
    first.Stop();
    first.Stop();
    EXPECT_TRUE(second.Start());
    EXPECT_EQ(second.StartFailure(), "") << "a successful start forgets the last failure";
}

}  // namespace
