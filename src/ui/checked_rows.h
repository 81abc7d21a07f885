#pragma once
// Rows the operator checks in a list with a check column, and what a page does with them: a click on
// the check column flips the row's check, a "select all" box checks or unchecks every row, a button
// asks to confirm one operation for all checked rows, and a button saves the checked rows' keys to
// a text file. A page declares it as ListPageSpec::checkedRows; the frame binds the controls.
#include <string>
#include <vector>

#include "kit/control.h"
#include "ui/list_page_fields.h"
#include "ui/text_export.h"

namespace ui {

struct CheckedRows {
    int checkColumn = 1;    // a click on it flips the row's check
    int keyColumn = 0;      // the cell each checked row gives
    std::string selectAll;  // check box: checks or unchecks every row ("": none)

    // The button that asks to confirm `operation` for the checked rows: the pending key `key` gets
    // their cells, each followed by "</f>" (the last one too); `alsoPending` are read at the click.
    // With no row checked it toasts `nothingToConfirm` and asks nothing.
    std::string confirmButton;
    std::string operation;
    std::string key;
    std::vector<PendingKey> alsoPending;
    std::string nothingToConfirm;

    // The button that saves the checked rows' cells, each followed by CR LF, in row order. With no
    // row checked it toasts `nothingToExport` and opens no dialog.
    std::string exportButton;
    std::string nothingToExport;
    TextFileExport exportFile;
};

// The key cells of the checked rows, first to last, each followed by `separator`.
std::string CheckedCells(const kit::Control& list, int column, const std::string& separator);

}  // namespace ui
