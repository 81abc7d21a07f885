// What every page and dialog relies on from the frame: a page closed while it loads is left
// alone, reply codes never become names, encoded hand-over members survive the trip, a dialog
// refreshes the opener it was given at that opener's current page, and what the picker sends and
// refills.
#include <cctype>

#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "test_list_frame_fixture.h"
#include "ui/software_picker.h"

namespace frame_tests {
namespace {

using Strings = std::vector<std::string>;

// Returns the combo's item texts in order. An empty combo gives an empty vector, which is what the
// reply-code cases expect.
std::vector<std::string> ItemTexts(const kit::Control& combo) {
    Strings texts;
    for (const auto& item : combo.items()) texts.push_back(item.text);
    return texts;
}

class FrameGuarantees : public FrameTest {
  protected:
    // Closes the page while one of its requests is under way: the stand-in closes it before it
    // answers the armed page (the window waits for the reply meanwhile).
    void CloseThePageDuring(const std::string& page) {
        // Only the handlers registered below compare against armed_. An empty value or "set-up"
        // matches none of them, so no reply closes the page; the "set-up" case closes it from
        // onCreated instead.
        armed_ = page;
        const std::string picker(ui::SoftwareNamesPage(Role::Developer));
        // The picker answers with two software entries, each a name and a number, so the test can
        // pick the second one (1002).
        Answer(picker,
               [](const standin::RecordedRequest&) { return std::string("甲</f>1001</h>乙</f>1002"); });
        Answer(kNamesPage, [](const standin::RecordedRequest&) { return std::string("代理甲</f>代理乙"); });
        Answer(kListPage, [](const standin::RecordedRequest& r) {
            // The list reply is built from the number and page that the request itself asked for.
            return ListReply(r.Value("number"), core::AsInteger(r.Value("page")));
        });
    }

  private:
    // Registers a developer-side handler that, while `page` is armed, destroys the open page-form
    // window before returning the reply. The frame therefore gets its answer for a window that is
    // already gone.
    void Answer(const std::string& page, std::string (*reply)(const standin::RecordedRequest&)) {
        standin().service().AddPage(Role::Developer, page, [this, page, reply](standin::PageContext& c) {
            if (page == armed_) {
                // WindowOfForm gives a zero handle when no such window is open, and then nothing
                // is destroyed.
                if (const kit::Handle open = WindowOfForm(kPageForm)) desktop().Destroy(open);
            }
            return reply(c.request);
        });
    }
    std::string armed_;
};

TEST_F(FrameGuarantees, APageClosedWhileItsSetUpOrANameListLoadsIsNotTouchedAfterwards) {
    const std::string picker(ui::SoftwareNamesPage(Role::Developer));
    struct Case {
        std::string closedDuring;  // a page name, or "set-up" for the page's own set-up
        Strings requested;
        int setUps;  // runs of the page's own set-up
    };
    // Each expected list ends with the request during which the page closed; anything after it
    // would mean the frame kept working on a closed window.
    const Case cases[] = {
        {picker, {picker}, 0},
        {kNamesPage, {picker, kNamesPage}, 0},
        {"set-up", {picker, kNamesPage}, 1},
        {kListPage, {picker, kNamesPage, kListPage}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedDuring);
        CloseThePageDuring(c.closedDuring);
        int setUps = 0;
        int rowsFilled = 0;
        ui::ListPageSpec spec = PageSpec();
        // Counts the page's own set-up runs. In the "set-up" case the page closes itself from
        // inside that set-up.
        spec.onCreated = [&](kit::Window& w) {
            ++setUps;
            if (c.closedDuring == "set-up") w.Destroy();
        };
        // Any call of this cell text function means rows were filled after the close.
        spec.columns[2].text = [&rowsFilled](const ui::RowView&) {
            ++rowsFilled;
            return std::string();
        };
        ClearRequests();
        const kit::Handle page = OpenPage(spec);
        EXPECT_FALSE(IsOpen(page));
        EXPECT_EQ(PagesRequested(), c.requested) << "no request after the close";
        EXPECT_EQ(setUps, c.setUps);
        EXPECT_EQ(rowsFilled, 0);
        // Every window is destroyed so that the next case starts with none, and WindowOfForm
        // cannot find a page from an earlier case.
        for (kit::Handle h : desktop().Enumerate()) desktop().Destroy(h);
    }

    // Closed while the name list that follows the picker is filled again.
    CloseThePageDuring("");
    const kit::Handle page = OpenPage();
    // Re-armed for the name list only, so the refill that follows the picker change is the request
    // that closes the page.
    CloseThePageDuring(kNamesPage);
    ClearRequests();
    Select(page, kPicker, 2);
    EXPECT_FALSE(IsOpen(page));
    EXPECT_EQ(PagesRequested(), Strings{kNamesPage}) << "the list is not loaded";
    // A page closed this way is no fault of the frame.
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(FrameGuarantees, ABareReplyCodeNeverBecomesAnItemOfANameList) {
    struct Case {
        const char* reply;
        Strings items;
    };
    // Bare negative integers give no item. A minus sign before letters, a positive number, and a
    // code that is only one field of a longer list are all kept as items.
    const Case cases[] = {
        {"-1", {}},       {"-101", {}},
        {"-102", {}},     {"-1024", {}},
        {"-ab", {"-ab"}},  // a name that merely starts with a minus sign
        {"101", {"101"}}, {"代理甲</f>-101", {"代理甲", "-101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Answers the name request that is sent while the page is created.
        QueueReply(Role::Developer, kNamesPage, c.reply);
        const kit::Handle page = OpenPage();
        EXPECT_EQ(ItemTexts(Ctl(page, kAgent)), c.items) << "filled when the page is created";
        // The list load sends the first name as its agent, or an empty value when the list stayed
        // empty.
        EXPECT_EQ(RequestsFor(kListPage).back().Value("agent"), c.items.empty() ? "" : c.items.front());

        // Queued again for the refill that the picker change triggers.
        QueueReply(Role::Developer, kNamesPage, c.reply);
        Select(page, kPicker, 2);
        EXPECT_EQ(ItemTexts(Ctl(page, kAgent)), c.items) << "filled again on a picker change";
        // Destroying the page's parent window leaves nothing open for the next case.
        desktop().Destroy(Win(page).parent());
    }
}

TEST_F(FrameGuarantees, AnEncodedHandOverMemberArrivesEncodedAndDecodesBackToTheCellsText) {
    // The remark mixes &, =, +, %, spaces and Chinese, all of which must survive encoding and
    // decoding unchanged.
    const std::string remark = "备注&中文 a=b+100%";
    QueueReply(Role::Developer, kListPage, "1001</f>" + remark + "</f>0</f>2099-01-01</y>1");
    std::string handedOver;
    ui::DialogSpec dialogSpec = DialogSpec();
    // The true flag marks 备注 as a member that arrives encoded.
    dialogSpec.members = {{"程序编号"}, {"备注", true}};
    // Captures the hand-over text at the moment the dialog is created.
    dialogSpec.onCreated = [&](kit::Window&) { handedOver = state().handOver; };
    dialogSpec.submits[0].fields = {ui::Raw("number", ui::Kept("程序编号")),
                                    ui::Encoded("remark", ui::Kept("备注"))};
    RegisterDialog(dialogSpec);
    ui::ListPageSpec spec = PageSpec();
    // 程序编号 is handed over plain from column 2, and 备注 encoded from the user column, which holds
    // the remark in the queued reply.
    spec.actions[0] = ui::OpenDialogOn(kColumnEdit, kDialogForm,
                                       {ui::Member("程序编号", ui::ClickedCell(2)),
                                        ui::EncodedMember("备注", ui::ClickedCell(kColumnUser))});
    const kit::Handle page = OpenPage(spec);
    ASSERT_EQ(Ctl(page, kList).Cell(1, kColumnUser), remark);
    ClickCell(page, kList, 1, kColumnEdit);
    const kit::Handle dialog = WindowOfForm(kDialogForm);
    ASSERT_NE(dialog, 0);

    core::JsonObject record;
    ASSERT_TRUE(record.Parse(handedOver)) << handedOver;
    const std::string encoded = record.GetText("备注");
    EXPECT_EQ(record.GetText("程序编号"), "1001") << "a plain member is handed over as it stands";
    // A length that is a multiple of three, with a %XX at every step, shows that every byte was
    // encoded, plain ASCII letters included, and not only the reserved ones.
    ASSERT_EQ(encoded.size() % 3, 0u) << encoded;
    for (std::size_t i = 0; i < encoded.size(); i += 3) {
        EXPECT_EQ(encoded[i], '%') << encoded;
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) &&
                    std::isxdigit(static_cast<unsigned char>(encoded[i + 2])))
            << encoded;
    }
    EXPECT_EQ(core::UrlDecode(encoded), remark);

    // The test dialog's check wants a non-empty password before it will submit.
    Type(dialog, "编辑框_密码", "x");  // the check of the test dialog
    ClearRequests();
    Click(dialog, "按钮_编辑");
    const auto sent = RequestsFor(kSavePage);
    ASSERT_EQ(sent.size(), 1u);
    // The dialog sends the decoded text, and the request field marks it for encoding again.
    EXPECT_EQ(sent[0].Value("remark"), remark) << "the dialog kept the decoded text";
    EXPECT_TRUE(sent[0].Field("remark")->encoded);
}

TEST_F(FrameGuarantees, ADialogRefreshesTheOpenerItWasGivenAtThatOpenersCurrentPage) {
    // The dialog hangs on the main window and refreshes the page on show.
    ui::DialogSpec dialogSpec = DialogSpec();
    // The opener is the page handle recorded in the shared state.
    dialogSpec.opener = [this](kit::Window&) { return state().currentPage; };
    RegisterDialog(dialogSpec);
    ui::ListPageSpec spec = PageSpec();
    spec.actions[0].parent = ui::DialogParent::ListWindowParent;
    const kit::Handle page = OpenPage(spec);
    Click(page, kNext);
    ClickCell(page, kList, 1, kColumnEdit);
    const kit::Handle dialog = WindowOfForm(kDialogForm);
    ASSERT_NE(dialog, 0);
    ASSERT_EQ(Win(dialog).parent(), Win(page).parent());

    // The page moves from page 2 to page 3 after the dialog opened, so the refresh must reload
    // page 3, not the page the dialog was opened on.
    Click(page, kNext);  // the operator goes on paging while the dialog is open
    ClearRequests();
    Type(dialog, "编辑框_密码", "x");
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(PagesRequested(), (Strings{kSavePage, kListPage}));
    // Only page 3 is asked for, and the label and the rows follow that reply.
    EXPECT_EQ(ListPagesAsked(), Strings{"3"});
    EXPECT_EQ(LabelText(page), "当前显示第 3 页记录,共 3 页记录");
    EXPECT_EQ(Column(page, kColumnUser), (Strings{"用户31", "用户32"}));
    EXPECT_FALSE(IsOpen(dialog));
}

TEST_F(FrameGuarantees, APageWithoutAPickerSendsNumberZero) {
    ui::ListPageSpec spec = PageSpec();
    // Without a picker the picker combo stays empty and no picker request is sent.
    spec.picker.reset();
    const kit::Handle page = OpenPage(spec);
    EXPECT_TRUE(Ctl(page, kPicker).items().empty());
    const auto names = RequestsFor(kNamesPage);
    ASSERT_EQ(names.size(), 1u);
    // The name list and the list both send number "0", plain and not encoded.
    EXPECT_EQ(names[0].Value("number"), "0");
    ASSERT_NE(names[0].Field("number"), nullptr);
    EXPECT_FALSE(names[0].Field("number")->encoded);
    const auto lists = RequestsFor(kListPage);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Value("number"), "0");
    EXPECT_TRUE(RequestsFor(std::string(ui::SoftwareNamesPage(Role::Developer))).empty());
}

TEST_F(FrameGuarantees, ANameListThatDoesNotFollowThePickerIsNotFetchedAgainOnAPickerChange) {
    const std::string otherNames = "frametestname002";
    standin().service().AddPage(Role::Developer, otherNames,
                                [](standin::PageContext&) { return std::string("普通</f>试用"); });
    ui::ListPageSpec spec = PageSpec();
    // Dropping the last filter and the third field frees kUserType, which then becomes a name list
    // of its own with a separate page.
    spec.filters.pop_back();  // the user-type box becomes a name list of its own
    spec.fields.erase(spec.fields.begin() + 2);
    spec.nameLists.push_back({kUserType, otherNames, true, false});
    const kit::Handle page = OpenPage(spec);
    ASSERT_EQ(ItemTexts(Ctl(page, kUserType)), (Strings{"普通", "试用"}));
    // A non-first choice is made so that the test can see it survive the picker change.
    Select(page, kUserType, 2);
    ClearRequests();

    Select(page, kPicker, 2);
    // A picker change fetches only the name list that follows the picker, then the list;
    // otherNames is not asked for again.
    EXPECT_EQ(PagesRequested(), (Strings{kNamesPage, kListPage}));
    EXPECT_EQ(RequestsFor(kNamesPage)[0].Value("number"), "1002");
    EXPECT_EQ(Ctl(page, kUserType).selected(), 2) << "the other name list keeps its choice";
    EXPECT_EQ(RequestsFor(kListPage)[0].Value("number"), "1002");
}

}  // namespace
}  // namespace frame_tests
