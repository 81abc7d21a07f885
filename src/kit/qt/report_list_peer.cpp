// A report list: a QTableWidget with the control's columns (width 0 hides one), rows, cell texts,
// cell colours and enabled cells, whole-row selection and no row header. When the list has a
// check-box column, each row's check is the first column's check state. The operator's cell click,
// double click (the list's second gesture) and check toggles reach the model through kit::input.
#include <QHeaderView>
#include <QTableWidget>

#include "kit/operator_input.h"
#include "kit/qt/colours.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

class ReportListPeer : public ControlPeer {
public:
    explicit ReportListPeer(const PeerSite& site) : ControlPeer(site), table_(new QTableWidget(site.parent)) {
        Adopt(table_);
        table_->verticalHeader()->setVisible(false);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
        QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
            if (site_.presentation->syncing() || item->column() != 0) return;
            if (!(item->flags() & Qt::ItemIsUserCheckable)) return;
            int row = item->row() + 1;
            bool checked = item->checkState() == Qt::Checked;
            Operate([row, checked](Desktop& d, Handle w, const std::string& name) {
                input::SetRowCheck(d, w, name, row, checked);
            });
        });
    }
    QWidget* widget() const override { return table_; }

protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        UpdateColumns(control);
        const auto& rows = control.rows();
        if (table_->rowCount() != static_cast<int>(rows.size())) table_->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto& cells = rows[r].cells;
            for (int c = 0; c < table_->columnCount(); ++c) {
                const ReportCell empty;
                UpdateCell(r, c, c < static_cast<int>(cells.size()) ? cells[c] : empty, control.checkColumn() && c == 0,
                           rows[r].checked);
            }
        }
        int selected = control.selectedRow() - 1;
        if (selected < 0) {
            if (!table_->selectedItems().isEmpty()) table_->clearSelection();
        } else if (table_->currentRow() != selected || table_->selectedItems().isEmpty()) {
            table_->selectRow(selected);
        }
    }

private:
    void UpdateColumns(const Control& control) {
        const auto& columns = control.columns();
        if (table_->columnCount() != static_cast<int>(columns.size()))
            table_->setColumnCount(static_cast<int>(columns.size()));
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            QTableWidgetItem* header = table_->horizontalHeaderItem(c);
            const QString title = QString::fromStdString(columns[c].title);
            if (!header) table_->setHorizontalHeaderItem(c, header = new QTableWidgetItem(title));
            if (header->text() != title) header->setText(title);
            bool hidden = columns[c].width == 0;
            if (table_->isColumnHidden(c) != hidden) table_->setColumnHidden(c, hidden);
            if (!hidden && table_->columnWidth(c) != columns[c].width) table_->setColumnWidth(c, columns[c].width);
        }
    }

    void UpdateCell(int r, int c, const ReportCell& cell, bool checkable, bool checked) {
        QTableWidgetItem* item = table_->item(r, c);
        if (!item) table_->setItem(r, c, item = new QTableWidgetItem);
        const QString text = QString::fromStdString(cell.text);
        if (item->text() != text) item->setText(text);
        // A disabled cell still takes clicks (the model decides what they do); it is drawn grey.
        QBrush foreground = IsSet(cell.colour) ? QBrush(ToQColor(cell.colour))
                            : cell.enabled     ? QBrush()
                                               : QBrush(QColor(0x9A, 0x9A, 0x9A));
        if (item->foreground() != foreground) item->setForeground(foreground);
        if (item->data(kCellEnabledRole) != QVariant(cell.enabled)) item->setData(kCellEnabledRole, cell.enabled);
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (checkable) flags |= Qt::ItemIsUserCheckable;
        if (item->flags() != flags) item->setFlags(flags);
        if (checkable) {
            Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
            if (item->data(Qt::CheckStateRole).isNull() || item->checkState() != state) item->setCheckState(state);
        } else if (!item->data(Qt::CheckStateRole).isNull()) {
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }

    QTableWidget* table_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeReportListPeer(const PeerSite& site) {
    return std::make_unique<ReportListPeer>(site);
}

}  // namespace kit::qt
