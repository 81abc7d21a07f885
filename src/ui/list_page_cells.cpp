/*
 * Builds the small callables a list column is made of: fill functions that turn one reply row into
 * cell text, colour functions, and row tests that colours and enabling share. Each factory
 * captures its arguments by value in a lambda, so the returned function outlives the caller's
 * values. All of them read fields through RowView::Field, so a short row gives empty text instead
 * of an out-of-range read.
 */
#include "ui/list_page_cells.h"

#include <algorithm>

#include "core/date_time.h"
#include "kit/desktop.h"

namespace ui {

const std::string& RowView::Field(int n) const {
    static const std::string kNone;
    // Fields count from 1: with three fields, n=3 reads fields[2], while n=0 or n=4 returns the
    // shared static empty string, whose reference stays valid for any caller.
    if (n < 1 || n > static_cast<int>(fields.size())) return kNone;
    return fields[static_cast<std::size_t>(n - 1)];
}

CellFill RowNumber() {
    return [](const RowView& row) { return std::to_string(row.number); };
}

CellFill FieldText(int n) {
    return [n](const RowView& row) { return row.Field(n); };
}

CellFill Coded(int n, core::CodeTable table) {
    return
        [n, table = std::move(table)](const RowView& row) { return core::NameForCode(table, row.Field(n)); };
}

CellFill Word(std::string word) {
    return [word = std::move(word)](const RowView&) { return word; };
}

CellFill Blank() {
    return [](const RowView&) { return std::string(); };
}

CellFill Compose(std::function<std::string(const RowView&)> make) {
    return make;
}

CellColour ColourWhen(RowTest test, kit::Colour colour) {
    return
        [test = std::move(test), colour](const RowView& row) { return test(row) ? colour : kit::kNoColour; };
}

RowTest FieldIs(int n, std::vector<std::string> texts) {
    return [n, texts = std::move(texts)](const RowView& row) {
        return std::find(texts.begin(), texts.end(), row.Field(n)) != texts.end();
    };
}

RowTest ExpiredAt(int n, UnreadableExpiry unreadable) {
    return [n, unreadable](const RowView& row) {
        const std::optional<core::DateTime> expiry = core::ReadDateTime(row.Field(n));
        // A text ReadDateTime cannot parse takes the caller's chosen meaning instead of failing.
        if (!expiry) return unreadable == UnreadableExpiry::Expired;
        return *expiry < core::FromLocalTime(row.window.desktop().clock().LocalTime());
    };
}

RowTest Not(RowTest test) {
    return [test = std::move(test)](const RowView& row) { return !test(row); };
}

}  // namespace ui
