// The list frame on a small test page: creation, loading, the page label, paging, filters and the
// reply rules.
#include "test_list_frame_fixture.h"
#include "ui/paging.h"

namespace frame_tests {
namespace {

using ui::kPageLabelFormText;

// Returns the request's field keys in order, keeping duplicates, so one comparison checks both the
// order and any extra field.
std::vector<std::string> Keys(const standin::RecordedRequest& request) {
    std::vector<std::string> keys;
    for (const auto& field : request.fields) keys.push_back(field.key);
    return keys;
}

TEST_F(FrameTest, CreatedPageStandsAtTheOffsetRecordsItselfAndLoadsPageOne) {
    kit::Handle page = OpenPage();
    EXPECT_EQ(Win(page).rect().x, 100 + 225);
    EXPECT_EQ(Win(page).rect().y, 50 + 73);
    // The new page records itself as the current page in the shared state, where a dialog's opener
    // can later find it.
    EXPECT_EQ(state().currentPage, page);

    // The picker first, then the name list of the picked software, then page 1.
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{"fz1pkdyz7q62apt9", kNamesPage, kListPage}));
    const auto names = RequestsFor(kNamesPage);
    ASSERT_EQ(names.size(), 1u);
    // The name list is asked for the first software the picker offers.
    EXPECT_EQ(names[0].Value("number"), "1001");

    const auto loads = RequestsFor(kListPage);
    ASSERT_EQ(loads.size(), 1u);
    const standin::RecordedRequest& load = loads[0];
    // The list load sends exactly these eight keys, in this order.
    EXPECT_EQ(Keys(load), (std::vector<std::string>{"token", "number", "state", "kind", "type", "agent",
                                                    "data", "page"}));
    EXPECT_EQ(load.Value("token"), state().login.token);
    EXPECT_EQ(load.Value("number"), "1001");
    EXPECT_EQ(load.Value("state"), "1");
    EXPECT_EQ(load.Value("kind"), "0");  // the user-type filter sends a code, not its position
    EXPECT_EQ(load.Value("type"), "1");
    // The agent sent is the first item of the freshly filled name list, and it goes encoded.
    EXPECT_EQ(load.Value("agent"), "代理1001");
    EXPECT_TRUE(load.Field("agent")->encoded);
    EXPECT_EQ(load.Value("data"), "");
    EXPECT_EQ(load.Value("page"), "1");
    EXPECT_FALSE(load.Field("number")->encoded);

    const auto& columns = Ctl(page, kList).columns();
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_EQ(columns[0].title, "序号");
    // The second column has width 0, yet its cells are still filled (1001 in each row below).
    EXPECT_EQ(columns[1].width, 0);
    EXPECT_EQ(Rows(page, kList),
              (std::vector<std::vector<std::string>>{
                  {"1", "1001", "用户11", "正常", "已过期", "编辑", "删除", "禁用", "标记"},
                  {"2", "1001", "用户12", "禁用", "2099-01-01 00:00:00", "编辑", "删除", "禁用", "标记"}}));
    // The total in the label comes from the number after the rows part of the reply.
    EXPECT_EQ(LabelText(page), "当前显示第 1 页记录,共 3 页记录");
    // A successful load shows no message.
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(FrameTest, RowsWithTooFewFieldsAreSkippedAndTheRestNumberedConsecutively) {
    // Rows of four fields and of five fields are kept; a two-field row and an empty row are
    // skipped. The kept rows are numbered 1 and 2, and the label takes the total of 5.
    QueueReply(Role::Developer, kListPage,
               "1001</f>甲</f>0</f>x</h>短</f>行</h></h>1001</f>乙</f>1</f>y</f>多余</y>5");
    kit::Handle page = OpenPage();
    EXPECT_EQ(Column(page, 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(LabelText(page), "当前显示第 1 页记录,共 5 页记录");
}

TEST_F(FrameTest, AnEmptyRowsPartEmptiesTheListAndStillSetsTheLabel) {
    kit::Handle page = OpenPage();
    // An empty rows part with a total of 0 empties the list and still writes "page 1 of 0" into
    // the label.
    QueueReply(Role::Developer, kListPage, "</y>0");
    Click(page, kSearch);
    EXPECT_TRUE(Rows(page, kList).empty());
    EXPECT_EQ(LabelText(page), "当前显示第 1 页记录,共 0 页记录");

    // Refresh reloads page 1 and Next moves to page 2. The empty reply after that keeps page 2 in
    // the label with the new total of 3.
    Click(page, kRefresh);  // page 1 again, now answered by the stand-in
    Click(page, kNext);
    QueueReply(Role::Developer, kListPage, "</y>3");
    Click(page, kRefresh);
    EXPECT_TRUE(Rows(page, kList).empty());
    EXPECT_EQ(LabelText(page), "当前显示第 2 页记录,共 3 页记录");
}

TEST_F(FrameTest, AReplyThatIsNoListLeavesRowsAndLabelAsTheyWereWithoutAMessage) {
    kit::Handle page = OpenPage();
    Click(page, kNext);
    const auto rows = Rows(page, kList);
    const std::string label = LabelText(page);
    // Bare codes, an empty reply, HTML, a reply with two rows-part markers and a lone "1" are all
    // not a list: rows and label stay as they were, and no message appears.
    for (const char* reply : {"-101", "-102", "", "<html>bad gateway</html>", "a</y>2</y>3", "1"}) {
        SCOPED_TRACE(reply);
        QueueReply(Role::Developer, kListPage, reply);
        Click(page, kRefresh);
        EXPECT_EQ(Rows(page, kList), rows);
        EXPECT_EQ(LabelText(page), label);
    }
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(FrameTest, PagingReadsTheLabelAndDoesNothingAtTheEnds) {
    kit::Handle page = OpenPage();
    ClearRequests();
    // Previous on page 1 sends nothing.
    Click(page, kPrevious);  // page 1 of 3
    EXPECT_TRUE(ListPagesAsked().empty());
    Click(page, kNext);
    Click(page, kNext);
    EXPECT_EQ(LabelText(page), "当前显示第 3 页记录,共 3 页记录");
    Click(page, kNext);  // the last page
    // The third Next finds the label already on the last page and sends nothing, so only pages 2
    // and 3 were asked for.
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"2", "3"}));
    Click(page, kPrevious);
    EXPECT_EQ(LabelText(page), "当前显示第 2 页记录,共 3 页记录");
    Click(page, kPrevious);
    Click(page, kNext);
    Click(page, kRefresh);
    // Trace: Next gives 2 and then 3; Previous gives 2 and then 1; Next gives 2; Refresh asks for
    // the shown page 2 again.
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"2", "3", "2", "1", "2", "2"}));
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"用户21", "用户22"}));
}

TEST_F(FrameTest, OnPageOneOfOneBothPagingButtonsDoNothing) {
    // One row with a total of 1 puts the page on page 1 of 1.
    QueueReply(Role::Developer, kListPage, "1001</f>甲</f>0</f>x</y>1");
    kit::Handle page = OpenPage();
    ClearRequests();
    Click(page, kPrevious);
    Click(page, kNext);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(FrameTest, BeforeAnySuccessfulLoadPagingDoesNothingAndRefreshAsksForPageZero) {
    // The first load fails, so the label keeps the text it had on the form.
    QueueReply(Role::Developer, kListPage, "-101");
    kit::Handle page = OpenPage();
    EXPECT_EQ(LabelText(page), kPageLabelFormText);
    EXPECT_TRUE(Rows(page, kList).empty());
    ClearRequests();
    Click(page, kPrevious);
    Click(page, kNext);
    EXPECT_TRUE(Requests().empty());
    QueueReply(Role::Developer, kListPage, "-101");
    Click(page, kRefresh);
    // With no page number in the label, refresh counts from zero and asks for page "0".
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"0"}));
}

TEST_F(FrameTest, FiltersAreReadAfreshAtEveryLoadAndOnlyReloadingFiltersLoadPageOne) {
    kit::Handle page = OpenPage();
    Click(page, kNext);
    ClearRequests();

    // A state change reloads page 1 and sends the new position of the combo.
    Select(page, kState, 2);  // reloads page 1
    ASSERT_EQ(ListPagesAsked(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(RequestsFor(kListPage)[0].Value("state"), "2");

    Select(page, kSearchType, 2);      // no reload of its own
    Type(page, kKeyword, "a&b=c 中");  // nor does typing
    EXPECT_EQ(ListPagesAsked().size(), 1u);

    // Next counts from page 1 after that reload, and it sends the search type and keyword as they
    // stand now.
    Click(page, kNext);  // paging sends what the filters hold now
    const auto loads = RequestsFor(kListPage);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].Value("page"), "2");
    EXPECT_EQ(loads[1].Value("type"), "2");
    EXPECT_EQ(loads[1].Value("data"), "a&b=c 中");
    EXPECT_TRUE(loads[1].Field("data")->encoded);
    // The keyword goes encoded, so "&" and "=" inside it do not split it into more fields.
    EXPECT_EQ(loads[1].fields.size(), 8u);  // "&" and "=" in the keyword added no field

    // Both combos reload page 1. Selecting user-type item 3 sends the code "2", and the agent is
    // sent as its item text, "&" included.
    Select(page, kUserType, 3);
    Select(page, kAgent, 2);
    const auto last = RequestsFor(kListPage).back();
    EXPECT_EQ(last.Value("kind"), "2");
    EXPECT_EQ(last.Value("agent"), "代理&乙");
    EXPECT_EQ(last.Value("page"), "1");
}

TEST_F(FrameTest, ChangingThePickerRefillsTheNameListAndLoadsPageOneOfTheNewSoftware) {
    kit::Handle page = OpenPage();
    Click(page, kNext);
    ClearRequests();
    // The picker change refills the name list for 1002 and then loads page 1 of that software,
    // although page 2 was on show before.
    Select(page, kPicker, 2);
    EXPECT_EQ(PagesRequested(), (std::vector<std::string>{kNamesPage, kListPage}));
    EXPECT_EQ(RequestsFor(kNamesPage)[0].Value("number"), "1002");
    const auto load = RequestsFor(kListPage)[0];
    EXPECT_EQ(load.Value("number"), "1002");
    EXPECT_EQ(load.Value("agent"), "代理1002");
    EXPECT_EQ(load.Value("page"), "1");
    EXPECT_EQ(Column(page, 2), (std::vector<std::string>{"1002", "1002"}));
}

TEST_F(FrameTest, ReplyRulesKeepOrClearTheList) {
    ui::ListPageSpec spec = PageSpec();
    // -103 keeps the rows, -104 clears them, and any other non-list reply clears them as well.
    spec.replies.keepOn = {"-103"};
    spec.replies.clearOn = {"-104"};
    spec.replies.clearOnOtherReplies = true;
    kit::Handle page = OpenPage(spec);
    // Moves to page 2 so that the label shows what a clearing reply leaves in place.
    Click(page, kNext);

    QueueReply(Role::Developer, kListPage, "-103");
    Click(page, kRefresh);
    EXPECT_EQ(Rows(page, kList).size(), 2u);

    QueueReply(Role::Developer, kListPage, "-104");
    Click(page, kRefresh);
    EXPECT_TRUE(Rows(page, kList).empty());
    EXPECT_EQ(LabelText(page), "当前显示第 2 页记录,共 3 页记录");

    // Refresh fills the rows again first, so the clearing by the empty reply can be seen.
    Click(page, kRefresh);
    QueueReply(Role::Developer, kListPage, "");  // a failed request: cleared, label kept
    Click(page, kRefresh);
    EXPECT_TRUE(Rows(page, kList).empty());
    EXPECT_EQ(LabelText(page), "当前显示第 2 页记录,共 3 页记录");
    // Previous and next still count from the label.
    ClearRequests();
    // Previous counts from page 2 in the label, although the rows are empty.
    Click(page, kPrevious);
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"1"}));
}

TEST_F(FrameTest, AListWithoutPagesTakesItsReplyAsRowsButNeverABareCode) {
    ui::ListPageSpec spec = PageSpec();
    // Without a label or paging buttons the list never reads a page count; its whole reply is
    // rows.
    spec.rowFields = 1;  // even a one-field row is a row, yet a bare code is none
    spec.pageLabel.clear();
    spec.previousButton.clear();
    spec.nextButton.clear();
    spec.replies.keepOn = {"-101", "-102", "-103"};
    // No rows-part marker and no total: the reply is nothing but rows.
    QueueReply(Role::Developer, kListPage, "1001</f>甲</f>0</f>x</h>1001</f>乙</f>0</f>y");
    kit::Handle page = OpenPage(spec);
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(LabelText(page), kPageLabelFormText);  // the label is no part of this list

    QueueReply(Role::Developer, kListPage, "-102");
    Click(page, kRefresh);
    EXPECT_EQ(Rows(page, kList).size(), 2u);
    // The rows stay, which shows that a bare code is not taken as a one-field row.
    QueueReply(Role::Developer, kListPage, "-104");  // not a kept code, and still no row
    Click(page, kRefresh);
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"}));
    // Rows read as a paged list reads them: an empty last field is kept, so the row is complete.
    QueueReply(Role::Developer, kListPage, "1001</f>丙</f>0</f>");
    Click(page, kRefresh);
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"丙"}));
    EXPECT_EQ(Column(page, kColumnExpiry), (std::vector<std::string>{""}));
    // Every load of a list without pages asks for page 1.
    EXPECT_EQ(ListPagesAsked(), (std::vector<std::string>{"1", "1", "1", "1"}));
}

TEST_F(FrameTest, TheAgentFormAsksTheAgentServiceThroughout) {
    LogInAs(Role::Agent);
    kit::Handle page = OpenPage();
    ASSERT_FALSE(Requests().empty());
    // Every request, names and list included, goes to the agent service.
    for (const auto& request : Requests()) EXPECT_EQ(request.role, Role::Agent) << request.page;
    EXPECT_EQ(RequestsFor("dv50xr691lleed3o").size(), 1u);
    EXPECT_TRUE(RequestsFor("fz1pkdyz7q62apt9").empty());
    const auto& items = Ctl(page, kPicker).items();
    ASSERT_EQ(items.size(), 2u);  // the demo agent sells two of the three demo software
    EXPECT_EQ(LabelText(page), "当前显示第 1 页记录,共 3 页记录");
}

}  // namespace
}  // namespace frame_tests
