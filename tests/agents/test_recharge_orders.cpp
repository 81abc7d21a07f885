// The recharge orders: the request with the login user name and the search text, amounts with two
// decimals, action cells by status, paying in the browser (only at a web address) and voiding behind
// the panel.
#include "agent_page_fixture.h"
#include "standin/demo_data.h"
#include "standin/store.h"

namespace agents_tests {
namespace {

// Column numbers used with the list below are 1-based: 2 is the order number, 6 the status text, 8
// the pay cell and 9 the void cell.
constexpr const char* kList = "超级列表框_充值记录";
constexpr const char* kLabel = "标签_充值记录_记录页数";
constexpr const char* kKeyword = "编辑框_充值记录_搜索关键字";
constexpr const char* kSearch = "超级按钮_充值记录_搜索";
constexpr const char* kNext = "按钮_充值记录_下一页";

class RechargeOrderTest : public AgentPageTest {
  protected:
    kit::Handle Open(Role role) { return OpenAs(role, "充值记录"); }
    // Reads one cell of the list on the page that is open now, so a page must already have been
    // opened.
    std::string Cell(int row, int column) { return d.Ctl(page_, kList).Cell(row, column); }
    int RowWith(int column, const std::string& text) { return RowIn(page_, kList, column, text); }
    // A page of four orders, one of each status and one of an unknown status, on page `page` of 3.
    void QueueFourOrders(Role role) {
        // The fields of each row are order number, payment type, amount, amount paid, status code
        // and time. The last row has only five fields and the list is expected to drop it, which
        // is why the tests see four rows.
        d.QueueReply(role, Pages(role).orderList,
                     Rows({Row({"A001", "1", "12.5", "12.5", "0", "2024-09-01 10:00:00"}),
                           Row({"A002", "2", "100", "99.999", "1", "2024-09-02 10:00:00"}),
                           Row({"A003", "3", "12345.6", "x", "2", "2024-09-03 10:00:00"}),
                           Row({"A004", "4", "abc", "-5", "5", "2024-09-04 10:00:00"}),
                           Row({"A005", "1", "1", "1", "0"})}) +  // five fields: left out
                         "</y>3");
    }
};

class OrderBothConsoles : public RechargeOrderTest, public ::testing::WithParamInterface<Role> {};

TEST_P(OrderBothConsoles, OpensWithTheOperatorsOrdersAndSendsUserNameSearchAndPage) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    EXPECT_EQ(d.Win(page).title(), role == Role::Developer ? "充值记录" : "代理充值记录");
    const auto request = Last(Pages(role).orderList);
    EXPECT_EQ(request.role, role);
    // The pay request has a different field set (token, uname, order), so the order of these names
    // belongs to the list request only.
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"token", "uname", "data", "page"}));
    EXPECT_EQ(request.Value("uname"), d.state().login.loginUserName);
    EXPECT_EQ(request.Value("data"), "");
    EXPECT_EQ(request.Value("page"), "1");
    ASSERT_GT(d.Ctl(page, kList).rowCount(), 0);
    const auto& columns = d.Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_EQ(columns[6].title, "充值时间");
    EXPECT_EQ(columns[8].title, "操作");
    // Only the developer data has a second page, so only that console can exercise paging below;
    // the agent console reloads through the search button.
    EXPECT_EQ(d.Text(page, kLabel), role == Role::Developer ? "当前显示第 1 页记录,共 2 页记录"
                                                            : "当前显示第 1 页记录,共 1 页记录");

    // The search text goes percent-encoded with every later load, paging included.
    d.Type(page, kKeyword, "订单");
    if (role == Role::Developer) {
        d.Click(page, kNext);
        EXPECT_EQ(Last(Pages(role).orderList).Value("page"), "2");
    } else {
        d.Click(page, kSearch);
    }
    const auto searched = Last(Pages(role).orderList);
    // The ampersands on both sides show the encoded keyword sits between uname and page. On the
    // developer console this request is the next-page load, which proves paging carries the
    // keyword too.
    EXPECT_NE(searched.rawBody.find("&data=%B6%A9%B5%A5&"), std::string::npos) << searched.rawBody;
}

TEST_P(OrderBothConsoles, VoidingAWaitingOrderCancelsItAndReturnsToPageOne) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    // RowWith returns 0 when no row matches, and the assertion stops the test there instead of
    // clicking row 0.
    const int waiting = RowWith(6, "等待付款");
    ASSERT_NE(waiting, 0);
    const std::string order = Cell(waiting, 2);
    const std::int64_t before = d.clock().NowMs();
    d.ClickCell(page, kList, waiting, 9);
    // The confirmation panel slides in on the simulated clock, 25 steps of 10 ms each, so a
    // changed step count or interval shows up here.
    EXPECT_EQ(d.clock().NowMs() - before, 250) << "25 steps, moved into place";
    EXPECT_TRUE(d.Ctl(page, kPanel).visible());
    d.Click(page, kContinue);
    const auto sent = Last(Pages(role).voidOrder);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "order"}));
    EXPECT_EQ(sent.Value("order"), order);
    // The order number is sent percent-encoded, while the check above compares the decoded value.
    EXPECT_TRUE(sent.Field("order")->encoded);
    EXPECT_EQ(d.LastToast(), "订单取消成功");
    // A successful void reloads the list from page 1 whatever page was showing.
    EXPECT_EQ(Last(Pages(role).orderList).Value("page"), "1");
    EXPECT_EQ(Cell(RowWith(2, order), 6), "订单取消");
    // After the void the row is looked up again by order number, because the reload can move it;
    // its void cell is then disabled.
    EXPECT_FALSE(d.Ctl(page, kList).CellEnabled(RowWith(2, order), 9));
}

TEST_P(OrderBothConsoles, PayingOpensThePaymentAddressOfTheOrder) {
    const Role role = GetParam();
    const kit::Handle page = Open(role);
    const int waiting = RowWith(6, "等待付款");
    ASSERT_NE(waiting, 0);
    // With no reply queued, the pay request gets the default answer, and the page builds the
    // address from the site setting plus "pay/?order=" and the order number.
    d.ClickCell(page, kList, waiting, 8);
    const auto sent = Last(Pages(role).payOrder);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "uname", "order"}));
    EXPECT_EQ(sent.Value("order"), Cell(waiting, 2));
    ASSERT_EQ(d.OpenedAddresses().size(), 1u);
    EXPECT_EQ(d.OpenedAddresses()[0], d.state().settings.webSite + "pay/?order=" + Cell(waiting, 2));
    EXPECT_TRUE(d.Toasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderBothConsoles, ::testing::Values(Role::Developer, Role::Agent),
                         [](const auto& info) { return std::string(RoleName(info.param)); });

TEST_F(RechargeOrderTest, RowsShowNamesTwoDecimalsAndActionCellsOnlyForWaitingOrders) {
    QueueFourOrders(Role::Developer);
    const kit::Handle page = Open(Role::Developer);
    const auto rows = d.Rows(page, kList);
    // Four rows, not five: the five-field row is left out.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "A001", "支付宝", "12.50", "12.50", "等待付款",
                                                 "2024-09-01 10:00:00", "支付此单", "此单作废"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "A002", "微信", "100.00", "100.00", "充值成功",
                                                 "2024-09-02 10:00:00", "支付此单", "此单作废"}));
    // An unparsable amount such as "x" or "abc" shows as "0.00". A negative one keeps its sign, so
    // "-5" becomes "-5.00".
    EXPECT_EQ(rows[2][2], "代理充值");
    EXPECT_EQ(rows[2][3], "12345.60");
    EXPECT_EQ(rows[2][4], "0.00");
    EXPECT_EQ(rows[2][5], "订单取消");
    // Type 4 and status 5 are unknown, so their cells stay empty, and so do the time and both
    // action cells.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"4", "A004", "", "0.00", "-5.00", "", "", "", ""}));
    const kit::Control& list = d.Ctl(page, kList);
    // Only the waiting order and the unknown-status row have enabled action cells, and the unknown
    // row's cells are empty and do nothing when clicked.
    const std::vector<bool> enabled = {true, false, false, true};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(list.CellEnabled(row, 8), enabled[row - 1]) << row;
        EXPECT_EQ(list.CellEnabled(row, 9), enabled[row - 1]) << row;
    }

    // Disabled cells and the empty cells of an unknown status send nothing and ask nothing.
    d.ClearRequests();
    for (int row : {2, 3, 4}) {
        d.ClickCell(page, kList, row, 8);
        d.ClickCell(page, kList, row, 9);
    }
    // Clicking columns 1 to 7 of the waiting row must not act; only columns 8 and 9 carry actions.
    for (int column : {1, 2, 3, 4, 5, 6, 7}) d.ClickCell(page, kList, 1, column);
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    EXPECT_TRUE(d.OpenedAddresses().empty());
}

TEST_F(RechargeOrderTest, OnlyAWebAddressIsOpenedAndAnythingElseIsAFailedPayment) {
    QueueFourOrders(Role::Developer);
    const kit::Handle page = Open(Role::Developer);
    // Every reply here must fail: a bare scheme, other schemes, markup, a local path, blanks, and
    // addresses with a space or a line break inside.
    for (const char* reply : {"-101", "", "1", "http://", "ftp://pay.example/", "file:///etc/passwd",
                              "javascript:alert(1)", "<html>error</html>", "C:\\pay.exe", "\r\n",
                              " http://\r\n", "https://pay.example/a b", "https://pay.example/a\r\nb"}) {
        SCOPED_TRACE(reply);
        d.ClearToasts();
        d.QueueReply(Role::Developer, Pages(Role::Developer).payOrder, reply);
        // Row 1 holds the waiting order A001, so each click sends a pay request that gets the
        // reply queued just before.
        d.ClickCell(page, kList, 1, 8);
        EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"支付订单失败,请重试."}));
    }
    EXPECT_TRUE(d.OpenedAddresses().empty());
    // The address is the reply without the white space around it (a line end after it).
    const std::vector<std::pair<std::string, std::string>> addresses = {
        {"http://pay.example/a", "http://pay.example/a"},
        {"https://pay.example/order?id=1&x=2", "https://pay.example/order?id=1&x=2"},
        {"https://pay.example/b\r\n", "https://pay.example/b"},
        {" \t\r\nhttps://pay.example/c \n", "https://pay.example/c"},
    };
    for (const auto& [reply, address] : addresses) {
        SCOPED_TRACE(reply);
        d.ClearToasts();
        d.QueueReply(Role::Developer, Pages(Role::Developer).payOrder, reply);
        d.ClickCell(page, kList, 1, 8);
        EXPECT_EQ(d.OpenedAddresses().back(), address);
        EXPECT_TRUE(d.ToastTexts().empty());
    }
    EXPECT_EQ(d.OpenedAddresses().size(), addresses.size());
}

TEST_F(RechargeOrderTest, ThePayRequestSendsTheUserNameWithoutItsSpacesAndTheListSendsItAsItIs) {
    QueueFourOrders(Role::Agent);
    const kit::Handle page = Open(Role::Agent);
    // The name has ASCII spaces at both ends, one inside, and an ideographic space inside.
    d.state().login.loginUserName = " demo agent\xE3\x80\x80x ";
    // A "-101" reply only makes this click fail, so no browser address is opened while the pay
    // request is checked.
    d.QueueReply(Role::Agent, Pages(Role::Agent).payOrder, "-101");
    d.ClickCell(page, kList, 1, 8);
    const auto pay = Last(Pages(Role::Agent).payOrder);
    // The pay request strips every space, ideographic ones and those inside included, and sends
    // the name encoded.
    EXPECT_EQ(pay.Value("uname"), "demoagentx");
    EXPECT_TRUE(pay.Field("uname")->encoded);
    EXPECT_EQ(pay.Value("order"), "A001");
    d.Click(page, kSearch);
    // The list request sends the login name unchanged, spaces and all.
    EXPECT_EQ(Last(Pages(Role::Agent).orderList).Value("uname"), " demo agent\xE3\x80\x80x ");
}

TEST_F(RechargeOrderTest, AFailedVoidStaysOnItsPageAndCancelKeepsThePendingOrder) {
    const kit::Handle page = Open(Role::Developer);
    d.Click(page, kNext);
    const int waiting = RowWith(6, "等待付款");
    ASSERT_NE(waiting, 0);
    const std::string order = Cell(waiting, 2);
    const std::size_t loads = RequestsFor(Pages(Role::Developer).orderList).size();
    // Every reply that is not a success, including an empty one and "0", gives the same failure
    // toast.
    for (const char* reply : {"-101", "-103", "", "0"}) {
        d.QueueReply(Role::Developer, Pages(Role::Developer).voidOrder, reply);
        d.ClickCell(page, kList, waiting, 9);
        d.Click(page, kContinue);
        EXPECT_EQ(d.LastToast(), "订单取消失败,请重试.") << reply;
    }
    // A failed void reloads nothing, so the count of list loads and the page label stay as they
    // were before the loop.
    EXPECT_EQ(RequestsFor(Pages(Role::Developer).orderList).size(), loads);
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 2 页记录,共 2 页记录");

    // Cancel hides the panel; the order clicked stays the one a later continue voids.
    d.ClickCell(page, kList, waiting, 9);
    d.Click(page, kCancel);
    EXPECT_FALSE(d.Ctl(page, kPanel).visible());
    d.ClickCell(page, kList, waiting, 9);
    d.Click(page, kContinue);
    EXPECT_EQ(Last(Pages(Role::Developer).voidOrder).Value("order"), order);
    EXPECT_EQ(d.LastToast(), "订单取消成功");
    // Only the successful void reloads the list, and it returns to page 1.
    EXPECT_EQ(d.Text(page, kLabel), "当前显示第 1 页记录,共 2 页记录");
}

TEST_F(RechargeOrderTest, AnUnpaidTopUpIsFoundHereAndVoidingItMakesRoomForANewOne) {
    // Unpaid top-ups in the store are keyed by role prefix and user name, and this key targets the
    // demo developer.
    const std::string key = "developer:" + std::string(standin::kDemoDeveloperUser);
    d.standin().service().store().With([&](standin::StoreData& data) {
        data.account.unpaidTopUps[key] = {"CZ20261214999", "88"};
    });
    const kit::Handle page = Open(Role::Developer);
    const auto first = d.Rows(page, kList).at(0);
    // Only the first six cells are compared; the unpaid top-up comes first in the list as a
    // waiting Alipay order of 88.00.
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 6),
              (std::vector<std::string>{"1", "CZ20261214999", "支付宝", "88.00", "88.00", "等待付款"}));
    d.ClickCell(page, kList, 1, 9);
    d.Click(page, kContinue);
    EXPECT_EQ(d.LastToast(), "订单取消成功");
    EXPECT_EQ(Cell(1, 6), "订单取消");
    // A successful void removes the top-up's entry from the store, not just its row on the page.
    EXPECT_FALSE(d.standin().service().store().With(
        [&](standin::StoreData& data) { return data.account.unpaidTopUps.count(key) > 0; }));
}

}  // namespace
}  // namespace agents_tests
