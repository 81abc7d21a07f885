// What a report list tells a presentation about the rows that changed since it last looked.
#include <gtest/gtest.h>

#include <vector>

#include "kit/control.h"

namespace {

kit::Control ListOf(int rows) {
    kit::Control list = kit::ReportList("列表", {0, 0, 300, 200});
    list.AddColumn("甲", 50).AddColumn("乙", 50);
    for (int r = 0; r < rows; ++r) list.AddRow();
    return list;
}

using Rows = std::vector<int>;

TEST(RowChanges, EachRowChangedSinceARevisionOnceAscending) {
    kit::Control list = ListOf(5);
    const auto seen = list.revision();
    EXPECT_FALSE(list.RowsChangedSince(seen).all);
    EXPECT_EQ(list.RowsChangedSince(seen).rows, Rows{});

    list.SetCell(4, 1, "a").SetCellColour(4, 2, 0x0000FF).SetCell(2, 2, "b").SetCellEnabled(4, 1, false);
    list.SetRowChecked(1, true);
    const kit::RowChanges changes = list.RowsChangedSince(seen);
    EXPECT_FALSE(changes.all);
    EXPECT_EQ(changes.rows, (Rows{1, 2, 4}));

    // Asked again from a later revision, only what changed after it.
    const auto later = list.revision();
    list.SetCell(5, 1, "c");
    EXPECT_EQ(list.RowsChangedSince(later).rows, Rows{5});
    // Added rows count as changed; selecting a row and writing outside the list change no row.
    const auto beforeAdd = list.revision();
    list.AddRow();
    list.SetSelectedRow(2).SetCell(99, 1, "x").SetCell(1, 9, "y");
    EXPECT_EQ(list.RowsChangedSince(beforeAdd).rows, Rows{6});
}

TEST(RowChanges, RemovedRowsOrChangedColumnsMakeEveryRowCount) {
    struct Case {
        const char* what;
        void (*change)(kit::Control&);
    };
    const Case cases[] = {
        {"rows cleared", [](kit::Control& l) { l.ClearRows(); }},
        {"column added", [](kit::Control& l) { l.AddColumn("丙", 40); }},
        {"columns cleared", [](kit::Control& l) { l.ClearColumns(); }},
        {"check boxes shown", [](kit::Control& l) { l.SetCheckColumn(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Control list = ListOf(3);
        const auto seen = list.revision();
        c.change(list);
        EXPECT_TRUE(list.RowsChangedSince(seen).all);
        // After looking at every row, the next change is told row by row again.
        const auto synced = list.revision();
        list.AddColumn("丁", 40);
        const auto rebuilt = list.revision();
        list.AddRow();
        EXPECT_EQ(list.RowsChangedSince(rebuilt).rows, Rows{list.rowCount()});
        EXPECT_TRUE(list.RowsChangedSince(synced).all);
    }
}

TEST(RowChanges, ARevisionTheRecordNoLongerReachesMakesEveryRowCount) {
    kit::Control list = ListOf(3);
    const auto old = list.revision();
    // Changes to alternating rows: every change is its own entry in the record.
    for (int i = 0; i < 20000; ++i) list.SetCell(1 + i % 2, 1, std::to_string(i));
    EXPECT_TRUE(list.RowsChangedSince(old).all);
    // One who looked recently still hears of exactly the rows that changed.
    const auto recent = list.revision();
    list.SetCell(3, 2, "z");
    EXPECT_EQ(list.RowsChangedSince(recent).rows, Rows{3});
}

}  // namespace
