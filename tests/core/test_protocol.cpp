/*
 * These tests cover the wire format used with the service. FormBody builds form bodies: the token
 * comes first, Encoded percent-encodes every byte, Raw sends text as it is, and Bytes converts to
 * GBK for sending. ReplyText decodes GBK replies up to the first zero byte. Replies are read in
 * several ways: ReadActionReply maps whole replies to messages, ReadListPage and ReadRows split
 * rows on "</h>", cells on "</f>" and the page count on "</y>", and ReadResultObject reads JSON
 * state and data. The PageLabel functions write and parse the page label text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/protocol.h"

namespace core {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A 32-character token, the same length login tokens have.
const std::string kToken = "0123456789abcdef0123456789abcdef";

TEST(FormBody, TokenFirstThenFieldsInOrder) {
    FormBody body(kToken);
    // Encoded escapes even letters ("ab" becomes "%61%62"). Raw takes numbers too. Empty values
    // still write "name=".
    body.Raw("number", "12").Encoded("data", "ab").Raw("page", 3).Encoded("remark", "").Raw("type", "");
    EXPECT_EQ(body.Text(), "token=" + kToken + "&number=12&data=%61%62&page=3&remark=&type=");
    EXPECT_EQ(body.Bytes(), body.Text());
}

// Because '&' and '=' are escaped, a value cannot start another field. "中" is converted to GBK
// before encoding.
TEST(FormBody, EncodedFieldsCannotAddFields) {
    FormBody body(kToken);
    body.Encoded("name", "a&page=9").Encoded("data", "中");
    EXPECT_EQ(body.Text(), "token=" + kToken + "&name=%61%26%70%61%67%65%3D%39&data=%D6%D0");
}

TEST(FormBody, RawFieldsCannotAddFieldsEither) {
    FormBody body(kToken);
    // Raw turns a literal '&' into %26 but leaves '=' and '%' alone. That is why "%D6%D0%26"
    // passes through unchanged while "1001&page=9&" gets two escapes.
    body.Raw("number", "1001&page=9&").Raw("data", "%D6%D0%26").Raw("card", "-101");
    EXPECT_EQ(body.Text(), "token=" + kToken + "&number=1001%26page=9%26&data=%D6%D0%26&card=-101")
        << "text a caller encoded itself goes as it is";
}

TEST(FormBody, WithoutTokenStartsWithTheFirstField) {
    FormBody body;
    EXPECT_EQ(body.Text(), "");
    body.Raw("user", "dev").Encoded("mail", "a@b");
    EXPECT_EQ(body.Text(), "user=dev&mail=%61%40%62");
}

// Text keeps UTF-8 for comparing and showing. Bytes is what goes out, with the raw value in GBK.
TEST(FormBody, RawNonAsciiTextGoesOutAsGbkBytes) {
    FormBody body(kToken);
    body.Raw("name", "中");
    EXPECT_EQ(body.Text(), "token=" + kToken + "&name=中");
    EXPECT_EQ(body.Bytes(), "token=" + kToken + "&name=\xD6\xD0");
}

TEST(ReplyText, DecodesGbkAndEndsAtTheFirstZeroByte) {
    EXPECT_EQ(ReplyText(""), "");
    EXPECT_EQ(ReplyText("1"), "1");
    EXPECT_EQ(ReplyText("1\n"), "1\n");  // nothing trimmed
    EXPECT_EQ(ReplyText("\xD6\xD0</f>a"), "中</f>a");
    // The explicit length of 12 keeps the zero byte and the garbage after it in the string, so the
    // cut at the zero byte is tested.
    EXPECT_EQ(ReplyText(std::string("-101\0garbage", 12)), "-101");
    // A byte that is not GBK becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(ReplyText("\xFF"
                        "1"),
              "\xEF\xBF\xBD"
              "1");
}

// What a list shows and later sends back is what the service sent, whatever GBK code a cell holds.
TEST(ReplyText, ACellSentBackGoesOutAsTheBytesReceived) {
    const std::string cellBytes = "\xC1\xF5\xFE\x9F";  // 刘䶮
    // Converting the cell back to GBK gives the same bytes the service sent. So Encoded sends them
    // percent-encoded, and Raw sends them as they are.
    const Rows rows = ReadRows(ReplyText("7</f>" + cellBytes + "</f>\xFE\x5C</h>"));
    ASSERT_EQ(rows, (Rows{{"7", "刘䶮", "㘎"}}));
    FormBody body(kToken);
    body.Encoded("name", rows[0][1]).Raw("raw", rows[0][2]);
    EXPECT_EQ(body.Bytes(), "token=" + kToken + "&name=%C1%F5%FE%9F&raw=\xFE\x5C");
}

// The whole reply must equal "1" exactly, with no trimming, so "1\n" and " 1" fail. The codes are
// then tried in list order and the first match wins, which leaves the second "-101" unused.
// Anything else gets the fallback message.
TEST(ActionReply, WholeReplyIsComparedWithSuccessThenTheCodesInOrder) {
    const ActionMessages messages{"删除成功",
                                  {{"-101", "删除失败,用户提交数据不合法."},
                                   {"-102", "删除失败,该账户已在异地登录,请及时修改密码."},
                                   {"-101", "never reached"}},
                                  "删除失败,请重试."};
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"1", true, "删除成功"},
        {"-101", false, "删除失败,用户提交数据不合法."},
        {"-102", false, "删除失败,该账户已在异地登录,请及时修改密码."},
        {"1\n", false, "删除失败,请重试."},
        {" 1", false, "删除失败,请重试."},
        {"", false, "删除失败,请重试."},
        {"-105", false, "删除失败,请重试."},
        {"<html>", false, "删除失败,请重试."},
    };
    for (const auto& [reply, succeeded, message] : cases) {
        ActionOutcome outcome = ReadActionReply(reply, messages);
        EXPECT_EQ(outcome.succeeded, succeeded) << reply;
        EXPECT_EQ(outcome.message, message) << reply;
    }
}

TEST(ListPage, SplitsRowsCellsAndPageCount) {
    ListPageData page;
    // The text before "</y>" holds the rows; the text after it is the page count, "7".
    ASSERT_TRUE(ReadListPage("1</f>中文</f></h>2</f></f>x</y>7", page));
    // A row ending in a field separator keeps its empty last field, so a record whose last member
    // is empty is not taken for a short row.
    EXPECT_EQ(page.rows, (Rows{{"1", "中文", ""}, {"2", "", "x"}}));
    EXPECT_EQ(page.pageCount, "7");
}

// Every failing reply leaves both rows and page count exactly as they were. The failing replies
// include the default no-change codes, text without "</y>", and a non-empty third part after a
// second "</y>".
TEST(ListPage, RepliesThatLeaveTheListUnchanged) {
    const ListPageData before{{{"keep"}}, "4"};
    for (std::string reply : {"-101", "-102", "-103", "", "<html><body>error</body></html>", "rows</y>",
                              "a</y>3</y>x", "</y></y></y>", "1"}) {
        ListPageData page = before;
        EXPECT_FALSE(ReadListPage(reply, page)) << reply;
        EXPECT_EQ(page.rows, before.rows) << reply;
        EXPECT_EQ(page.pageCount, before.pageCount) << reply;
    }
}

TEST(ListPage, EdgeShapesThatStillRead) {
    struct Case {
        std::string reply;
        Rows rows;
        std::string pageCount;
    };
    const Case cases[] = {
        {"</y>0", {}, "0"},            // no rows
        {"a</y>3</y>", {{"a"}}, "3"},  // the empty remainder is not a third part
        {"a</f>b</h></y>1", {{"a", "b"}}, "1"},
        {"a</h></h>b</y>2", {{"a"}, {}, {"b"}}, "2"},
        {"x</y> 5\r\n", {{"x"}}, " 5\r\n"},  // the page count is passed on unchanged
        {"a</y></y>", {{"a"}}, ""},          // an empty second part, then an empty remainder
        {"</f></h>a</f>b</f></h></f></y>1", {{"", ""}, {"a", "b", ""}, {"", ""}}, "1"},
    };
    for (const auto& c : cases) {
        ListPageData page;
        ASSERT_TRUE(ReadListPage(c.reply, page)) << c.reply;
        EXPECT_EQ(page.rows, c.rows) << c.reply;
        EXPECT_EQ(page.pageCount, c.pageCount) << c.reply;
    }
}

// The third argument replaces the default no-change codes.
TEST(ListPage, OperationsChooseTheirOwnNoChangeCodes) {
    ListPageData page;
    EXPECT_FALSE(ReadListPage("-104", page, {"-101", "-102", "-104"}));
    // A code the operation does not check for is read like any other text: without "</y>" it is
    // still no page.
    EXPECT_FALSE(ReadListPage("-104", page, {}));
    // A code is compared with the whole reply, so "-104</y>1" is not the code "-104" and reads as
    // a page.
    EXPECT_TRUE(ReadListPage("-104</y>1", page, {"-104"}));
}

TEST(ListPage, ReadRowsWithoutPageCount) {
    EXPECT_EQ(ReadRows("1</f>软件A</h>2</f>软件B"), (Rows{{"1", "软件A"}, {"2", "软件B"}}));
    EXPECT_EQ(ReadRows("a</f>b</f>c"), (Rows{{"a", "b", "c"}}));
    EXPECT_EQ(ReadRows(""), Rows{});
    // Without a page count, a row ending in "</f>" has no empty last field.
    EXPECT_EQ(ReadRows("a</f></h></f>b</h>"), (Rows{{"a"}, {"", "b"}}));
}

// The reader looks for separators eight bytes at a time: separators and stray '<' at every place
// within those eight, and cells of every length around them.
TEST(ListPage, SeparatorsAndStrayAnglesAtEveryAlignment) {
    Rows expected;
    std::string text;
    for (int length = 1; length <= 19; ++length) {
        std::vector<std::string> row;
        for (int field = 0; field < 3; ++field) {
            std::string cell(static_cast<std::size_t>(length), static_cast<char>('a' + field));
            // The index moves '<' across the cell from one length to the next. For example, length
            // 7 and field 2 give (35 + 2) % 7 = 2, so the cell is "cc<cccc". For length 3 and
            // field 1, index 1 gives "b<b", and the replace on the next line makes it "</b".
            cell[static_cast<std::size_t>((length * 5 + field) % length)] = '<';
            if (length >= 3 && field == 1) cell.replace(0, 2, "</");  // a separator's first half
            // "</h>" comes before the first cell of every row except the first, and "</f>" comes
            // between cells.
            if (!text.empty()) text += field == 0 ? "</h>" : "</f>";
            text += cell;
            row.push_back(std::move(cell));
        }
        expected.push_back(std::move(row));
    }
    EXPECT_EQ(ReadRows(text), expected);
    // A lone trailing '<' is no separator and stays in the last cell.
    EXPECT_EQ(ReadRows(text + "<"), [&] {
        Rows more = expected;
        more.back().back() += "<";
        return more;
    }());
}

// PageLabelText accepts numbers or strings. The readers skip white space around the count, read a
// non-number or an empty label as 0, and saturate an overflowing value at INT64_MAX.
TEST(PageLabel, TextAndReadBack) {
    EXPECT_EQ(PageLabelText(3, 12), "当前显示第 3 页记录,共 12 页记录");
    EXPECT_EQ(PageLabelText("1", "0"), "当前显示第 1 页记录,共 0 页记录");
    const std::tuple<std::string, std::int64_t, std::int64_t> cases[] = {
        {"当前显示第 3 页记录,共 12 页记录", 3, 12},
        {"当前显示第 0 页记录,共 0 页记录", 0, 0},
        {PageLabelText("2", " 9\r\n"), 2, 9},  // white space around the count is skipped
        {PageLabelText("2", "abc"), 2, 0},
        {"", 0, 0},
        {PageLabelText("99999999999999999999", "5"), INT64_MAX, 5},
    };
    for (const auto& [label, current, last] : cases) {
        EXPECT_EQ(PageLabelCurrent(label), current) << label;
        EXPECT_EQ(PageLabelLast(label), last) << label;
    }
}

// ok needs state to be exactly "1" or the number 1, so "1 " fails. The order of members does not
// matter, and a numeric data value comes back in shortest form (12.50 gives "12.5"). Replies that
// are not objects fail with empty data.
TEST(ResultObject, StateOneWithData) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"({"state":"1","data":"https://pay.example/x"})", true, "https://pay.example/x"},
        {R"({"state":1,"data":12.50})", true, "12.5"},
        {R"({"data":"x","state":"1"})", true, "x"},
        {R"({"state":"0","data":"x"})", false, ""},
        {R"({"state":"1 "})", false, ""},
        {"-101", false, ""},
        {"1", false, ""},
        {"", false, ""},
        {"<html>", false, ""},
    };
    for (const auto& [reply, ok, data] : cases) {
        ResultObject result = ReadResultObject(reply);
        EXPECT_EQ(result.ok, ok) << reply;
        EXPECT_EQ(result.data, data) << reply;
    }
}

}  // namespace
}  // namespace core
