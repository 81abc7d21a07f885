#pragma once
// One control of a window: its kind, name, parent, place and every property the console's
// windows read or write. Positions of combo items, report-list rows and columns count from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/types.h"

namespace kit {

struct ComboItem {
    std::string text;
    std::optional<std::int64_t> value;  // an item can have no value
};

// How a report list shows the cells of a column: as text, or each as a button whose caption is the
// cell's text (an action column: a disabled cell's button is greyed and the cell's colour is its
// face's).
enum class ColumnCells { Text, Buttons };

struct ReportColumn {
    std::string title;
    int width = 0;  // 0 hides the column; it still carries cell texts
    ColumnCells cells = ColumnCells::Text;
};

struct ReportCell {
    std::string text;
    Colour colour = kNoColour;
    bool enabled = true;
};

struct ReportRow {
    std::vector<ReportCell> cells;
    bool checked = false;
};

// The report-list rows that changed after some revision of the control (Control::RowsChangedSince).
struct RowChanges {
    bool all = false;       // rows were removed or the columns changed since: every row may differ
    std::vector<int> rows;  // otherwise the rows (from 1) added or changed since, each once, ascending
};

// The font of a canvas text: its pixel size (0: the canvas's own), weight and slant, and the
// angle of its baseline in tenths of a degree, counter-clockwise about the text's top left.
struct CanvasFont {
    int size = 0;
    bool bold = false;
    bool italic = false;
    int angle = 0;
};

struct CanvasCommand {
    enum class Op { Erase, Text, Line, Point, Picture } op = Op::Erase;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
    CanvasFont font;   // of a text
    std::string text;  // the text drawn, or the picture's asset name
};

class Control;
// Told about every change, so that a presentation can bring its peer up to date.
class ControlObserver {
  public:
    virtual ~ControlObserver() = default;
    virtual void ControlChanged(Control& control) = 0;
};

class Control {
  public:
    Control() = default;
    Control(ControlKind kind, std::string name, Rect rect);

    // --- identity and tree ---
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& parent() const { return parent_; }  // "" = the window itself
    Control& In(std::string parentName);

    // --- common properties ---
    const Rect& rect() const { return rect_; }
    int left() const { return rect_.x; }
    int top() const { return rect_.y; }
    int width() const { return rect_.w; }
    int height() const { return rect_.h; }
    Control& SetRect(Rect rect);
    Control& SetPos(int x, int y);
    Control& SetTop(int y);
    Control& SetHeight(int h);

    bool visible() const { return visible_; }
    Control& SetVisible(bool v);
    bool enabled() const { return enabled_; }
    Control& SetEnabled(bool e);
    const std::string& text() const { return text_; }
    Control& SetText(std::string text);
    Colour colour() const { return colour_; }  // fill / tint; kNoColour = the look's default
    Control& SetColour(Colour c);
    Colour textColour() const { return textColour_; }
    Control& SetTextColour(Colour c);
    int fade() const { return fade_; }  // opacity 0 (clear) .. 255 (solid)
    Control& SetFade(int level);        // clamped to 0..255
    Control& AddFade(int delta) { return SetFade(fade_ + delta); }

    // --- look (set by the form) ---
    int fontSize() const { return fontSize_; }
    Control& SetFontSize(int px);
    bool bold() const { return bold_; }
    Control& SetBold(bool b);
    TextAlign align() const { return align_; }
    Control& SetAlign(TextAlign a);
    bool border() const { return border_; }
    Control& SetBorder(bool b);
    const std::string& picture() const { return picture_; }  // asset file name of a picture or button
    Control& SetPicture(std::string asset);

    // --- edit box ---
    int inputStyle() const { return inputStyle_; }
    Control& SetInputStyle(int style);
    bool masked() const { return inputStyle_ == kInputMasked; }
    bool multiline() const { return multiline_; }
    Control& SetMultiline(bool m);
    bool readOnly() const { return readOnly_; }
    Control& SetReadOnly(bool r);

    // --- check box ---
    bool checked() const { return checked_; }
    Control& SetChecked(bool c);

    // --- combo box (positions from 1; 0 = none) ---
    const std::vector<ComboItem>& items() const { return items_; }
    Control& SetItems(std::vector<ComboItem> items);
    Control& AddItem(std::string text, std::optional<std::int64_t> value = std::nullopt);
    Control& ClearItems();
    int selected() const { return selected_; }
    Control& SetSelected(int position);  // out of range -> 0
    const ComboItem* selectedItem() const;

    // --- report list (rows and columns from 1) ---
    const std::vector<ReportColumn>& columns() const { return columns_; }
    Control& AddColumn(std::string title, int width, ColumnCells cells = ColumnCells::Text);
    Control& ClearColumns();
    bool checkColumn() const { return checkColumn_; }
    Control& SetCheckColumn(bool on);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<ReportRow>& rows() const { return rows_; }
    int AddRow();  // returns the new row's position
    Control& ClearRows();
    std::string Cell(int row, int column) const;  // "" outside the list
    Control& SetCell(int row, int column, std::string text);
    Colour CellColour(int row, int column) const;
    Control& SetCellColour(int row, int column, Colour c);
    bool CellEnabled(int row, int column) const;
    Control& SetCellEnabled(int row, int column, bool e);
    bool RowChecked(int row) const;
    Control& SetRowChecked(int row, bool c);
    int selectedRow() const { return selectedRow_; }
    Control& SetSelectedRow(int row);

    // --- tab control ---
    const std::vector<std::string>& tabs() const { return tabs_; }
    Control& SetTabs(std::vector<std::string> tabs);
    // The current tab shares `selected`.

    // --- canvas ---
    const std::vector<CanvasCommand>& canvas() const { return canvas_; }
    Control& CanvasErase(Colour c);
    Control& CanvasText(int x, int y, std::string text, Colour c, CanvasFont font = {});
    Control& CanvasLine(int x1, int y1, int x2, int y2, Colour c);
    Control& CanvasPoint(int x, int y, Colour c);
    Control& CanvasPicture(int x, int y, std::string asset);

    // --- presentation bookkeeping ---
    void SetObserver(ControlObserver* observer) { observer_ = observer; }
    std::uint64_t revision() const { return revision_; }
    // The report-list rows changed after `revision` (a revision() read earlier), so that a
    // presentation brings only those up to date, at a cost that does not grow with the list. The
    // record of changes is kept short: asked about a revision it no longer reaches back to, it
    // answers that every row may have changed.
    RowChanges RowsChangedSince(std::uint64_t revision) const;

  private:
    void Changed();
    void RowChanged(int row);
    void RowsRebuilt();
    ReportCell* CellAt(int row, int column);
    const ReportCell* CellAt(int row, int column) const;

    ControlKind kind_ = ControlKind::Label;
    std::string name_;
    std::string parent_;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    Colour colour_ = kNoColour;
    Colour textColour_ = kNoColour;
    int fade_ = 255;
    int fontSize_ = 0;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Left;
    bool border_ = false;
    std::string picture_;
    int inputStyle_ = kInputPlain;
    bool multiline_ = false;
    bool readOnly_ = false;
    bool checked_ = false;
    std::vector<ComboItem> items_;
    int selected_ = 0;
    std::vector<ReportColumn> columns_;
    bool checkColumn_ = false;
    std::vector<ReportRow> rows_;
    int selectedRow_ = 0;
    std::vector<std::string> tabs_;
    std::vector<CanvasCommand> canvas_;
    ControlObserver* observer_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<std::pair<std::uint64_t, int>> rowLog_;  // (revision, row) of row changes, oldest first
    std::uint64_t rowLogFloor_ = 0;                      // rowLog_ holds every row change after this
};

// Shorthands for form tables.
inline Control GroupBox(std::string name, Rect r) {
    return Control(ControlKind::GroupBox, std::move(name), r);
}
inline Control Label(std::string name, Rect r, std::string text = {}) {
    return Control(ControlKind::Label, std::move(name), r).SetText(std::move(text));
}
inline Control Picture(std::string name, Rect r, std::string asset = {}) {
    return Control(ControlKind::Picture, std::move(name), r).SetPicture(std::move(asset));
}
inline Control Button(std::string name, Rect r, std::string text = {}) {
    return Control(ControlKind::Button, std::move(name), r).SetText(std::move(text));
}
inline Control SuperButton(std::string name, Rect r, std::string text = {}) {
    return Control(ControlKind::SuperButton, std::move(name), r).SetText(std::move(text));
}
inline Control EditBox(std::string name, Rect r, std::string text = {}) {
    return Control(ControlKind::EditBox, std::move(name), r).SetText(std::move(text));
}
inline Control ComboBox(std::string name, Rect r) {
    return Control(ControlKind::ComboBox, std::move(name), r);
}
inline Control CheckBox(std::string name, Rect r, std::string text = {}) {
    return Control(ControlKind::CheckBox, std::move(name), r).SetText(std::move(text));
}
inline Control ReportList(std::string name, Rect r) {
    return Control(ControlKind::ReportList, std::move(name), r);
}
inline Control TabControl(std::string name, Rect r) {
    return Control(ControlKind::TabControl, std::move(name), r);
}
inline Control Canvas(std::string name, Rect r) {
    return Control(ControlKind::Canvas, std::move(name), r);
}
inline Control TrayIcon(std::string name) {
    return Control(ControlKind::TrayIcon, std::move(name), {});
}

}  // namespace kit
