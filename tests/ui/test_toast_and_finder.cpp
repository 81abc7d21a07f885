// The toast's timing and fades, and the window finder's rules.
#include <gtest/gtest.h>

#include "support/desktop_driver.h"
#include "ui/toast.h"
#include "ui/window_finder.h"

using kit::EventKind;

namespace {

// The page holds the toast group and label plus a button. A click on the button shows a toast at
// (424, 295) and records the label's fade and the panel's visibility right after ShowToast
// returns.
class ToastAndFinder : public ::testing::Test, public testing_support::DesktopDriver {
  protected:
    void SetUp() override {
        kit::Form page("Page", "申请列表", 400, 300);
        page.Add(ui::ToastPanelGroup({0, 0, 200, 40}));
        page.Add(ui::ToastPanelLabel({0, 0, 200, 40}));
        page.Add(kit::Button("按钮_提示", {0, 0, 10, 10}));
        page.On("按钮_提示", EventKind::Click, [this](kit::Window& w, const kit::Event&) {
            ui::ShowToast(w, 424, 295, "已复制卡密");
            fadeAfterToast = w["标签_提示"].fade();
            panelShownAfterToast = w["分组框_提示"].visible();
        });
        forms().Add(std::move(page));
        forms().Add(kit::Form("Other", "代理申请列表", 100, 100));
    }
    // Both start at values the toast is expected not to leave, so a handler that never ran cannot
    // pass.
    int fadeAfterToast = -1;
    bool panelShownAfterToast = true;
};

// ShowToast moves the panel to the given left and top and holds the window for 1375 ms. It returns
// with the fade at 0 and the panel hidden.
TEST_F(ToastAndFinder, AToastHoldsItsWindowFor1375MsAndEndsHiddenAndClear) {
    kit::Handle w = Open("Page");
    Click(w, "按钮_提示");
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].text, "已复制卡密");
    EXPECT_EQ(Toasts()[0].heldMs, 1375);
    EXPECT_EQ(Ctl(w, "分组框_提示").left(), 424);
    EXPECT_EQ(Ctl(w, "分组框_提示").top(), 295);
    EXPECT_EQ(fadeAfterToast, 0);
    EXPECT_FALSE(panelShownAfterToast);
}

// Titles are matched by containment. "Other" was opened last and sits on top, so it wins for
// "申请列表" until the page is activated.
TEST_F(ToastAndFinder, FinderRules) {
    kit::Handle page = Open("Page");
    kit::Handle other = Open("Other");
    kit::Desktop& d = desktop();
    // Two titles contain the text: the one higher in the Z order wins.
    EXPECT_EQ(ui::FindWindowByTitle(d, "申请列表"), other);
    d.Activate(page);
    EXPECT_EQ(ui::FindWindowByTitle(d, "申请列表"), page);
    EXPECT_EQ(ui::FindWindowByTitle(d, "代理申请"), other);
    // A decimal handle finds its window even though no title contains it.
    EXPECT_EQ(ui::FindWindowByTitle(d, std::to_string(other)), other);
    EXPECT_EQ(ui::FindWindowByTitle(d, "公告信息"), 0);
    // The empty text is found in every title but an empty one.
    forms().Add(kit::Form("Untitled", "", 100, 100));
    kit::Handle untitled = Open("Untitled");
    // The untitled window has nothing to contain, so the empty text finds the activated page.
    EXPECT_EQ(ui::FindWindowByTitle(d, ""), page);
    d.Destroy(untitled);
    d.Destroy(page);
    // Once a window is destroyed, its title reads as empty and its handle string no longer finds
    // it. WindowClassName returns the form's name.
    EXPECT_EQ(ui::WindowTitle(d, page), "");
    EXPECT_EQ(ui::FindWindowByTitle(d, std::to_string(page)), 0);
    EXPECT_EQ(ui::WindowClassName(d, other), "Other");
}

// MoveWindowTo takes the top first and then the left. (73, 225) gives the rect {225, 73, 400,
// 300}, with the size kept, and a destroyed window makes it return false.
TEST_F(ToastAndFinder, MoveKeepsWhatIsNotGiven) {
    kit::Handle page = Open("Page");
    kit::Desktop& d = desktop();
    EXPECT_TRUE(ui::MoveWindowTo(d, page, 73, 225));
    EXPECT_EQ(Win(page).rect(), (kit::Rect{225, 73, 400, 300}));
    d.Destroy(page);
    EXPECT_FALSE(ui::MoveWindowTo(d, page, 1, 1));
}

}  // namespace
