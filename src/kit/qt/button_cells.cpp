#include "kit/qt/button_cells.h"

#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "kit/qt/control_peer.h"
#include "kit/qt/row_heights.h"

namespace kit::qt {
namespace {

// The room between a cell's edges and its button's face.
constexpr int kInset = 3;

// The caption's colour on a face of its own colour: white on a dark face, the button text on a
// light one.
QColor CaptionOn(const QColor& fill, const QPalette& palette) {
    return qGray(fill.rgb()) < 170 ? QColor(Qt::white)
                                   : palette.color(QPalette::Active, QPalette::ButtonText);
}

}  // namespace

ButtonCells::ButtonCells(ListTable* table) : QStyledItemDelegate(table), table_(table) {
    table->WatchViewport(this);
}

void ButtonCells::SetButtonColumn(int column, bool buttons) {
    if (column < 0 || IsButtonColumn(column) == buttons) return;
    table_->setItemDelegateForColumn(column, buttons ? this : nullptr);
    // The pointer is followed from the first button column on, so that a button lights up under it.
    if (buttons && !table_->viewport()->hasMouseTracking()) table_->viewport()->setMouseTracking(true);
}

bool ButtonCells::IsButtonColumn(int column) const {
    return column >= 0 && table_->itemDelegateForColumn(column) == this;
}

ButtonFace ButtonCells::FaceOf(int row, int column) const {
    ButtonFace face;
    if (!IsButtonColumn(column)) return face;
    const QModelIndex index = table_->model()->index(row, column);
    if (!index.isValid() || index.data(Qt::DisplayRole).toString().isEmpty()) return face;
    face.shown = true;
    const QVariant enabled = index.data(kCellEnabledRole);
    face.enabled = !enabled.isValid() || enabled.toBool();
    if (!face.enabled) return face;
    const Cell cell{row, column};
    face.pressed = pressedInside_ && pressed_ == cell;
    face.hovered = !face.pressed && pressed_.row < 0 && hovered_ == cell;
    // The cell's own colour, which a text cell shows as its text's, fills the face.
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.isValid()) {
        const QBrush brush = colour.value<QBrush>();
        if (brush.style() != Qt::NoBrush) face.fill = brush.color();
    }
    return face;
}

void ButtonCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    const ButtonFace face = FaceOf(index.row(), index.column());
    if (!face.shown) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    // The cell as a text cell without its text: the selected row's highlight shows around the face.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    QString caption = cell.text;
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton button;
    button.rect = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
    button.palette = option.palette;
    button.fontMetrics = option.fontMetrics;
    button.direction = option.direction;
    button.state = face.pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (face.enabled)
        button.state |= QStyle::State_Enabled;
    else
        button.palette.setCurrentColorGroup(QPalette::Disabled);  // the caption greyed
    if (face.hovered) button.state |= QStyle::State_MouseOver;
    // The caption as it stands ("&" is no shortcut mark), cut short when the face is too narrow.
    caption = option.fontMetrics.elidedText(caption, Qt::ElideRight, button.rect.width() - 2 * kInset);
    button.text = caption.replace(u'&', QStringLiteral("&&"));

    painter->save();
    painter->setFont(option.font);
    if (face.fill.isValid()) {
        // A face of the cell's colour is flat, as the kit draws a button of its own colour.
        const QColor fill = face.pressed   ? face.fill.darker(115)
                            : face.hovered ? face.fill.lighter(112)
                                           : face.fill;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(button.rect), 2, 2);
        button.palette.setColor(QPalette::ButtonText, CaptionOn(face.fill, option.palette));
        style->drawControl(QStyle::CE_PushButtonLabel, &button, painter, widget);
    } else {
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }
    painter->restore();
}

bool ButtonCells::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_->viewport()) return false;
    // Only the look follows the mouse here; the view goes on to handle every event as before.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            Repaint(pressed_);
            pressed_ = ActiveButtonAt(mouse->position().toPoint());
            pressedInside_ = pressed_.row >= 0;
            SetHovered({});
            Repaint(pressed_);
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (pressed_.row >= 0) {
                const QModelIndex index = table_->model()->index(pressed_.row, pressed_.column);
                const bool inside = index.isValid() && table_->visualRect(index).contains(at);
                if (inside != pressedInside_) {
                    pressedInside_ = inside;
                    Repaint(pressed_);
                }
            } else if (mouse->buttons() == Qt::NoButton) {
                SetHovered(ActiveButtonAt(at));
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const Cell released = pressed_;
            pressed_ = {};
            pressedInside_ = false;
            Repaint(released);
            SetHovered(ActiveButtonAt(mouse->position().toPoint()));
            break;
        }
        case QEvent::Leave:
            SetHovered({});
            break;
        default:
            break;
    }
    return false;
}

ButtonCells::Cell ButtonCells::ActiveButtonAt(QPoint at) const {
    const QModelIndex index = table_->indexAt(at);
    if (!index.isValid()) return {};
    const ButtonFace face = FaceOf(index.row(), index.column());
    return face.shown && face.enabled ? Cell{index.row(), index.column()} : Cell{};
}

void ButtonCells::Repaint(Cell cell) const {
    if (cell.row < 0) return;
    const QModelIndex index = table_->model()->index(cell.row, cell.column);
    if (index.isValid()) table_->viewport()->update(table_->visualRect(index));
}

void ButtonCells::SetHovered(Cell cell) {
    if (cell == hovered_) return;
    Repaint(hovered_);
    hovered_ = cell;
    Repaint(hovered_);
}

}  // namespace kit::qt
