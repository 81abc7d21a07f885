// The time top-up pieces: the amount read as the service's 32-bit integer, the unit and scope
// boxes with their codes and defaults, and the checks before sending.
#include <gtest/gtest.h>

#include "support/desktop_driver.h"
#include "ui/dialog_frame.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"
#include "ui/time_top_up.h"

namespace {

// A fraction is cut ("1.5" gives "1") and text after the digits is ignored ("12天" gives "12").
// Full-width digits, the full-width minus and the ideographic space are accepted. Anything beyond
// the int32 range saturates to 2147483647 or -2147483648. Input that is no number, including bytes
// that are not UTF-8, gives "0".
TEST(TimeAmountText, ReadsTheLeadingWholeNumberAndSaturatesAt32Bits) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"30", "30"},
        {"", "0"},
        {"abc", "0"},
        {"12天", "12"},
        {"1.5", "1"},
        {"-3", "-3"},
        {"  +25", "25"},
        {"００７", "7"},             // full-width digits
        {"\xE3\x80\x80－８", "-8"},  // an ideographic space and a full-width minus
        {"2147483647", "2147483647"},
        {"2147483648", "2147483647"},
        {"-2147483649", "-2147483648"},
        {"99999999999999999999999", "2147483647"},
        {"\xFF\xFE"
         "5",
         "0"},  // bytes that are no UTF-8 are no digits
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(ui::TimeAmountText(typed), sent) << "\"" << typed << "\"";
}

// The fixture is one form carrying the scope choice, the unit choice, the amount box and a toast
// panel. The dialog is attached to that form with the fixture's state before the form is
// registered and opened.
class TimeTopUpPieces : public ::testing::Test, public testing_support::DesktopDriver {
  protected:
    void SetUp() override {
        kit::Form form("TopUpDialog", "", 420, 300);
        ui::AddBatchScopeChoice(form, 20, "用户范围");
        ui::AddTimeUnitChoice(form, 60);
        ui::AddTimeAmountBox(form, 100);
        ui::AddToastPanel(form, {39, 137, 300, 40});
        ui::DialogSpec spec;
        // toastAt is set to the same point as the toast panel added above.
        spec.toastAt = kit::Point{39, 137};
        ui::AttachDialog(form, std::move(spec), state);
        // The assembled form must report no problems before it is added; every test relies on
        // this.
        EXPECT_EQ(form.Problems(), std::vector<std::string>{});
        forms().Add(std::move(form));
        dialog = Open("TopUpDialog");
    }
    // Read evaluates a Source against a context built from the open dialog, the fixture's state
    // and its frame, with both trailing arguments zero.
    std::string Read(const ui::Source& source) {
        const ui::SourceContext context{Win(dialog), state, ui::Frame(Win(dialog)), 0, 0};
        return source.read(context);
    }
    // Passes runs a check's predicate on the open dialog window; its message is read separately.
    bool Passes(const ui::InputCheck& check) { return check.passes(Win(dialog)); }

    core::ClientState state;
    kit::Handle dialog = 0;
};

// The dialog opens with scope 全部 (code "1"), unit 分 (code "1") and amount "0".
TEST_F(TimeTopUpPieces, OpenWithAllAndMinutesAndZeroAndSendTheCodesOfTheCheckedBoxes) {
    EXPECT_TRUE(Ctl(dialog, "选择框_全部").checked());
    EXPECT_TRUE(Ctl(dialog, "选择框_分").checked());
    EXPECT_EQ(Text(dialog, "编辑框_操作数值"), "0");
    EXPECT_EQ(Text(dialog, "标签_充值方式"), "充值方式");
    EXPECT_EQ(Text(dialog, "选择框_年"), "年");
    EXPECT_EQ(Read(ui::TimeUnitCode()), "1");
    EXPECT_EQ(Read(ui::BatchScopeCode()), "1");
    EXPECT_EQ(Read(ui::TimeAmount()), "0");

    // A click on the already checked box keeps it checked. Clicking 年 switches the unit to code
    // "6", and 未过期 switches the scope to "3" without touching the unit.
    Click(dialog, "选择框_分");
    EXPECT_TRUE(Ctl(dialog, "选择框_分").checked()) << "the checked box stays checked";
    Click(dialog, "选择框_年");
    EXPECT_FALSE(Ctl(dialog, "选择框_分").checked());
    EXPECT_EQ(Read(ui::TimeUnitCode()), "6");
    Click(dialog, "选择框_未过期");
    EXPECT_FALSE(Ctl(dialog, "选择框_全部").checked());
    EXPECT_EQ(Read(ui::BatchScopeCode()), "3");
    EXPECT_EQ(Read(ui::TimeUnitCode()), "6") << "the groups do not touch each other";
    // "４５分钟" is read through TimeAmount as the whole number 45.
    Type(dialog, "编辑框_操作数值", "４５分钟");
    EXPECT_EQ(Read(ui::TimeAmount()), "45");
}

// Both checks pass on the defaults. BatchScopeChosen takes its message from the caller, while
// TimeUnitChosen carries "请选择充值方式." itself.
TEST_F(TimeTopUpPieces, NothingCheckedFailsItsCheck) {
    EXPECT_TRUE(Passes(ui::TimeUnitChosen()));
    EXPECT_TRUE(Passes(ui::BatchScopeChosen("请选择单码范围.")));
    // A choice of 0 leaves every box of the group unchecked, which the checks catch and which
    // makes TimeUnitCode read as empty.
    ui::SetRadioChoice(Win(dialog), ui::TimeUnitBoxes(), 0);
    ui::SetRadioChoice(Win(dialog), ui::BatchScopeBoxes(), 0);
    EXPECT_FALSE(Passes(ui::TimeUnitChosen()));
    EXPECT_EQ(ui::TimeUnitChosen().message, "请选择充值方式.");
    EXPECT_FALSE(Passes(ui::BatchScopeChosen("请选择用户范围.")));
    EXPECT_EQ(ui::BatchScopeChosen("请选择用户范围.").message, "请选择用户范围.");
    EXPECT_EQ(Read(ui::TimeUnitCode()), "");
}

}  // namespace
