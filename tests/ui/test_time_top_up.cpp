// The time top-up pieces: the amount read as the service's 32-bit integer, and the unit and scope
// choices with their fields and checks on a small dialog.
#include "test_list_frame_fixture.h"
#include "ui/page_furniture.h"
#include "ui/time_top_up.h"

namespace frame_tests {
namespace {

TEST(TimeAmount, ReadsTheLeadingIntegerOfTheTextAsTheCoreLibraryDoesAndSaturates) {
    const struct {
        const char* text;
        const char* amount;
    } cases[] = {
        {"0", "0"},
        {"", "0"},
        {"天", "0"},
        {"30", "30"},
        {"  +25", "25"},
        {"\t-3", "-3"},
        {"12天", "12"},
        {"1.5", "1"},
        {"007", "7"},
        {"２５", "25"},
        {"－２５", "-25"},
        {"　＋８", "8"},  // ideographic space, full-width plus
        {"- 3", "0"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483647"},
        {"99999999999999999999999", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"-2147483649", "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::TimeAmountText(c.text), c.amount) << c.text;
}

class TimeTopUpDialog : public FrameTest {};

TEST_F(TimeTopUpDialog, OneUnitAndOneScopeStayChosenAndAreSentAsTheirCodesWithTheAmount) {
    kit::Form form("TimeTopUpTestDialog", "", 400, 300);
    ui::AddBatchScopeChoice(form, {10, 40}, "用户范围");
    ui::AddTimeUnitChoice(form, {10, 80});
    form.Add(kit::EditBox(ui::kTimeAmountBox, {90, 120, 200, 28}, "0"));
    form.Add(kit::Button("按钮_编辑", {90, 200, 80, 30}, "编辑"));
    ui::AddToastPanel(form, {39, 137, 280, 40});
    ui::DialogSpec spec;
    spec.toastAt = kit::Point{39, 137};
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = "按钮_编辑";
    save.checks = {ui::BatchScopeChosen("请选择用户范围."), ui::TimeUnitChosen()};
    save.pageName = kSavePage;
    save.fields = {ui::BatchScopeField(), ui::TimeUnitField(), ui::TimeAmountField()};
    save.messages = {"成功", {}, "失败"};
    save.refreshOpener = ui::Reload::None;
    save.closeOnSuccess = false;
    ui::AttachDialog(form, spec, state());
    EXPECT_EQ(form.Problems(), std::vector<std::string>{});
    forms().Add(std::move(form));

    const kit::Handle dialog = Open("TimeTopUpTestDialog", OpenMain());
    EXPECT_EQ(Text(dialog, "标签_充值方式"), "充值方式");
    EXPECT_EQ(Text(dialog, "选择框_周"), "周");
    EXPECT_TRUE(Ctl(dialog, "选择框_全部").checked());
    EXPECT_TRUE(Ctl(dialog, "选择框_分").checked());
    Click(dialog, "选择框_分");  // unticking the ticked box ticks it again
    Click(dialog, "选择框_未过期");
    Click(dialog, "选择框_周");
    EXPECT_FALSE(Ctl(dialog, "选择框_分").checked());
    EXPECT_FALSE(Ctl(dialog, "选择框_全部").checked());
    Type(dialog, ui::kTimeAmountBox, "１２x");
    Click(dialog, "按钮_编辑");
    const auto sent = RequestsFor(kSavePage).back();
    EXPECT_EQ(sent.Value("range"), "3");
    EXPECT_EQ(sent.Value("mode"), "4");
    EXPECT_EQ(sent.Value("data"), "12");

    // With nothing chosen (only a handler could do it) nothing is sent.
    ClearRequests();
    Ctl(dialog, "选择框_周").SetChecked(false);
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(LastToast(), "请选择充值方式.");
    Ctl(dialog, "选择框_未过期").SetChecked(false);
    Click(dialog, "按钮_编辑");
    EXPECT_EQ(LastToast(), "请选择用户范围.");
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace frame_tests
