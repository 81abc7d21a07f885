// The stand-in's card-key pages: what each role sees, the filters, and the codes it answers for
// bad input and for keys in the wrong state.
#include <gtest/gtest.h>

#include "cards/card_key_pages.h"
#include "core/protocol.h"
#include "core/text_ops.h"
#include "standin/store.h"
#include "support/standin_fixture.h"

namespace cards_tests {
namespace {

using core::Role;

class CardStandinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(s.Started());
        ASSERT_TRUE(s.LogIn(Role::Developer));
        developerToken = s.state().login.token;
        ASSERT_TRUE(s.LogIn(Role::Agent));
        agentToken = s.state().login.token;
    }

    std::string Ask(Role role, std::string_view page,
                    const std::vector<std::pair<std::string, std::string>>& fields,
                    std::string token = "(login)") {
        // The "(login)" default picks the role's saved token; any other string, such as a made-up
        // 32-hex token, is sent unchanged.
        core::FormBody body(token == "(login)" ? (role == Role::Developer ? developerToken : agentToken)
                                               : token);
        for (const auto& [key, value] : fields) {
            // card, apply and data go through Encoded; every other field is added raw.
            if (key == "card" || key == "apply" || key == "data") {
                body.Encoded(key, value);
            } else {
                body.Raw(key, value);
            }
        }
        return core::ReplyText(s.service().Handle(role, page, body.Bytes()));
    }

    std::vector<std::vector<std::string>> List(
        Role role, const std::vector<std::pair<std::string, std::string>>& filters) {
        // These defaults make a full list query. A filter replaces the value of the field with the
        // same key, and a key that is not among the defaults is ignored.
        std::vector<std::pair<std::string, std::string>> fields = {
            {"number", "1001"}, {"apply", ""}, {"card", "10"}, {"state", "7"},
            {"page", "1"},      {"type", "1"}, {"data", ""}};
        for (const auto& [key, value] : filters) {
            for (auto& field : fields) {
                if (field.first == key) field.second = value;
            }
        }
        core::ListPageData page;
        // EXPECT rather than ASSERT: a reply that does not parse records a failure and returns the
        // rows of the empty page.
        EXPECT_TRUE(core::ReadListPage(Ask(role, cards::CardKeyPagesOf(role).list, fields), page));
        return page.rows;
    }

    // Runs f on the stand-in's keys of software 1001.
    template <class F>
    void WithKeys(F f) {
        s.service().store().With([&](standin::StoreData& data) { f(data.cardKeys.bySoftware[1001]); });
    }

    testing_support::StandinFixture s;
    std::string developerToken;
    std::string agentToken;
};

TEST_F(CardStandinTest, BadTokensAndForeignSoftwareGetTheirCodes) {
    for (Role role : {Role::Developer, Role::Agent}) {
        const auto& pages = cards::CardKeyPagesOf(role);
        for (std::string_view page :
             {pages.list, pages.applicants, pages.remove, pages.change, pages.refund}) {
            EXPECT_EQ(
                Ask(role, page, {{"number", "1001"}, {"card", "X"}}, "0123456789abcdef0123456789abcdef"),
                "-101")
                << page;
        }
        EXPECT_EQ(Ask(role, pages.remove, {{"number", "1001"}}), "-101") << "no key";
        EXPECT_EQ(Ask(role, pages.list, {{"number", "9999"}}), "-103");
        EXPECT_EQ(Ask(role, pages.remove, {{"number", "9999"}, {"card", "X"}}), "-103");
        EXPECT_EQ(Ask(role, pages.change, {{"number", "9999"}, {"card", "X"}}), "-103");
        EXPECT_EQ(Ask(role, pages.remove, {{"number", "1001"}, {"card", "NOSUCHKEY"}}), "-104");
        EXPECT_EQ(Ask(role, pages.change, {{"number", "1001"}, {"card", "NOSUCHKEY"}}), "-104");
        // For an unknown key, refund answers -103, while remove and change answer -104.
        EXPECT_EQ(Ask(role, pages.refund, {{"number", "1001"}, {"card", "NOSUCHKEY"}}), "-103");
    }
    EXPECT_EQ(Ask(Role::Agent, cards::kAgentCardKeyPages.list, {{"number", "1003"}}), "-103")
        << "the agent does not sell 1003";
    // The developer may ask for 1003 and gets an empty page: no rows, and "</y>0" after them.
    EXPECT_EQ(Ask(Role::Developer, cards::kDeveloperCardKeyPages.list, {{"number", "1003"}}), "</y>0");
}

TEST_F(CardStandinTest, AnAgentSeesOnlyTheKeysMadeForIt) {
    EXPECT_EQ(Ask(Role::Agent, cards::kAgentCardKeyPages.applicants, {{"number", "1001"}}),
              "全部</f>演示代理商");
    const std::string developerApplicants =
        Ask(Role::Developer, cards::kDeveloperCardKeyPages.applicants, {{"number", "1001"}});
    // Split on the separator, the developer's applicants make three entries, against the agent's
    // two.
    EXPECT_EQ(core::SplitByDelimiter(developerApplicants, "</f>").size(), 3u);
    const auto rows = List(Role::Agent, {});
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_EQ(row[1], "演示代理商");

    // A developer's key is no key for the agent.
    const std::string foreign = List(Role::Developer, {{"apply", "演示开发者"}}).front().front();
    EXPECT_EQ(Ask(Role::Agent, cards::kAgentCardKeyPages.remove, {{"number", "1001"}, {"card", foreign}}),
              "-104");
}

TEST_F(CardStandinTest, ListFiltersByTypeStateSearchAndPage) {
    for (const auto& row : List(Role::Developer, {{"card", "3"}})) EXPECT_EQ(row[2], "3");
    const auto refunded = List(Role::Developer, {{"state", "3"}});
    ASSERT_EQ(refunded.size(), 1u);
    EXPECT_EQ(refunded[0][5], "2");
    for (const auto& row : List(Role::Developer, {{"state", "4"}}))
        EXPECT_EQ(row.size() > 4 ? row[4] : "", "");
    const auto remarks = List(Role::Developer, {{"type", "2"}, {"data", "客户预留"}});
    ASSERT_FALSE(remarks.empty());
    for (const auto& row : remarks) EXPECT_EQ(row[8], "客户预留");
    // With 31 keys at 12 a page, pages 1 and 2 hold 24, page 3 holds the last 7 and page 4 is
    // empty.
    EXPECT_EQ(List(Role::Developer, {{"page", "3"}}).size(), 7u) << "31 keys, 12 a page";
    EXPECT_TRUE(List(Role::Developer, {{"page", "4"}}).empty());
}

TEST_F(CardStandinTest, DeleteIsAllOrNothing) {
    const auto rows = List(Role::Developer, {});
    const std::string a = rows[0][0], b = rows[1][0];
    const auto& pages = cards::kDeveloperCardKeyPages;
    // Keys are joined and ended with "</f>". One unknown key refuses the whole batch with -104, so
    // key a is still first afterwards.
    EXPECT_EQ(Ask(Role::Developer, pages.remove, {{"number", "1001"}, {"card", a + "</f>NOSUCH</f>"}}),
              "-104");
    EXPECT_EQ(List(Role::Developer, {}).front().front(), a);
    EXPECT_EQ(Ask(Role::Developer, pages.remove, {{"number", "1001"}, {"card", a + "</f>" + b + "</f>"}}),
              "1");
    EXPECT_EQ(List(Role::Developer, {}).front().front(), rows[2][0]);

    // With agentMayDelete turned off, the agent's delete of its own key answers -105.
    s.service().store().With([](standin::StoreData& data) { data.cardKeys.agentMayDelete = false; });
    const std::string agentKey = List(Role::Agent, {}).front().front();
    EXPECT_EQ(Ask(Role::Agent, cards::kAgentCardKeyPages.remove, {{"number", "1001"}, {"card", agentKey}}),
              "-105");
}

TEST_F(CardStandinTest, ChangeAndRefundAnswerByTheKeysState) {
    std::string normal, used, changePeriodOver;
    WithKeys([&](std::vector<standin::CardKeyRecord>& keys) {
        for (auto& k : keys) {
            // Only keys in state 0 are looked at. normal and used take the first match, while
            // changePeriodOver keeps the last match.
            if (k.state != 0) continue;
            if (k.changePeriodOver)
                changePeriodOver = k.key;
            else if (k.usedAt.empty() && normal.empty())
                normal = k.key;
            else if (!k.usedAt.empty() && used.empty())
                used = k.key;
        }
    });
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(used.empty());
    ASSERT_FALSE(changePeriodOver.empty());
    const auto& dev = cards::kDeveloperCardKeyPages;
    const auto ask = [&](std::string_view page, const std::string& key) {
        return Ask(Role::Developer, page, {{"number", "1001"}, {"card", key}});
    };
    EXPECT_EQ(ask(dev.change, changePeriodOver), "-106");
    EXPECT_EQ(ask(dev.refund, used), "-104");
    // A change answers with a 20-character replacement key. After that, the old key cannot be
    // changed again (-105) or refunded (-106), and the replacement refunds once and then answers
    // -105 to both.
    const std::string replacement = ask(dev.change, normal);
    EXPECT_EQ(replacement.size(), 20u);
    EXPECT_EQ(ask(dev.change, normal), "-105");
    EXPECT_EQ(ask(dev.refund, normal), "-106");
    EXPECT_EQ(ask(dev.refund, replacement), "1");
    EXPECT_EQ(ask(dev.refund, replacement), "-105");
    EXPECT_EQ(ask(dev.change, replacement), "-105");

    // An agent may change a key only so often.
    const std::string agentKey = List(Role::Agent, {{"state", "1"}}).front().front();
    WithKeys([&](std::vector<standin::CardKeyRecord>& keys) {
        for (auto& k : keys) {
            // Setting the agent key's change count to 3 makes the next change answer -107.
            if (k.key == agentKey) k.changeCount = 3;
        }
    });
    EXPECT_EQ(Ask(Role::Agent, cards::kAgentCardKeyPages.change, {{"number", "1001"}, {"card", agentKey}}),
              "-107");
}

}  // namespace
}  // namespace cards_tests
