// A list without pages whose reply still carries a page count, and a toast at a place of its own.
#include "test_list_frame_fixture.h"
#include "ui/frame_toast.h"
#include "ui/paging.h"
#include "ui/toast.h"

namespace frame_tests {
namespace {

// The reply ends in "</y>7" after the rows. With pageCountAfterRows set, the two rows are still
// read, and the label keeps its form text because the page controls are cleared.
TEST_F(FrameTest, AListWithoutPagesReadsItsRowsBeforeThePageCountAndIgnoresTheCount) {
    ui::ListPageSpec spec = PageSpec();
    spec.pageLabel.clear();
    spec.previousButton.clear();
    spec.nextButton.clear();
    spec.replies.pageCountAfterRows = true;
    QueueReply(Role::Developer, kListPage, "1001</f>甲</f>0</f>x</h>1001</f>乙</f>0</f>y</y>7");
    kit::Handle page = OpenPage(spec);
    EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(Column(page, kColumnExpiry), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(LabelText(page), ui::kPageLabelFormText);

    // None of these replies has a "</y>" part, so each is rejected and the two rows stay.
    for (const char* reply : {"-101", "-104", "", "1001</f>丙</f>0</f>z"}) {  // no page part: no list
        QueueReply(Role::Developer, kListPage, reply);
        Click(page, kRefresh);
        EXPECT_EQ(Column(page, kColumnUser), (std::vector<std::string>{"甲", "乙"})) << reply;
    }
    // A bare "</y>0" is accepted and empties the list.
    QueueReply(Role::Developer, kListPage, "</y>0");
    Click(page, kRefresh);
    EXPECT_TRUE(Rows(page, kList).empty());
    EXPECT_EQ(LabelText(page), ui::kPageLabelFormText);
}

// A toast given a point moves the toast group there. The next toast without a point returns it to
// {424, 295}, the spec's toastAt.
TEST_F(FrameTest, AToastCanStandAtAPlaceOfItsOwn) {
    kit::Handle page = OpenPage();
    ui::Toast(Win(page), "别处的提示", kit::Point{100, 120});
    EXPECT_EQ(LastToast(), "别处的提示");
    EXPECT_EQ(Ctl(page, ui::kToastGroup).rect().x, 100);
    EXPECT_EQ(Ctl(page, ui::kToastGroup).rect().y, 120);
    ui::Toast(Win(page), "原处的提示");
    EXPECT_EQ(Ctl(page, ui::kToastGroup).rect().x, 424);
    EXPECT_EQ(Ctl(page, ui::kToastGroup).rect().y, 295);
}

}  // namespace
}  // namespace frame_tests
