// An operation that refuses to run when the operator confirms, before anything is sent.
#include "test_list_frame_fixture.h"

namespace frame_tests {
namespace {

class FrameRefusals : public FrameTest {};

TEST_F(FrameRefusals, AnOperationThatRefusesWhenItRunsToastsWhyAndSendsNothing) {
    ui::ListPageSpec spec = PageSpec();
    bool refuse = true;
    spec.operations[0].refuse = [&refuse](kit::Window& page) {
        return refuse ? std::string("请先选择程序.") : std::string();
    };
    const kit::Handle page = OpenPage(spec);
    ClickCell(page, kList, 1, kColumnDelete);
    ClearRequests();
    Click(page, kContinue);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(LastToast(), "请先选择程序.");

    refuse = false;  // read when the operator answers, not when the panel was shown
    ClickCell(page, kList, 1, kColumnDelete);
    Click(page, kContinue);
    EXPECT_EQ(RequestsFor(kDeletePage).size(), 1u);
    EXPECT_EQ(LastToast(), "删除成功");
}

}  // namespace
}  // namespace frame_tests
