// The stand-in's single-code pages and its card-key dialog pages: what each role sees and the codes
// it answers for bad input, and the calendar arithmetic of added time.
#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "cards/card_key_pages.h"
#include "cards/single_code_pages.h"
#include "core/json_object.h"
#include "core/protocol.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/card_keys.h"
#include "standin/single_codes.h"
#include "standin/store.h"
#include "support/standin_fixture.h"

namespace cards_tests {
namespace {

using core::Role;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Each test gets a fresh fixture with both roles logged in. tokens[0] holds the developer's token
// and tokens[1] the agent's, and Ask picks between them by role unless a token is passed in.
class SingleCodeStandinTest : public ::testing::Test {
  protected:
    // The developer logs in first, then the agent. Each token is copied right after its own login,
    // before the next login can change state().login. A failed assertion here stops the test
    // before any page is asked.
    void SetUp() override {
        ASSERT_TRUE(s.Started());
        ASSERT_TRUE(s.LogIn(Role::Developer));
        tokens[0] = s.state().login.token;
        ASSERT_TRUE(s.LogIn(Role::Agent));
        tokens[1] = s.state().login.token;
    }
    // Encodes the fields, in vector order, into a form body that carries either the given token or
    // the role's saved one. It passes the bytes to the service's handler for that role and page
    // and returns the reply as text, so tests compare reply codes as strings.
    std::string Ask(Role role, std::string_view page, const Fields& fields, const char* token = nullptr) {
        core::FormBody body(token ? token : tokens[role == Role::Developer ? 0 : 1]);
        for (const auto& [key, value] : fields) body.Encoded(key, value);
        return core::ReplyText(s.service().Handle(role, page, body.Bytes()));
    }
    // Asks the role's list page for software 1001 with default fields (card 10, state 1, page 1,
    // type 1) and returns the parsed rows. A filter only replaces the value of a default field
    // with the same key; a key that is not among the defaults is silently dropped. For example,
    // {{"state","7"}} sends state=7 and keeps every other default.
    std::vector<std::vector<std::string>> List(Role role, const Fields& filters = {}) {
        Fields fields = {{"number", "1001"}, {"apply", ""}, {"card", "10"}, {"state", "1"},
                         {"page", "1"},      {"type", "1"}, {"data", ""}};
        for (const auto& [key, value] : filters) {
            for (auto& field : fields) {
                if (field.first == key) field.second = value;
            }
        }
        core::ListPageData page;
        // A parse failure marks the test failed but does not stop it; the function still returns
        // page.rows.
        EXPECT_TRUE(core::ReadListPage(Ask(role, cards::SingleCodePagesOf(role).list, fields), page));
        return page.rows;
    }
    // Reads the stored record for code under software 1001 straight from the store, bypassing the
    // pages. An unknown code yields a default-constructed record.
    standin::SingleCodeRecord Record(const std::string& code) {
        standin::SingleCodeRecord found;
        s.service().store().With([&](standin::StoreData& data) {
            if (auto* record = data.singleCodes.Find(1001, code)) found = *record;
        });
        return found;
    }

    testing_support::StandinFixture s;
    std::string tokens[2];
};

// Three layers of rejection for each role. A well-formed token that matches no login gets -101 on
// every page. Software the account does not have (9999) gets -103. A create for that software, or
// a remove of an unknown code, gets -104.
TEST_F(SingleCodeStandinTest, BadTokensForeignSoftwareAndUnknownCodesGetTheirCodes) {
    for (Role role : {Role::Developer, Role::Agent}) {
        const cards::SingleCodePages& pages = cards::SingleCodePagesOf(role);
        // create is in this list but not in the foreign-software list below, because for create an
        // unknown software number is answered -104 rather than -103.
        for (std::string_view page : {pages.list, pages.remove, pages.state, pages.create, pages.addTime,
                                      pages.loadData, pages.saveData, pages.details}) {
            EXPECT_EQ(
                Ask(role, page, {{"number", "1001"}, {"name", "X"}}, "0123456789abcdef0123456789abcdef"),
                "-101")
                << page;
        }
        const Fields foreign = {
            {"number", "9999"}, {"name", "X"}, {"state", "1"}, {"mode", "1"}, {"data", "1"}};
        for (std::string_view page : {pages.list, pages.remove, pages.state, pages.addTime, pages.loadData,
                                      pages.saveData, pages.details})
            EXPECT_EQ(Ask(role, page, foreign), "-103") << page;
        EXPECT_EQ(
            Ask(role, pages.create, {{"number", "9999"}, {"card", "1"}, {"length", "2"}, {"amount", "1"}}),
            "-104");
        EXPECT_EQ(Ask(role, pages.remove, {{"number", "1001"}, {"name", "NOSUCH"}}), "-104");
    }
    // This uses the valid developer token and software 1001, yet the batch page answers -101 for
    // range 4.
    EXPECT_EQ(Ask(Role::Developer, cards::kSingleCodeBatchTimePage,
                  {{"number", "1001"}, {"range", "4"}, {"mode", "1"}, {"data", "1"}}),
              "-101");
}

// Rows are indexed by column: row[1] is the code and row[2] is the account it was made for, which
// is the field the apply filter selects on.
TEST_F(SingleCodeStandinTest, AnAgentSeesAndChangesOnlyTheCodesMadeForIt) {
    const auto agentRows = List(Role::Agent);
    ASSERT_FALSE(agentRows.empty());
    for (const auto& row : agentRows) EXPECT_EQ(row[2], "演示代理商");
    std::string developerCode;
    // Keeps the last developer-made code on the first page; any one of them will do.
    for (const auto& row : List(Role::Developer, {{"apply", "演示开发者"}})) developerCode = row[1];
    ASSERT_FALSE(developerCode.empty());
    const auto& agent = cards::kAgentSingleCodePages;
    // For a developer's code, the agent's remove page answers -104 and its details page answers
    // -101.
    EXPECT_EQ(Ask(Role::Agent, agent.remove, {{"number", "1001"}, {"name", developerCode}}), "-104");
    EXPECT_EQ(Ask(Role::Agent, agent.details, {{"number", "1001"}, {"name", developerCode}}), "-101");

    // Turns off the agent's delete, state and data-write permissions directly in the store. Each
    // refused action then has its own code: -105, -104 and -107.
    s.service().store().With([](standin::StoreData& data) {
        data.singleCodes.agentMayDelete = false;
        data.singleCodes.agentMaySetState = false;
        data.singleCodes.agentMayWriteData = false;
    });
    const std::string own = agentRows.front()[1];
    EXPECT_EQ(Ask(Role::Agent, agent.remove, {{"number", "1001"}, {"name", own}}), "-105");
    EXPECT_EQ(Ask(Role::Agent, agent.state, {{"number", "1001"}, {"name", own}, {"state", "1"}}), "-104");
    EXPECT_EQ(Ask(Role::Agent, agent.saveData, {{"number", "1001"}, {"name", own}}), "-107");
}

// Names joined with </f> are removed in one request. A single unknown name fails the whole request
// with -104 and leaves the first code listed. Two known names delete both, so the former third row
// moves to the top. The test assumes at least three rows.
TEST_F(SingleCodeStandinTest, DeletingIsAllOrNothing) {
    const auto rows = List(Role::Developer);
    const std::string a = rows[0][1], b = rows[1][1];
    const auto& pages = cards::kDeveloperSingleCodePages;
    EXPECT_EQ(Ask(Role::Developer, pages.remove, {{"number", "1001"}, {"name", a + "</f>NOSUCH</f>"}}),
              "-104");
    EXPECT_EQ(List(Role::Developer).front()[1], a);
    EXPECT_EQ(Ask(Role::Developer, pages.remove, {{"number", "1001"}, {"name", a + "</f>" + b + "</f>"}}),
              "1");
    EXPECT_EQ(List(Role::Developer).front()[1], rows[2][1]);
}

TEST_F(SingleCodeStandinTest, TimeGoesOnlyToActivatedCodesAndDataKeepsItsLimits) {
    std::string unused, running;
    for (const auto& row : List(Role::Developer, {{"state", "7"}})) unused = row[1];
    for (const auto& row : List(Role::Developer, {{"state", "3"}, {"card", "10"}}))
        if (!row[5].empty()) running = row[1];
    ASSERT_FALSE(unused.empty());
    ASSERT_FALSE(running.empty());
    const auto& pages = cards::kDeveloperSingleCodePages;
    // mode is the time unit and data is the amount. The calendar test at the end shows the units:
    // 1 minutes, 2 hours, 3 days, 4 weeks, 5 months, 6 years.
    const auto addTime = [&](const std::string& code, const std::string& mode, const std::string& amount) {
        return Ask(Role::Developer, pages.addTime,
                   {{"number", "1001"}, {"name", code}, {"mode", mode}, {"data", amount}});
    };
    // A code found under state 7 takes no time and is answered -104.
    EXPECT_EQ(addTime(unused, "3", "1"), "-104");
    const std::string before = Record(running).expiresAt;
    // Adding one day and then -1 day must restore expiresAt exactly, which shows that negative
    // amounts are accepted and subtract.
    EXPECT_EQ(addTime(running, "3", "1"), "1");
    EXPECT_EQ(addTime(running, "3", "-1"), "1");
    EXPECT_EQ(Record(running).expiresAt, before) << "a negative amount takes the time away again";
    // Unit 7 does not exist, 2147483647 years runs past the calendar, and "x" is not a number. All
    // three are answered -101.
    EXPECT_EQ(addTime(running, "7", "1"), "-101");
    EXPECT_EQ(addTime(running, "6", "2147483647"), "-101") << "beyond the calendar";
    EXPECT_EQ(addTime(running, "1", "x"), "-101");

    // The saveData fields are: code, the machine code; remark, the code's remark; and data, the
    // stored data.
    const auto save = [&](const std::string& machine, const std::string& remark, const std::string& data) {
        return Ask(
            Role::Developer, pages.saveData,
            {{"number", "1001"}, {"name", running}, {"code", machine}, {"remark", remark}, {"data", data}});
    };
    // The limits as answered: data of 201 characters gets -104, a machine code of 15 or 33
    // characters gets -105 while 16 is accepted, and a remark of 101 characters gets -106.
    EXPECT_EQ(save("", "", std::string(201, 'd')), "-104");
    EXPECT_EQ(save(std::string(15, 'm'), "", ""), "-105");
    EXPECT_EQ(save(std::string(33, 'm'), "", ""), "-105");
    EXPECT_EQ(save("", std::string(101, 'r'), ""), "-106");
    EXPECT_EQ(save(std::string(16, 'm'), "备注", "数据"), "1");
    core::JsonObject loaded;
    // loadData answers JSON whose text values are URL-encoded, so they are decoded before
    // comparing.
    ASSERT_TRUE(loaded.Parse(Ask(Role::Developer, pages.loadData, {{"number", "1001"}, {"name", running}})));
    EXPECT_EQ(core::UrlDecode(loaded.GetText("单码备注")), "备注");
    EXPECT_EQ(core::UrlDecode(loaded.GetText("机器码")), std::string(16, 'm'));
}

// Software 1003's price sheet has 9 members, and the member read here is empty until it is set.
// Card 9 is the type whose price appears under that member. Empty, non-numeric, three-decimal,
// negative and exponent prices all get -101, as does card 10. Foreign software gets -103. A price
// of 99.5 is stored and read back as "99.50".
TEST_F(SingleCodeStandinTest, PricesAreKeptPerSoftwareAndCardType) {
    const std::string load(cards::kCardPricesPage), edit(cards::kCardPriceEditPage);
    core::JsonObject prices;
    ASSERT_TRUE(prices.Parse(Ask(Role::Developer, load, {{"number", "1003"}})));
    EXPECT_EQ(prices.MemberNames().size(), 9u);
    EXPECT_EQ(prices.GetText("终身卡"), "");
    for (const char* bad : {"", "abc", "1.234", "-1", "1e3"})
        EXPECT_EQ(Ask(Role::Developer, edit, {{"number", "1003"}, {"card", "9"}, {"price", bad}}), "-101")
            << bad;
    EXPECT_EQ(Ask(Role::Developer, edit, {{"number", "1003"}, {"card", "10"}, {"price", "1"}}), "-101");
    EXPECT_EQ(Ask(Role::Developer, edit, {{"number", "9999"}, {"card", "9"}, {"price", "1"}}), "-103");
    EXPECT_EQ(Ask(Role::Developer, edit, {{"number", "1003"}, {"card", "9"}, {"price", "99.5"}}), "1");
    ASSERT_TRUE(prices.Parse(Ask(Role::Developer, load, {{"number", "1003"}})));
    EXPECT_EQ(prices.GetText("终身卡"), "99.50");
}

// The keys or codes of a generation reply; none when it is no success.
std::vector<std::string> GeneratedKeys(const std::string& reply) {
    // Any reply that is not JSON, or whose state is not "1", yields an empty vector. Callers check
    // the size, so a failed generation shows up as a count of 0.
    core::JsonObject result;
    if (!result.Parse(reply) || result.GetText("state") != "1") return {};
    // data is URL-decoded and then split on </h>, so a batch of three keys becomes three strings.
    return core::SplitByDelimiter(core::UrlDecode(result.GetText("data")), "</h>");
}

// The stand-in hands out no key or code its software already has: the key its next draw would give
// is planted first, and a generation (or a change's replacement key) must pass it by.
TEST_F(SingleCodeStandinTest, NewKeysAndCodesAreNeverOnesTheSoftwareHas) {
    // length is the key length that length code 1 produces on that page. codes is true when the
    // key is planted among single codes rather than card keys.
    struct Kind {
        std::string page;
        std::size_t length;  // of length code 1
        bool codes;
    };
    for (const Kind& kind : {Kind{std::string(cards::kDeveloperCardKeyPages.create), 8, false},
                             Kind{std::string(cards::kDeveloperSingleCodePages.create), 5, true}}) {
        SCOPED_TRACE(kind.page);
        std::string planted;
        s.service().store().With([&](standin::StoreData& data) {
            // Draws from a copy of the store's generator, so data.random is not advanced and
            // planted matches what the service's next draw yields.
            std::mt19937_64 next = data.random;
            planted = standin::NewKeyOfLength(next, "", kind.length);
            if (kind.codes) {
                // Overwrites the first existing record so that software 1001 already holds the
                // planted key.
                data.singleCodes.bySoftware[1001].front().code = planted;
            } else {
                data.cardKeys.bySoftware[1001].front().key = planted;
            }
        });
        const std::vector<std::string> made = GeneratedKeys(Ask(Role::Developer, kind.page,
                                                                {{"number", "1001"},
                                                                 {"card", "1"},
                                                                 {"length", "1"},
                                                                 {"head", ""},
                                                                 {"amount", "3"},
                                                                 {"remark", ""}}));
        // Three keys must still come back, so the generator has to move past the collision rather
        // than return a short batch.
        ASSERT_EQ(made.size(), 3u);
        for (const std::string& key : made) EXPECT_NE(key, planted);
    }

    // normal becomes the first card key that is in the normal state and whose change period is not
    // over. The plain card key the generator would make next is planted on the last record.
    std::string normal, planted;
    s.service().store().With([&](standin::StoreData& data) {
        std::mt19937_64 next = data.random;
        planted = standin::NewCardKey(next);
        for (standin::CardKeyRecord& record : data.cardKeys.bySoftware[1001]) {
            if (record.state == standin::kCardStateNormal && !record.changePeriodOver && normal.empty())
                normal = record.key;
        }
        data.cardKeys.bySoftware[1001].back().key = planted;
    });
    const std::string replacement =
        Ask(Role::Developer, cards::kDeveloperCardKeyPages.change, {{"number", "1001"}, {"card", normal}});
    // The change page's reply is the replacement key itself, 20 characters long.
    EXPECT_EQ(replacement.size(), 20u);
    EXPECT_NE(replacement, planted);
}

// With prefix "AB" and total length 2, "AB" is the only possible key. The first call returns it
// and adds it to taken; the second finds nothing left and returns nullopt, so taken ends with one
// entry.
TEST(StandinKeys, AUniqueKeyIsNothingOnceEveryKeyOfItsShapeIsTaken) {
    std::mt19937_64 random(7);
    std::unordered_set<std::string> taken;
    EXPECT_EQ(standin::NewUniqueKey(random, "AB", 2, taken), "AB");
    EXPECT_EQ(standin::NewUniqueKey(random, "AB", 2, taken), std::nullopt);
    EXPECT_EQ(taken.size(), 1u);
}

// An agent buys a card type only at a price the developer set: an unpriced type is not for sale and
// costs nothing.
TEST_F(SingleCodeStandinTest, AnAgentCannotBuyACardTypeTheDeveloperHasNotPriced) {
    // Reads the first agent account's balance straight from the store.
    const auto balance = [&] {
        double value = 0;
        s.service().store().With(
            [&](standin::StoreData& data) { value = data.agent.accounts.front().balance; });
        return value;
    };
    const double before = balance();
    for (const std::string& page :
         {std::string(cards::kAgentCardKeyPages.create), std::string(cards::kAgentSingleCodePages.create)}) {
        SCOPED_TRACE(page);
        // For software 1002, card 4 has no price: the request is refused with -107 and the balance
        // must stay unchanged.
        const Fields unpriced = {{"number", "1002"}, {"card", "4"},   {"length", "2"},
                                 {"head", ""},       {"amount", "1"}, {"remark", ""}};
        const double held = balance();
        EXPECT_EQ(Ask(Role::Agent, page, unpriced), "-107");
        EXPECT_EQ(balance(), held);
        // Card 3 is priced, and two keys are bought on each of the two pages.
        const Fields priced = {{"number", "1002"}, {"card", "3"},   {"length", "2"},
                               {"head", ""},       {"amount", "2"}, {"remark", ""}};
        EXPECT_EQ(GeneratedKeys(Ask(Role::Agent, page, priced)).size(), 2u);
    }
    // The expected drop is 2 pages × 2 keys × 1.5 = 6.
    EXPECT_DOUBLE_EQ(balance(), before - 2 * 2 * 1.5);
}

// From 2024-01-31 10:00: 90 minutes gives 11:30, -10 hours gives midnight, 1 day gives 1 February,
// and 2 weeks gives 14 February. One month gives "31 February", which carries over to 2 March
// because 2024's February has 29 days. One year gives 2025-01-31. Unit 7, 8000 years and a billion
// minutes all give none. Parsing needs both a date and a time.
TEST(SingleCodeTime, AddsUnitsOnTheCalendar) {
    const std::int64_t start = *standin::SecondsOfDateTime("2024-01-31 10:00:00");
    const auto after = [&](int unit, std::int64_t amount) {
        const auto until = standin::AddTimeUnits(start, unit, amount);
        return until ? standin::DateTimeOfSeconds(*until) : std::string("none");
    };
    EXPECT_EQ(after(1, 90), "2024-01-31 11:30:00");
    EXPECT_EQ(after(2, -10), "2024-01-31 00:00:00");
    EXPECT_EQ(after(3, 1), "2024-02-01 10:00:00");
    EXPECT_EQ(after(4, 2), "2024-02-14 10:00:00");
    EXPECT_EQ(after(5, 1), "2024-03-02 10:00:00") << "31 January and a month: the calendar carries over";
    EXPECT_EQ(after(6, 1), "2025-01-31 10:00:00");
    EXPECT_EQ(after(7, 1), "none");
    EXPECT_EQ(after(6, 8000), "none");
    EXPECT_EQ(after(1, 1'000'000'000), "none");
    EXPECT_FALSE(standin::SecondsOfDateTime("2024-01-31"));
    EXPECT_FALSE(standin::SecondsOfDateTime("永久"));
}

}  // namespace
}  // namespace cards_tests
