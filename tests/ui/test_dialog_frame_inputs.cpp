// The shared input behaviours of dialogs: check boxes acting as one choice, and help tips.
#include <gtest/gtest.h>

#include "support/desktop_driver.h"
#include "ui/help_tip.h"
#include "ui/radio_pair.h"
#include "ui/toast.h"

namespace {

// Builds a form holding the six time-unit boxes, an on/off pair, a help picture and the toast
// panel, then attaches two radio groups and one help tip and opens the dialog for each test.
class DialogInputs : public ::testing::Test, public testing_support::DesktopDriver {
  protected:
    void SetUp() override {
        kit::Form form("InputsDialog", "", 400, 300);
        // The six time-unit boxes share one rect; only their radio behaviour is under test.
        for (const std::string& box : ui::TimeUnitBoxes()) form.Add(kit::CheckBox(box, {0, 0, 40, 20}));
        form.Add(kit::CheckBox("选择框_开启", {0, 30, 40, 20}, "开启").SetChecked(true));
        form.Add(kit::CheckBox("选择框_关闭", {50, 30, 40, 20}, "关闭"));
        form.Add(kit::Picture("图片框EX_付费生成", {0, 60, 16, 16}));
        form.Add(ui::ToastPanelGroup({59, 194, 280, 40}));
        form.Add(ui::ToastPanelLabel({0, 0, 280, 40}));
        // The time-unit group has no callback; the on/off pair records each chosen position in
        // chosenPositions.
        ui::AttachRadioPair(form, ui::TimeUnitBoxes());
        ui::AttachRadioPair(form, {"选择框_开启", "选择框_关闭"},
                            [this](kit::Window&, int chosen) { chosenPositions.push_back(chosen); });
        ui::AttachHelpTip(form, "图片框EX_付费生成", "超过最大生成数后可勾选此选项来额外生成卡密.",
                          {39, 185});
        // The attachments must leave the form with no reported problems before it is registered.
        EXPECT_EQ(form.Problems(), std::vector<std::string>{});
        forms().Add(std::move(form));
        dialog = Open("InputsDialog");
    }
    // Reads each box's checked state in group order.
    std::vector<bool> States(const ui::RadioGroup& boxes) {
        std::vector<bool> states;
        for (const auto& box : boxes) states.push_back(Ctl(dialog, box).checked());
        return states;
    }
    kit::Handle dialog = 0;
    std::vector<int> chosenPositions;
};

TEST_F(DialogInputs, CheckingOneBoxUnchecksTheOthersAndTheCheckedOneStaysChecked) {
    const ui::RadioGroup pair = {"选择框_开启", "选择框_关闭"};
    Click(dialog, "选择框_关闭");
    EXPECT_EQ(States(pair), (std::vector<bool>{false, true}));
    Click(dialog, "选择框_关闭");  // clicking the checked box leaves it checked
    EXPECT_EQ(States(pair), (std::vector<bool>{false, true}));
    Click(dialog, "选择框_开启");
    EXPECT_EQ(States(pair), (std::vector<bool>{true, false}));
    // Positions count from 1: 关闭 is 2, reported again on the click that left it checked, and then
    // 开启 is 1.
    EXPECT_EQ(chosenPositions, (std::vector<int>{2, 2, 1}));

    // A group of six whose positions are the codes sent.
    EXPECT_EQ(ui::RadioChoice(Win(dialog), ui::TimeUnitBoxes()), 0);
    Click(dialog, "选择框_周");
    // 0 before meant no box was checked; 周 is fourth in TimeUnitBoxes, so the choice is 4.
    EXPECT_EQ(ui::RadioChoice(Win(dialog), ui::TimeUnitBoxes()), 4);
    Click(dialog, "选择框_年");
    EXPECT_EQ(States(ui::TimeUnitBoxes()), (std::vector<bool>{false, false, false, false, false, true}));
    // Checks a box by its position, without a click.
    ui::SetRadioChoice(Win(dialog), ui::TimeUnitBoxes(), 1);
    EXPECT_EQ(ui::RadioChoice(Win(dialog), ui::TimeUnitBoxes()), 1);
    EXPECT_EQ(States(pair), (std::vector<bool>{true, false}));  // groups do not touch each other
}

TEST_F(DialogInputs, AHelpTipShowsAtOnceWhileThePointerIsOverItsPicture) {
    const std::int64_t before = clock().NowMs();
    Hover(dialog, "图片框EX_付费生成");
    EXPECT_EQ(clock().NowMs(), before);  // no fade, no pause
    // The tip reuses the toast panel group and label, moved to the point given to AttachHelpTip.
    EXPECT_TRUE(Ctl(dialog, "分组框_提示").visible());
    EXPECT_EQ(Ctl(dialog, "分组框_提示").left(), 39);
    EXPECT_EQ(Ctl(dialog, "分组框_提示").top(), 185);
    EXPECT_EQ(Ctl(dialog, "分组框_提示").fade(), 255);
    EXPECT_EQ(Ctl(dialog, "标签_提示").fade(), 255);
    EXPECT_EQ(Text(dialog, "标签_提示"), "超过最大生成数后可勾选此选项来额外生成卡密.");
    Leave(dialog, "图片框EX_付费生成");
    EXPECT_FALSE(Ctl(dialog, "分组框_提示").visible());
    EXPECT_EQ(Ctl(dialog, "分组框_提示").fade(), 0);
    EXPECT_EQ(Ctl(dialog, "标签_提示").fade(), 0);
    // Leaving hides the tip and adds no toast.
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
