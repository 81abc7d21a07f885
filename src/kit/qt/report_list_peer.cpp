// A report list: a QTableWidget with the control's columns (width 0 hides one), rows, cell texts,
// cell colours and enabled cells, whole-row selection and no row header. When the list has a
// check-box column, the first column's items show each row's check, for display only: the page
// toggles a row's check itself when its first-column cell is clicked, so a click on the box reaches
// the model as a cell click and nothing else. The cells of a button column (an action column) are
// drawn as buttons (ButtonCells). A cell text of several lines ("\r\n" or "\n" between
// them) is shown on as many lines, and every row is as tall as its content needs, never less than
// the default row height. The operator's cell click and double click (the list's second gesture)
// reach the model through kit::input.
//
// An update costs what changed, not what the list holds: only the rows the model reports changed
// are looked at, only items that show something else than their cells are replaced (by items made
// whole before the table holds them), the view hears of them in one announcement, and only the
// rows whose texts changed are fitted again (RowHeights).
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kit/operator_input.h"
#include "kit/qt/button_cells.h"
#include "kit/qt/colours.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"
#include "kit/qt/row_heights.h"

namespace kit::qt {
namespace {

// The model's line breaks ("\r\n", or a lone "\r" or "\n") as the "\n" Qt breaks lines at. Line
// breaks that end the text (the service's two-line cells end with one) open no empty last line.
QString ShownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (shown.contains(u'\r'))
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    while (shown.endsWith(u'\n')) shown.chop(1);
    return shown;
}

// The foreground a cell is drawn with: its own colour, else grey when disabled (a disabled cell
// still takes clicks; the model decides what they do), else the table's. A button cell's own
// colour is its face's (ButtonCells).
QBrush Foreground(const ReportCell& cell) {
    if (IsSet(cell.colour)) return QBrush(ToQColor(cell.colour));
    return cell.enabled ? QBrush() : QBrush(QColor(0x9A, 0x9A, 0x9A));
}

// Never Qt::ItemIsUserCheckable: Qt would toggle the check on its own as well as report the click.
constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// What one item shows, as the model's cell says. The enabled role is kept only by disabled
// cells: an item of an enabled cell holds its text alone, and the check state in the first column
// of a list with check boxes.
struct CellLook {
    QString text;
    QBrush foreground;
    bool enabled = true;
    std::optional<Qt::CheckState> check;

    bool ShownBy(const QTableWidgetItem& item) const {
        if (item.text() != text || item.foreground() != foreground) return false;
        const QVariant shownEnabled = item.data(kCellEnabledRole);
        if (shownEnabled.isValid() ? shownEnabled.toBool() != enabled : !enabled) return false;
        const QVariant shownCheck = item.data(Qt::CheckStateRole);
        if (!check) return !shownCheck.isValid();
        return shownCheck.isValid() && item.checkState() == *check;
    }
    // A new item with everything set before the table holds it, so that the view hears of it once.
    QTableWidgetItem* MakeItem() const {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(kItemFlags);
        if (foreground.style() != Qt::NoBrush) item->setForeground(foreground);
        if (!enabled) item->setData(kCellEnabledRole, false);
        if (check) item->setCheckState(*check);
        return item;
    }
};

class ReportListPeer : public ControlPeer {
  public:
    explicit ReportListPeer(const PeerSite& site)
        : ControlPeer(site),
          table_(new ListTable(site.parent)),
          buttons_(new ButtonCells(table_)),
          heights_(table_) {
        Adopt(table_);
        table_->verticalHeader()->setVisible(false);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Lines break only where the text breaks them; a line too long for its column is cut.
        table_->setWordWrap(false);
        table_->horizontalHeader()->setHighlightSections(false);
        QObject::connect(table_, &QTableWidget::cellClicked, table_, [this](int row, int column) {
            Operate([row, column](Desktop& d, Handle w, const std::string& name) {
                input::ClickCell(d, w, name, row + 1, column + 1);
            });
        });
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, table_, [this](int row, int column) {
            Operate([row, column](Desktop& d, Handle w, const std::string& name) {
                input::SecondGestureOnCell(d, w, name, row + 1, column + 1);
            });
        });
    }
    QWidget* widget() const override { return table_; }

  protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        // Row heights follow the texts of the shown columns and the font; they are measured again
        // only where one of these changed.
        bool fitAll = UpdateColumns(control);
        if (table_->font() != fittedFont_) {
            fittedFont_ = table_->font();
            heights_.Forget();
            fitAll = true;
        }
        // Only the rows the model changed since the last update are looked at.
        const RowChanges changes = applied_ ? control.RowsChangedSince(*applied_) : RowChanges{true, {}};
        applied_ = control.revision();
        const auto& rows = control.rows();
        const int count = static_cast<int>(rows.size());
        if (table_->rowCount() != count) table_->setRowCount(count);
        std::vector<std::pair<int, int>>& fits = fits_;
        fits.clear();
        const auto update = [&](int r) {
            if (const int height = UpdateRow(control, r); height >= 0) fits.emplace_back(r, height);
        };
        replaced_ = {};
        {
            // The items are set with the model's signals held back, then announced to the view
            // at once: a page of new items is one repaint, not one per cell.
            const QSignalBlocker quiet(table_->model());
            if (changes.all) {
                fits.reserve(count);
                for (int r = 0; r < count; ++r) update(r);
            } else {
                for (int row : changes.rows)
                    if (row >= 1 && row <= count) update(row - 1);
            }
        }
        if (replaced_.any()) {
            QAbstractItemModel* model = table_->model();
            emit model->dataChanged(model->index(replaced_.top, replaced_.left),
                                    model->index(replaced_.bottom, replaced_.right));
        }
        if (fitAll) {
            fits.clear();
            for (int r = 0; r < count; ++r) fits.emplace_back(r, heights_.Wanted(r));
        }
        FitRowHeights(fits);
        int selected = control.selectedRow() - 1;
        if (selected < 0) {
            if (table_->selectionModel()->hasSelection()) table_->clearSelection();
        } else if (table_->currentRow() != selected || !table_->selectionModel()->hasSelection()) {
            table_->selectRow(selected);
        }
    }

  private:
    // Brings the columns to the model's; true when a column was added, removed, shown or hidden.
    bool UpdateColumns(const Control& control) {
        const auto& columns = control.columns();
        bool changed = false;
        if (table_->columnCount() != static_cast<int>(columns.size())) {
            for (int c = static_cast<int>(columns.size()); c < table_->columnCount(); ++c)
                buttons_->SetButtonColumn(c, false);
            table_->setColumnCount(static_cast<int>(columns.size()));
            changed = true;
        }
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            QTableWidgetItem* header = table_->horizontalHeaderItem(c);
            const QString title = QString::fromStdString(columns[c].title);
            if (!header) table_->setHorizontalHeaderItem(c, header = new QTableWidgetItem(title));
            if (header->text() != title) header->setText(title);
            bool hidden = columns[c].width == 0;
            if (table_->isColumnHidden(c) != hidden) {
                table_->setColumnHidden(c, hidden);
                changed = true;
            }
            if (!hidden && table_->columnWidth(c) != columns[c].width)
                table_->setColumnWidth(c, columns[c].width);
            buttons_->SetButtonColumn(c, columns[c].cells == ColumnCells::Buttons);
        }
        return changed;
    }

    // Brings the items of one row (from 0) to the model's cells: an item that shows something else
    // is replaced by a new one made whole first. When a text changed, the height the row's texts
    // need (RowHeights); else -1.
    int UpdateRow(const Control& control, int r) {
        const ReportRow& row = control.rows()[r];
        const ReportCell empty;
        const int columns = table_->columnCount();
        bool textChanged = false;
        rowTexts_.resize(columns);
        for (int c = 0; c < columns; ++c) {
            const ReportCell& cell = c < static_cast<int>(row.cells.size()) ? row.cells[c] : empty;
            CellLook look{ShownText(cell.text), Foreground(cell), cell.enabled, std::nullopt};
            if (control.checkColumn() && c == 0) look.check = row.checked ? Qt::Checked : Qt::Unchecked;
            const QTableWidgetItem* shown = table_->item(r, c);
            if (!shown || !look.ShownBy(*shown)) {
                textChanged |= !shown || shown->text() != look.text;
                table_->setItem(r, c, look.MakeItem());
                replaced_.Add(r, c);
            }
            rowTexts_[c] = std::move(look.text);
        }
        if (!textChanged) return -1;
        const QHeaderView* header = table_->horizontalHeader();
        int tallest = 0;
        for (int c = 0; c < columns; ++c) {
            if (header->isSectionHidden(c)) continue;
            const bool checkBox = control.checkColumn() && c == 0;
            tallest = std::max(tallest, heights_.CellHeight(r, c, rowTexts_[c], checkBox));
        }
        return heights_.RowHint(tallest);
    }

    // Every row as tall as its content needs (never less than the default row height). The rows
    // are resized with the row header's updates off: otherwise each resize works out the places of
    // all rows again, and fitting a whole page would take time growing with its square.
    void FitRowHeights(const std::vector<std::pair<int, int>>& fits) {
        if (fits.empty()) return;
        QHeaderView* rowsHeader = table_->verticalHeader();
        const int least = rowsHeader->defaultSectionSize();
        const bool updates = rowsHeader->updatesEnabled();
        rowsHeader->setUpdatesEnabled(false);
        for (const auto& [r, wanted] : fits) {
            const int height = std::max(least, wanted);
            if (table_->rowHeight(r) != height) table_->setRowHeight(r, height);
        }
        rowsHeader->setUpdatesEnabled(updates);
    }

    // The cells replaced by an update, from the top left to the bottom right one.
    struct CellRange {
        int top = -1, left = -1, bottom = -1, right = -1;
        bool any() const { return top >= 0; }
        void Add(int r, int c) {
            if (!any()) {
                top = bottom = r;
                left = right = c;
                return;
            }
            top = std::min(top, r);
            left = std::min(left, c);
            bottom = std::max(bottom, r);
            right = std::max(right, c);
        }
    };

    ListTable* table_;
    ButtonCells* buttons_;  // owned by the table
    RowHeights heights_;
    CellRange replaced_;
    std::vector<QString> rowTexts_;  // the texts of the row UpdateRow works on
    // (row, height) of the rows whose texts changed in an update; its room is kept for the next,
    // so that filling a page asks for no large block just after the last page's items were freed.
    std::vector<std::pair<int, int>> fits_;
    QFont fittedFont_;                      // the font the row heights were last measured with
    std::optional<std::uint64_t> applied_;  // the model's revision the rows were last brought to
};

}  // namespace

std::unique_ptr<ControlPeer> MakeReportListPeer(const PeerSite& site) {
    return std::make_unique<ReportListPeer>(site);
}

}  // namespace kit::qt
