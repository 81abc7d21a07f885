/*
 * Holds one window control's properties and tells a single observer after each change, raising a
 * revision counter so a presentation can tell which state it last saw. Every setter returns *this
 * for chaining and ends in one of three notifiers: Changed for plain properties, RowChanged for
 * one report-list row, and RowsRebuilt when rows were removed or columns changed. RowChanged also
 * appends to a bounded log of (revision, row) pairs in rising revision order, which
 * RowsChangedSince searches. RowsRebuilt empties that log and raises its floor, so any revision
 * read earlier is answered with "all rows".
 */
#include "kit/control.h"

#include <algorithm>
#include <iterator>

namespace kit {

Control::Control(ControlKind kind, std::string name, Rect rect)
    : kind_(kind), name_(std::move(name)), rect_(rect) {}

namespace {

// Row changes recorded at most; older ones are dropped half at a time (a presentation that syncs
// more rarely than that looks at every row once).
constexpr std::size_t kRowLogLimit = 4096;

}  // namespace

void Control::Changed() {
    // The revision rises before the observer runs, so a revision() read inside ControlChanged
    // already covers this change.
    ++revision_;
    if (observer_) observer_->ControlChanged(*this);
}

void Control::RowChanged(int row) {
    ++revision_;
    // A row is usually filled or changed several times in a row (text, colour, enabled): one entry.
    if (!rowLog_.empty() && rowLog_.back().second == row) {
        // The new revision is the largest so far, so updating the last entry in place keeps the
        // log sorted.
        rowLog_.back().first = revision_;
    } else {
        // When the log is full, the older half goes and the floor becomes the last dropped
        // revision. Kept entries all lie above the floor, so a query at the floor still gets a
        // complete answer and one below it gets all=true.
        if (rowLog_.size() >= kRowLogLimit) {
            const auto half = rowLog_.begin() + static_cast<std::ptrdiff_t>(kRowLogLimit / 2);
            rowLogFloor_ = std::prev(half)->first;
            rowLog_.erase(rowLog_.begin(), half);
        }
        rowLog_.emplace_back(revision_, row);
    }
    if (observer_) observer_->ControlChanged(*this);
}

void Control::RowsRebuilt() {
    ++revision_;
    rowLog_.clear();
    // Every earlier row entry is superseded, so any revision read before now must be answered with
    // all=true.
    rowLogFloor_ = revision_;
    if (observer_) observer_->ControlChanged(*this);
}

RowChanges Control::RowsChangedSince(std::uint64_t revision) const {
    RowChanges changes;
    if (revision < rowLogFloor_) {
        changes.all = true;
        return changes;
    }
    // This finds the first entry with a revision strictly greater than the one asked about; the
    // log is sorted by revision.
    auto first = std::upper_bound(rowLog_.begin(), rowLog_.end(), revision,
                                  [](std::uint64_t r, const auto& entry) { return r < entry.first; });
    for (auto it = first; it != rowLog_.end(); ++it) changes.rows.push_back(it->second);
    // A row can appear in several entries that are not next to each other, for example 3, 5, 3,
    // which reduces to 3 and 5.
    std::sort(changes.rows.begin(), changes.rows.end());
    changes.rows.erase(std::unique(changes.rows.begin(), changes.rows.end()), changes.rows.end());
    return changes;
}

Control& Control::In(std::string parentName) {
    parent_ = std::move(parentName);
    Changed();
    return *this;
}

Control& Control::SetRect(Rect rect) {
    rect_ = rect;
    Changed();
    return *this;
}
Control& Control::SetPos(int x, int y) {
    // Going through SetRect gives a single notification for the move.
    return SetRect({x, y, rect_.w, rect_.h});
}
Control& Control::SetTop(int y) {
    return SetRect({rect_.x, y, rect_.w, rect_.h});
}
Control& Control::SetHeight(int h) {
    return SetRect({rect_.x, rect_.y, rect_.w, h});
}

Control& Control::SetVisible(bool v) {
    visible_ = v;
    Changed();
    return *this;
}
Control& Control::SetEnabled(bool e) {
    enabled_ = e;
    Changed();
    return *this;
}
Control& Control::SetText(std::string text) {
    text_ = std::move(text);
    Changed();
    return *this;
}
Control& Control::SetColour(Colour c) {
    colour_ = c;
    Changed();
    return *this;
}
Control& Control::SetTextColour(Colour c) {
    textColour_ = c;
    Changed();
    return *this;
}
Control& Control::SetFade(int level) {
    // With AddFade(50) at 230, the result is clamped to 255.
    fade_ = std::clamp(level, 0, 255);
    Changed();
    return *this;
}
Control& Control::SetFontSize(int px) {
    fontSize_ = px;
    Changed();
    return *this;
}
Control& Control::SetBold(bool b) {
    bold_ = b;
    Changed();
    return *this;
}
Control& Control::SetAlign(TextAlign a) {
    align_ = a;
    Changed();
    return *this;
}
Control& Control::SetBorder(bool b) {
    border_ = b;
    Changed();
    return *this;
}
Control& Control::SetPicture(std::string asset) {
    picture_ = std::move(asset);
    Changed();
    return *this;
}
Control& Control::SetInputStyle(int style) {
    inputStyle_ = style;
    Changed();
    return *this;
}
Control& Control::SetMultiline(bool m) {
    multiline_ = m;
    Changed();
    return *this;
}
Control& Control::SetReadOnly(bool r) {
    readOnly_ = r;
    Changed();
    return *this;
}
Control& Control::SetChecked(bool c) {
    checked_ = c;
    Changed();
    return *this;
}

Control& Control::SetItems(std::vector<ComboItem> items) {
    items_ = std::move(items);
    // A selection that still fits the new list is kept, and one past its end resets to 0; text_ is
    // left as it was.
    if (selected_ > static_cast<int>(items_.size())) selected_ = 0;
    Changed();
    return *this;
}
Control& Control::AddItem(std::string text, std::optional<std::int64_t> value) {
    items_.push_back({std::move(text), value});
    Changed();
    return *this;
}
Control& Control::ClearItems() {
    items_.clear();
    selected_ = 0;
    Changed();
    return *this;
}
Control& Control::SetSelected(int position) {
    int limit =
        kind_ == ControlKind::TabControl ? static_cast<int>(tabs_.size()) : static_cast<int>(items_.size());
    selected_ = (position >= 1 && position <= limit) ? position : 0;
    // A combo box's text follows its selection: position 2 shows items_[1].text, and 0 shows an
    // empty text.
    if (kind_ == ControlKind::ComboBox) text_ = selected_ ? items_[selected_ - 1].text : std::string();
    Changed();
    return *this;
}
const ComboItem* Control::selectedItem() const {
    if (selected_ < 1 || selected_ > static_cast<int>(items_.size())) return nullptr;
    return &items_[selected_ - 1];
}

Control& Control::AddColumn(std::string title, int width, ColumnCells cells) {
    // A negative width becomes 0, which hides the column.
    columns_.push_back({std::move(title), std::max(0, width), cells});
    // Existing rows grow to the new column count, so CellAt's column bound and each row's cells
    // agree.
    for (auto& row : rows_) row.cells.resize(columns_.size());
    // Every row changed shape, so the presentation is told to redo them all.
    RowsRebuilt();
    return *this;
}
Control& Control::ClearColumns() {
    columns_.clear();
    rows_.clear();
    RowsRebuilt();
    return *this;
}
Control& Control::SetCheckColumn(bool on) {
    checkColumn_ = on;
    RowsRebuilt();
    return *this;
}
int Control::AddRow() {
    ReportRow row;
    row.cells.resize(columns_.size());
    rows_.push_back(std::move(row));
    // The new row's 1-based position equals the new size, and it is logged as a single row change
    // rather than a rebuild.
    RowChanged(static_cast<int>(rows_.size()));
    return static_cast<int>(rows_.size());
}
Control& Control::ClearRows() {
    rows_.clear();
    selectedRow_ = 0;
    RowsRebuilt();
    return *this;
}
ReportCell* Control::CellAt(int row, int column) {
    if (row < 1 || row > static_cast<int>(rows_.size())) return nullptr;
    auto& cells = rows_[row - 1].cells;
    if (column < 1 || column > static_cast<int>(cells.size())) return nullptr;
    return &cells[column - 1];
}
const ReportCell* Control::CellAt(int row, int column) const {
    // The non-const overload only looks up a cell and changes nothing, so casting away const here
    // is sound.
    return const_cast<Control*>(this)->CellAt(row, column);
}
std::string Control::Cell(int row, int column) const {
    const ReportCell* cell = CellAt(row, column);
    return cell ? cell->text : std::string();
}
Control& Control::SetCell(int row, int column, std::string text) {
    // Writes outside the list are ignored and send no notification.
    if (ReportCell* cell = CellAt(row, column)) {
        cell->text = std::move(text);
        RowChanged(row);
    }
    return *this;
}
Colour Control::CellColour(int row, int column) const {
    const ReportCell* cell = CellAt(row, column);
    return cell ? cell->colour : kNoColour;
}
Control& Control::SetCellColour(int row, int column, Colour c) {
    if (ReportCell* cell = CellAt(row, column)) {
        cell->colour = c;
        RowChanged(row);
    }
    return *this;
}
bool Control::CellEnabled(int row, int column) const {
    const ReportCell* cell = CellAt(row, column);
    return cell ? cell->enabled : false;
}
Control& Control::SetCellEnabled(int row, int column, bool e) {
    if (ReportCell* cell = CellAt(row, column)) {
        cell->enabled = e;
        RowChanged(row);
    }
    return *this;
}
bool Control::RowChecked(int row) const {
    return row >= 1 && row <= static_cast<int>(rows_.size()) && rows_[row - 1].checked;
}
Control& Control::SetRowChecked(int row, bool c) {
    if (row >= 1 && row <= static_cast<int>(rows_.size())) {
        rows_[row - 1].checked = c;
        RowChanged(row);
    }
    return *this;
}
Control& Control::SetSelectedRow(int row) {
    // Out-of-range rows, including 0, clear the selection.
    selectedRow_ = (row >= 1 && row <= static_cast<int>(rows_.size())) ? row : 0;
    Changed();
    return *this;
}

Control& Control::SetTabs(std::vector<std::string> tabs) {
    tabs_ = std::move(tabs);
    if (selected_ > static_cast<int>(tabs_.size())) selected_ = 0;
    Changed();
    return *this;
}

Control& Control::CanvasErase(Colour c) {
    // Erase drops all earlier commands, so the command list does not grow across redraws and
    // starts with the erase.
    canvas_.clear();
    canvas_.push_back({CanvasCommand::Op::Erase, 0, 0, 0, 0, c, {}, {}});
    Changed();
    return *this;
}
Control& Control::CanvasText(int x, int y, std::string text, Colour c, CanvasFont font) {
    canvas_.push_back({CanvasCommand::Op::Text, x, y, 0, 0, c, font, std::move(text)});
    Changed();
    return *this;
}
Control& Control::CanvasLine(int x1, int y1, int x2, int y2, Colour c) {
    canvas_.push_back({CanvasCommand::Op::Line, x1, y1, x2, y2, c, {}, {}});
    Changed();
    return *this;
}
Control& Control::CanvasPoint(int x, int y, Colour c) {
    canvas_.push_back({CanvasCommand::Op::Point, x, y, 0, 0, c, {}, {}});
    Changed();
    return *this;
}
Control& Control::CanvasPicture(int x, int y, std::string asset) {
    // A picture uses colour 0 and carries its asset name in the text field.
    canvas_.push_back({CanvasCommand::Op::Picture, x, y, 0, 0, 0, {}, std::move(asset)});
    Changed();
    return *this;
}

}  // namespace kit
