// The shared value tables and the cell fillers that list declarations are made of.
#include <gtest/gtest.h>

#include "core/domain_types.h"
#include "kit/desktop.h"
#include "kit/headless_ports.h"
#include "ui/list_page_cells.h"

namespace {

// Card-type names exist only for the codes "1" through "9". Zero, ten, the empty code, letters and
// a negative number all give the empty name.
TEST(SharedTables, CardTypesTimeUnitsScopesUserTypesAndKinds) {
    EXPECT_EQ(core::CardTypeName("1"), "月卡");
    EXPECT_EQ(core::CardTypeName("9"), "终身卡");
    for (const char* outside : {"0", "10", "", "x", "-1"})
        EXPECT_EQ(core::CardTypeName(outside), "") << outside;
    // The filter list holds ten entries, indexed from zero, so entry 3 is the fourth.
    // kAllCardsPosition counts from one, hence the minus one to reach "全部卡".
    const auto filter = core::CardTypeFilterItems();
    ASSERT_EQ(filter.size(), 10u);
    EXPECT_EQ(filter[3], "半年卡");
    EXPECT_EQ(filter[core::kAllCardsPosition - 1], "全部卡");

    // Time units and batch scopes are sent as decimal code strings: Minute is "1", Year is "6" and
    // NotExpired is "3".
    EXPECT_EQ(core::CodeText(core::TimeUnit::Minute), "1");
    EXPECT_EQ(core::CodeText(core::TimeUnit::Year), "6");
    EXPECT_EQ(core::CodeText(core::BatchScope::NotExpired), "3");

    // The user-type filter items and their codes are kept as parallel arrays, so index 2 pairs
    // "单码用户" with code "2".
    EXPECT_EQ(core::kUserTypeFilterItems[2], "单码用户");
    EXPECT_EQ(core::kUserTypeFilterCodes[2], "2");
    EXPECT_EQ(core::EndUserKindName("1"), "注册码");
    EXPECT_EQ(core::EndUserKindName("2"), "单码");
    EXPECT_EQ(core::EndUserKindName("3"), "");
    EXPECT_EQ(core::EndUserKindName(""), "");
}

// The fillers are checked against a bare window opened from an empty form, since they need a
// window but read only the row.
TEST(CellFillers, FillFromTheRowAndLeaveUnknownCodesAndMissingFieldsEmpty) {
    kit::VirtualClock clock;
    kit::HeadlessSystem system;
    kit::Desktop desktop(clock, system);
    desktop.forms().Add(kit::Form("Empty", "", 10, 10));
    kit::Window& window = *desktop.Find(desktop.Open("Empty"));
    const std::vector<std::string> fields = {"1001", "甲", "1"};
    // The row carries three fields and the row number 7, which RowNumber reports independently of
    // the fields.
    const ui::RowView row{fields, 7, window};

    EXPECT_EQ(ui::RowNumber()(row), "7");
    // Field positions count from one: position 2 is "甲". Position 4 runs past the three fields and
    // position 0 lies before the first, and both give the empty text.
    EXPECT_EQ(ui::FieldText(2)(row), "甲");
    EXPECT_EQ(ui::FieldText(4)(row), "");
    EXPECT_EQ(ui::FieldText(0)(row), "");
    // Coded(3, …) reads field 3, "1", and maps it to "禁用". Coded(1, …) reads "1001", which its map
    // lacks, so the cell stays empty.
    EXPECT_EQ(ui::Coded(3, {{"0", "正常"}, {"1", "禁用"}})(row), "禁用");
    EXPECT_EQ(ui::Coded(1, {{"0", "正常"}})(row), "");
    EXPECT_EQ(ui::Word("删除")(row), "删除");
    EXPECT_EQ(ui::Blank()(row), "");
    EXPECT_EQ(ui::Compose([](const ui::RowView& r) { return "IP:" + r.Field(2); })(row), "IP:甲");
    // Field 3 is "1", so FieldIs(3, {"1", "2"}) holds and ColourWhen yields the colour. Under Not
    // the predicate fails and the result is kNoColour.
    EXPECT_EQ(ui::ColourWhen(ui::FieldIs(3, {"1", "2"}), 0x4545FE)(row), 0x4545FEu);
    EXPECT_EQ(ui::ColourWhen(ui::Not(ui::FieldIs(3, {"1"})), 0x4545FE)(row), kit::kNoColour);
}

}  // namespace
