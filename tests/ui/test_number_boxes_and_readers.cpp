// Number boxes (money with two decimals, whole counts saturated to the service's range) and lists
// that read their own replies.
#include <optional>

#include "test_list_frame_fixture.h"
#include "ui/number_boxes.h"

namespace frame_tests {
namespace {

// Both readers take the leading number after folding full-width digits, signs, point and the
// ideographic space to ASCII. Money rounds to two decimals ("7.006" gives "7.01", "+3.999" gives
// "4.00") and reads an exponent ("1e3" gives "1000.00"). Count stops at the point or at any letter
// and clamps to the 32-bit range, so "2147483648" becomes "2147483647" and "-99999999999" becomes
// "-2147483648".
TEST(NumberBoxes, MoneyAndCountTextsReadTheLeadingNumberAsTypedNumbersAreRead) {
    struct Case {
        const char* typed;
        const char* money;
        const char* count;
    };
    const Case cases[] = {
        {"8", "8.00", "8"},
        {"12.5", "12.50", "12"},
        {"abc", "0.00", "0"},
        {"", "0.00", "0"},
        {"-5", "-5.00", "-5"},
        {"  7.006", "7.01", "7"},
        {"+3.999", "4.00", "3"},
        {"１２．５", "12.50", "12"},      // full-width digits and point
        {"－３", "-3.00", "-3"},          // full-width minus
        {"＋４元", "4.00", "4"},          // full-width plus, a word after the number
        {"\xE3\x80\x80７", "7.00", "7"},  // an ideographic space before it
        {"12小时", "12.00", "12"},
        {"1,000", "1.00", "1"},  // no digit grouping is read
        {"2147483648", "2147483648.00", "2147483647"},
        {"-99999999999", "-99999999999.00", "-2147483648"},
        {"1e3", "1000.00", "1"},
        {"\xEF\xBC", "0.00", "0"},  // a cut character is no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ui::MoneyText(c.typed), c.money);
        EXPECT_EQ(ui::CountText(c.typed), c.count);
    }
    // AsciiNumberText folds only the full-width digits and point, leaving the Chinese label and
    // its full-width colon as they were.
    EXPECT_EQ(ui::AsciiNumberText("价格：１０．５０"), "价格：10.50");
}

// A box is rewritten only when it loses focus. Typing "3.1" leaves it as typed.
TEST(NumberBoxes, ABoxIsRewrittenWhenItLosesTheFocusNotWhenItGainsIt) {
    testing_support::DesktopDriver d;
    kit::Form form("NumberBoxTest", "", 300, 200);
    form.Add(kit::EditBox("编辑框_金额", {0, 0, 100, 30}));
    form.Add(kit::EditBox("编辑框_次数", {0, 40, 100, 30}));
    ui::AttachMoneyBox(form, "编辑框_金额");
    ui::AttachCountBox(form, "编辑框_次数");
    d.forms().Add(std::move(form));
    const kit::Handle window = d.Open("NumberBoxTest");
    d.Type(window, "编辑框_金额", "3.1");
    EXPECT_EQ(d.Text(window, "编辑框_金额"), "3.1");
    // Typing into the count box moves focus away from the money box, which only now becomes
    // "3.10". The count box keeps "4.9" until it loses focus in turn.
    d.Type(window, "编辑框_次数", "4.9");
    EXPECT_EQ(d.Text(window, "编辑框_金额"), "3.10");
    EXPECT_EQ(d.Text(window, "编辑框_次数"), "4.9");
    d.Focus(window, "编辑框_金额");
    EXPECT_EQ(d.Text(window, "编辑框_次数"), "4");
    EXPECT_EQ(d.Text(window, "编辑框_金额"), "3.10");
}

TEST_F(FrameTest, AListThatReadsItsOwnRepliesShowsTheRowsItGivesAndKeepsItsRowsOnNone) {
    // The page label and both paging buttons are cleared so the list has no paging. The reply
    // "-102" is put in keepOn.
    ui::ListPageSpec spec = PageSpec();
    spec.pageLabel.clear();
    spec.previousButton.clear();
    spec.nextButton.clear();
    spec.replies.keepOn = {"-102"};
    // Rows from "a,b;c,d" texts; anything without a comma is no list.
    spec.readRows = [](const std::string& reply) -> std::optional<std::vector<std::vector<std::string>>> {
        if (reply.find(',') == std::string::npos) return std::nullopt;
        std::vector<std::vector<std::string>> rows;
        std::size_t from = 0;
        // Looping while from <= size lets the last piece be read after the final ';'; end is
        // clamped to size when no ';' remains. A trailing ';' therefore adds an empty row.
        while (from <= reply.size()) {
            const std::size_t end = std::min(reply.find(';', from), reply.size());
            const std::string row = reply.substr(from, end - from);
            const std::size_t comma = row.find(',');
            rows.push_back(
                {"1001", row.substr(0, comma), "0", comma == std::string::npos ? "" : row.substr(comma + 1)});
            from = end + 1;
        }
        return rows;
    };
    // "甲,2099-01-01 00:00:00;乙,x" reads as two rows whose user column is 甲 and 乙.
    QueueReply(Role::Developer, kListPage, "甲,2099-01-01 00:00:00;乙,x");
    const kit::Handle page = OpenPage(spec);
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"}));

    // The two error codes, the empty reply and text without a comma each leave the rows as they
    // were. The last two are the cases where readRows returns nullopt.
    for (const char* reply : {"-101", "-102", "", "no list here"}) {
        QueueReply(Role::Developer, kListPage, reply);
        Click(page, kRefresh);
        EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"})) << reply;
    }
    // A reply the reader accepts replaces every shown row, so only 丙 remains.
    QueueReply(Role::Developer, kListPage, "丙,y");
    Click(page, kRefresh);
    EXPECT_EQ(Column(page, kColumnUser), std::vector<std::string>{"丙"});
}

}  // namespace
}  // namespace frame_tests
