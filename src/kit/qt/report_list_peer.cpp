// A report list: a QTableWidget with the control's columns (width 0 hides one), rows, cell texts,
// cell colours and enabled cells, whole-row selection and no row header. When the list has a
// check-box column, the first column's items show each row's check, for display only: the page
// toggles a row's check itself when its first-column cell is clicked, so a click on the box reaches
// the model as a cell click and nothing else. A cell text of several lines ("\r\n" or "\n" between
// them) is shown on as many lines, and every row is as tall as its content needs, never less than
// the default row height. The operator's cell click and double click (the list's second gesture)
// reach the model through kit::input.
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "kit/operator_input.h"
#include "kit/qt/colours.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"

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

// The table, with the height its delegate wants for a row's shown cells open to the peer.
class ListTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    using QTableWidget::sizeHintForRow;
};

class ReportListPeer : public ControlPeer {
  public:
    explicit ReportListPeer(const PeerSite& site) : ControlPeer(site), table_(new ListTable(site.parent)) {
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
            fitAll = true;
        }
        const auto& rows = control.rows();
        if (table_->rowCount() != static_cast<int>(rows.size()))
            table_->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto& cells = rows[r].cells;
            bool textChanged = false;
            for (int c = 0; c < table_->columnCount(); ++c) {
                const ReportCell empty;
                textChanged |= UpdateCell(r, c, c < static_cast<int>(cells.size()) ? cells[c] : empty,
                                          control.checkColumn() && c == 0, rows[r].checked);
            }
            if (textChanged || fitAll) FitRowHeight(r);
        }
        int selected = control.selectedRow() - 1;
        if (selected < 0) {
            if (!table_->selectedItems().isEmpty()) table_->clearSelection();
        } else if (table_->currentRow() != selected || table_->selectedItems().isEmpty()) {
            table_->selectRow(selected);
        }
    }

  private:
    // Brings the columns to the model's; true when a column was added, removed, shown or hidden.
    bool UpdateColumns(const Control& control) {
        const auto& columns = control.columns();
        bool changed = false;
        if (table_->columnCount() != static_cast<int>(columns.size())) {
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
        }
        return changed;
    }

    // Brings one item to the model's cell; true when the item is new or its text changed.
    bool UpdateCell(int r, int c, const ReportCell& cell, bool hasCheck, bool checked) {
        QTableWidgetItem* item = table_->item(r, c);
        bool changed = false;
        if (!item) {
            table_->setItem(r, c, item = new QTableWidgetItem);
            changed = true;
        }
        const QString text = ShownText(cell.text);
        if (item->text() != text) {
            item->setText(text);
            changed = true;
        }
        // A disabled cell still takes clicks (the model decides what they do); it is drawn grey.
        QBrush foreground = IsSet(cell.colour) ? QBrush(ToQColor(cell.colour))
                            : cell.enabled     ? QBrush()
                                               : QBrush(QColor(0x9A, 0x9A, 0x9A));
        if (item->foreground() != foreground) item->setForeground(foreground);
        if (item->data(kCellEnabledRole) != QVariant(cell.enabled))
            item->setData(kCellEnabledRole, cell.enabled);
        // Never Qt::ItemIsUserCheckable: Qt would toggle the check on its own as well as report the click.
        const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (item->flags() != flags) item->setFlags(flags);
        if (hasCheck) {
            Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
            if (item->data(Qt::CheckStateRole).isNull() || item->checkState() != state)
                item->setCheckState(state);
        } else if (!item->data(Qt::CheckStateRole).isNull()) {
            item->setData(Qt::CheckStateRole, QVariant());
        }
        return changed;
    }

    void FitRowHeight(int r) {
        QHeaderView* rowsHeader = table_->verticalHeader();
        const int height = std::max(rowsHeader->defaultSectionSize(), table_->sizeHintForRow(r));
        if (table_->rowHeight(r) != height) table_->setRowHeight(r, height);
    }

    ListTable* table_;
    QFont fittedFont_;  // the font the row heights were last measured with
};

}  // namespace

std::unique_ptr<ControlPeer> MakeReportListPeer(const PeerSite& site) {
    return std::make_unique<ReportListPeer>(site);
}

}  // namespace kit::qt
