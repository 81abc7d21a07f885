// Filling and drawing a list page through the Qt presentation, against a bare QTableWidget; one
// changed cell in lists of every length.
#include <benchmark/benchmark.h>

#include <memory>

#include "../goals.h"
#include "list_tables.h"

namespace bench {
namespace {

// Pages 0 and 1 of a list, in turn: each fill replaces most cells.
struct TwoPages {
    explicit TwoPages(int rows) : pages{PageRows(rows, 0), PageRows(rows, 1)} {}
    const Rows& Next() { return pages[next++ % 2]; }
    Rows pages[2];
    int next = 0;
};

// One pass: the next page loaded and drawn. The presented list is emptied first when `emptyFirst`
// (a page just opened); otherwise the page is loaded over the one shown, and only the cells that
// differ are replaced. The bare table's fill always starts from an empty table.
void LoadAndDraw(PresentedList& list, TwoPages& pages, bool emptyFirst) {
    if (emptyFirst) list.Clear();
    list.Fill(pages.Next());
    list.Draw();
}
void LoadAndDraw(BareTable& table, TwoPages& pages) {
    table.Fill(pages.Next());
    table.Draw();
}

template <typename List, typename... EmptyFirst>
void PassesOf(benchmark::State& state, EmptyFirst... emptyFirst) {
    List list;
    TwoPages pages(static_cast<int>(state.range(0)));
    for (auto _ : state) LoadAndDraw(list, pages, emptyFirst...);
}

void BM_PresentationFillAndDraw(benchmark::State& state) {
    PassesOf<PresentedList>(state, true);
}
BENCHMARK(BM_PresentationFillAndDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PresentationPageSwitchAndDraw(benchmark::State& state) {
    PassesOf<PresentedList>(state, false);
}
BENCHMARK(BM_PresentationPageSwitchAndDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BareTableFillAndDraw(benchmark::State& state) {
    PassesOf<BareTable>(state);
}
BENCHMARK(BM_BareTableFillAndDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One cell in the middle of the list changes its text, back and forth.
struct OneCell {
    explicit OneCell(int rows) : row(rows / 2) { list.Fill(PageRows(rows, 0)); }
    void Change() { list.ChangeCell(row, 8, (flip = !flip) ? "备注已改" : "备注文本"); }
    PresentedList list;
    int row;
    bool flip = false;
};

void BM_PresentationOneCellUpdate(benchmark::State& state) {
    OneCell cell(static_cast<int>(state.range(0)));
    for (auto _ : state) cell.Change();
}
BENCHMARK(BM_PresentationOneCellUpdate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

double FillRatio(int rows, int pairs) {
    PresentedList list;
    BareTable table;
    TwoPages ours(rows), bare(rows);
    return MedianRatio([&] { LoadAndDraw(list, ours, true); }, [&] { LoadAndDraw(table, bare); }, pairs);
}

// Batches of changes, so that each timing is well above the clock's resolution.
double OneCellRatio() {
    OneCell large(100000);
    OneCell small(1000);
    constexpr int kBatch = 50;
    return MedianRatio(
        [&] {
            for (int i = 0; i < kBatch; ++i) large.Change();
        },
        [&] {
            for (int i = 0; i < kBatch; ++i) small.Change();
        },
        31);
}

}  // namespace

std::vector<Goal> PresentationGoals() {
    return {
        {"list_fill_and_draw_1000_rows", 1.3, [] { return FillRatio(1000, 31); }},
        // Linear in rows: the same goal at ten times the rows.
        {"list_fill_and_draw_10000_rows", 1.3, [] { return FillRatio(10000, 25); }},
        {"one_cell_update_100000_vs_1000_rows", 2.0, OneCellRatio},
    };
}

}  // namespace bench
