#include "kit/qt/row_heights.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace kit::qt {

int RowHeights::Wanted(int row) {
    // Every shown column counts, as in sizeHintForRow (which stops only after a thousand columns).
    const QHeaderView* columns = table_->horizontalHeader();
    int tallest = 0;
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (columns->isSectionHidden(column)) continue;
        const QTableWidgetItem* item = table_->item(row, column);
        const int height =
            item ? CellHeight(row, column, item->text(), item->data(Qt::CheckStateRole).isValid())
                 : Measured(row, column);
        tallest = std::max(tallest, height);
    }
    return RowHint(tallest);
}

int RowHeights::CellHeight(int row, int column, const QString& text, bool checkBox) {
    Prepare();
    // Wrapped text takes the lines its column's width makes: measured cell by cell.
    if (table_->wordWrap()) return Measured(row, column);
    // One pass: the lines, and whether every character comes from the table's own font.
    int lines = text.isEmpty() ? 0 : 1;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\n') {
            ++lines;
            continue;
        }
        std::uint8_t& known = inFont_[unit];
        if (known == 0) known = !ch.isSurrogate() && font_.supportsCharacter(ch) ? 1 : 2;
        if (known != 1) return Measured(row, column);
    }
    if (lines >= kKeptLines) return Measured(row, column);
    int& height = plainHeights_[lines * 2 + (checkBox ? 1 : 0)];
    if (height < 0) height = Measured(row, column);
    return height;
}

void RowHeights::Forget() {
    prepared_ = false;
    font_ = QRawFont();
    inFont_.clear();
    plainHeights_.fill(-1);
}

void RowHeights::Prepare() {
    if (prepared_) return;
    font_ = QRawFont::fromFont(table_->font());
    inFont_.assign(0x10000, 0);
    prepared_ = true;
}

int RowHeights::Measured(int row, int column) const {
    QStyleOptionViewItem option;
    table_->initViewItemOption(&option);
    const QModelIndex index = table_->model()->index(row, column);
    return table_->itemDelegateForIndex(index)->sizeHint(option, index).height();
}

}  // namespace kit::qt
