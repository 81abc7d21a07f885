#pragma once
// How a list row's cells are filled from one reply row: the row number, a field as it came, a
// field through a code table, a fixed action word, or a text made from several fields; and per
// cell, a colour and whether its action cell reacts to clicks.
#include <functional>
#include <string>
#include <vector>

#include "core/domain_types.h"
#include "kit/types.h"
#include "kit/window.h"

namespace ui {

// One reply row while its list row is filled.
struct RowView {
    const std::vector<std::string>& fields;  // field 1 first
    int number;                              // the row's number on the page, from 1
    kit::Window& window;

    // Field n (from 1); "" when the row has no such field.
    const std::string& Field(int n) const;
};

using CellFill = std::function<std::string(const RowView&)>;
// A colour for the cell, or kit::kNoColour to leave it as it is.
using CellColour = std::function<kit::Colour(const RowView&)>;
using RowTest = std::function<bool(const RowView&)>;

// One column of a report list: its title and width (0 hides it but keeps its texts), how its cells
// are filled, and optionally their colour and whether they take clicks.
struct ColumnSpec {
    std::string title;
    int width = 0;
    CellFill text;
    CellColour colour;  // none: no colour
    RowTest enabled;    // none: always enabled; a disabled action cell ignores clicks
};

CellFill RowNumber();                          // "1", "2", ... on every page
CellFill FieldText(int n);                     // field n as it came
CellFill Coded(int n, core::CodeTable table);  // field n's name in the table, "" otherwise
CellFill Word(std::string word);               // the same word in every row
CellFill Blank();                              // nothing (a check-box column)
CellFill Compose(std::function<std::string(const RowView&)> make);

// The colour of an end user's or a code's expiry that lies before now.
inline constexpr kit::Colour kExpiredColour = 0x4545FE;
// What an expiry text that is no date-time counts as.
enum class UnreadableExpiry { Expired, NotExpired };
// A test on field n, a date-time text: it lies before the local time of the window's clock (a
// date-time equal to the current second has not expired).
RowTest ExpiredAt(int n, UnreadableExpiry unreadable);

// `colour` for the rows that pass the test.
CellColour ColourWhen(RowTest test, kit::Colour colour);
// A test on field n: equal to one of the texts.
RowTest FieldIs(int n, std::vector<std::string> texts);
RowTest Not(RowTest test);

}  // namespace ui
