// The error-code page: the one fetch of the run, which replies are kept, the keyword filter and
// copying a code with its explanation.
#include "software/error_code_table.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

// The two-column list of codes and explanations.
constexpr const char* kList = "超级列表框_错误代码";
constexpr const char* kKeyword = "编辑框_错误代码_搜索关键字";

class ErrorCodeTest : public ExtraPageTest {
  protected:
    kit::Handle Open() { return OpenPage(Role::Developer, "错误代码"); }
    // Column 1 holds the codes.
    std::vector<std::string> Codes(kit::Handle page) { return ColumnCells(page, kList, 1); }
    // Opens the page with the stand-in answering `table`.
    kit::Handle OpenWithTable(const std::string& table) {
        LogIn(Role::Developer);
        d.QueueReply(Role::Developer, pages::kErrorCodeTable, table);
        return Open();
    }
};

TEST_F(ErrorCodeTest, FetchesTheTableOnceInARunWithoutAToken) {
    const kit::Handle page = Open();
    // The page's title reads 登录日志 as it stands.
    EXPECT_EQ(d.Win(page).title(), "登录日志");
    const auto sent = d.RequestsFor(pages::kErrorCodeTable);
    ASSERT_EQ(sent.size(), 1u);
    // The table request has an empty body, so no token is sent.
    EXPECT_EQ(sent[0].rawBody, "");
    const auto& columns = d.Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].title, "代码");
    EXPECT_EQ(columns[1].width, 1055);
    ASSERT_EQ(d.Rows(page, kList).size(), 18u);
    EXPECT_EQ(d.Rows(page, kList)[0], (std::vector<std::string>{"-1", "提交的数据不完整"}));

    OpenPage(Role::Developer, "调用接口");
    // Opening the page again after another page reuses the kept table and sends no second request.
    const kit::Handle again = Open();
    EXPECT_EQ(d.Rows(again, kList).size(), 18u);
    EXPECT_EQ(Count(pages::kErrorCodeTable), 1u);
}

TEST_F(ErrorCodeTest, AReplyThatIsNoTableIsNotKeptAndTheNextPageAsksAgain) {
    // None of these replies reads as a table: an empty one, a failure code, an HTML page and a
    // line without a space. Each leaves the list empty and keeps nothing, so each opening asks
    // again.
    for (const char* reply : {"", "-101", "<html><body>502 Bad Gateway</body></html>", "nospace\r\n"}) {
        const kit::Handle page = OpenWithTable(reply);
        EXPECT_TRUE(d.Rows(page, kList).empty()) << reply;
        EXPECT_EQ(d.state().errorCodeTable, "") << reply;
    }
    EXPECT_EQ(Count(pages::kErrorCodeTable), 4u);
    OpenPage(Role::Developer, "调用接口");
    Open();
    // The fifth request gets the default reply, which is a table and is kept.
    EXPECT_EQ(Count(pages::kErrorCodeTable), 5u);
    EXPECT_FALSE(d.state().errorCodeTable.empty());
}

TEST_F(ErrorCodeTest, LinesBecomeRowsByTheirFirstTwoParts) {
    // Splitting at single spaces gives the first two parts. "B2  空说明" gives "B2" and an empty
    // part, and "C3 第二 第三" drops "第三". "nospace", the empty line and "D4 " give no row.
    const kit::Handle page = OpenWithTable("A1 甲\r\nnospace\r\n\r\nB2  空说明\r\nC3 第二 第三\r\nD4 \r\n");
    EXPECT_EQ(d.Rows(page, kList),
              (std::vector<std::vector<std::string>>{{"A1", "甲"}, {"B2", ""}, {"C3", "第二"}}));
}

TEST_F(ErrorCodeTest, TheKeywordFiltersWholeLinesWithItsSpacesRemoved) {
    const kit::Handle page = OpenWithTable("AB-1 登录 失败\r\nab-2 注册失败\r\nAB-3 卡密错误\r\nXYZ\r\n");
    struct Case {
        const char* keyword;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"AB", {"AB-1", "AB-3"}},
        {"ab", {"ab-2"}},        // case-sensitive
        {"登录失败", {"ab-2"}},  // "登录 失败" keeps its space: only "注册失败" holds it
        {"  卡 密\xE3\x80\x80错误 ", {"AB-3"}},   // half- and full-width spaces removed
        {"nothing", {"AB-3"}},                    // no match: the rows stay
        {"   ", {"AB-1", "ab-2", "AB-3"}},        // spaces only: everything
        {"AB-1 登录", {"AB-1", "ab-2", "AB-3"}},  // "AB-1登录" matches no line
        {"XYZ", {}},                              // the only match is no entry
    };
    // Typing alone refilters, with no button and no new fetch. Spaces are removed from the
    // keyword, never from the lines.
    for (const Case& c : cases) {
        d.Type(page, kKeyword, c.keyword);
        EXPECT_EQ(Codes(page), c.codes) << c.keyword;
    }
    // An empty keyword brings back all three entries. XYZ never was one.
    d.Type(page, kKeyword, "");
    EXPECT_EQ(Codes(page).size(), 3u);
    EXPECT_EQ(Count(pages::kErrorCodeTable), 1u);
}

TEST_F(ErrorCodeTest, TheCopyGestureCopiesTheCodeWithItsExplanation) {
    const kit::Handle page = Open();
    // The copy gesture on either column copies the row's code, a space and its explanation.
    d.CopyCell(page, kList, 4, 1);
    EXPECT_EQ(d.Clipboard(), "-4 数据解密失败,请检查算法秘钥");
    EXPECT_EQ(d.LastToast(), "错误代码已复制");
    EXPECT_EQ(ToastPlace(page).x, 424);
    EXPECT_EQ(ToastPlace(page).y, 295);
    d.CopyCell(page, kList, 2, 2);
    EXPECT_EQ(d.Clipboard(), "-2 软件不存在或已停用");
}

TEST(ErrorCodeTableTest, OnlyATableWithAnEntryReadsAsOne) {
    // A table needs at least one line with a code, a space and an explanation. That may follow a
    // title line.
    EXPECT_TRUE(software::ReadsAsErrorCodeTable("-1 错误"));
    EXPECT_TRUE(software::ReadsAsErrorCodeTable("标题\r\n-1 错误\r\n"));
    for (const char* reply : {"", "-101", "-1", "  <!DOCTYPE html> x y", "\r\n\r\n", "a\r\nb"})
        EXPECT_FALSE(software::ReadsAsErrorCodeTable(reply)) << reply;
    // Both the half-width and the full-width spaces are removed.
    EXPECT_EQ(software::ErrorCodeKeyword(" a\xE3\x80\x80 b "), "ab");
}

}  // namespace
}  // namespace software_extra_tests
