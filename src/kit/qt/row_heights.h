#pragma once
// The height a report list's row needs for its texts: what the table's own sizeHintForRow gives
// (the tallest height its delegate asks for among the shown cells, plus the grid line), without
// laying out every cell's text again. A cell's height depends on its number of lines, whether it
// shows a check box, and the fonts its characters are drawn with; a cell whose characters all
// come from the table's own font is as tall as every other such cell of the same number of lines
// and check box, so that height is measured once, on the first such cell, and reused. Any other
// cell (a character from a fallback font, a tab, a surrogate pair), and every cell of a table
// that wraps words, is measured by the delegate.
#include <QFont>
#include <QPointer>
#include <QRawFont>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <vector>

namespace kit::qt {

// A QTableWidget that opens the option its view builds for its delegate.
class ListTable : public QTableWidget {
  public:
    using QTableWidget::initViewItemOption;
    using QTableWidget::QTableWidget;
    using QTableWidget::sizeHintForRow;

    // Lets `watcher` filter the viewport's events while the table is whole: the destructors of the
    // table's base classes still send the viewport events, and a watcher that asked the table
    // about them then would reach a table already half taken apart.
    void WatchViewport(QObject* watcher) {
        watcher_ = watcher;
        viewport()->installEventFilter(watcher);
    }
    ~ListTable() override {
        if (watcher_) viewport()->removeEventFilter(watcher_);
    }

  private:
    QPointer<QObject> watcher_;
};

class RowHeights {
  public:
    explicit RowHeights(ListTable* table) : table_(table) {}

    // The row's height as QTableView::sizeHintForRow gives it, from its items.
    int Wanted(int row);
    // The height the delegate wants for the item at (row, column), which shows `text` and a check
    // box or not; the row's height is the tallest of its shown cells' (RowHint).
    int CellHeight(int row, int column, const QString& text, bool checkBox);
    // The row's height from the tallest of its shown cells.
    int RowHint(int tallestCell) const { return table_->showGrid() ? tallestCell + 1 : tallestCell; }
    // Forgets the measured heights (the table's font or style changed).
    void Forget();

  private:
    void Prepare();
    int Measured(int row, int column) const;

    ListTable* table_;
    bool prepared_ = false;
    QRawFont font_;                     // the table font's own face, without fallbacks
    std::vector<std::uint8_t> inFont_;  // per UTF-16 unit: 0 not asked yet, 1 in the font, 2 not
    // The delegate's height of a cell of n lines drawn with the table's font, at 2n (no check box)
    // and 2n + 1 (with one); -1 until measured. Taller cells are always measured.
    static constexpr int kKeptLines = 16;
    std::array<int, 2 * kKeptLines> plainHeights_ = MakeUnknown();
    static constexpr std::array<int, 2 * kKeptLines> MakeUnknown() {
        std::array<int, 2 * kKeptLines> unknown{};
        unknown.fill(-1);
        return unknown;
    }
};

}  // namespace kit::qt
