#pragma once
// The cells of a report list's button columns, drawn as the kit's buttons: a face inside the cell
// with the cell's text centred as its caption, sunken while the mouse is held down on it, lighter
// under the pointer, greyed when the cell is disabled (a disabled cell shows neither). A cell with
// a colour of its own is a flat face in that colour, its caption white on a dark face; an empty
// cell shows no button. Only the drawing is done here: the items are what the list's peer made
// of the model's cells, a click still reaches the model as a cell click (which decides what a
// disabled cell does), and rows are as tall as their texts make them.
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>

namespace kit::qt {

class ListTable;

// What one cell of a button column shows.
struct ButtonFace {
    bool shown = false;  // the cell has a caption
    bool enabled = true;
    bool pressed = false;  // the mouse went down on the cell and is held down over it
    bool hovered = false;  // under the pointer, no button held
    QColor fill;           // invalid: the style's own button face
};

class ButtonCells : public QStyledItemDelegate {
  public:
    explicit ButtonCells(ListTable* table);

    // Whether the column (from 0) draws its cells as buttons.
    void SetButtonColumn(int column, bool buttons);
    bool IsButtonColumn(int column) const;
    // What the cell (from 0) shows now: nothing for a cell outside the button columns.
    ButtonFace FaceOf(int row, int column) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Cell {
        int row = -1, column = -1;
        bool operator==(const Cell&) const = default;
    };
    // The button cell at a point of the viewport that takes a press, or none.
    Cell ActiveButtonAt(QPoint at) const;
    void Repaint(Cell cell) const;
    void SetHovered(Cell cell);

    QTableView* table_;
    Cell pressed_;
    bool pressedInside_ = false;
    Cell hovered_;
};

}  // namespace kit::qt
