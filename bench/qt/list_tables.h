#pragma once
// The two lists the table benchmarks compare: a report list of the window runtime shown by the Qt
// presentation, and a bare QTableWidget of the same size and columns filled item by item.
#include <QImage>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "kit/headless_ports.h"
#include "kit/qt/presentation.h"

namespace bench {

using Rows = std::vector<std::vector<std::string>>;

// A page of a list as the service sends it: nine cells a row, the fifth of two lines (a card
// key's creation and use times). Pages with different numbers differ in most cells.
Rows PageRows(int rows, int page);

class PresentedList {
  public:
    PresentedList();
    // The model's list emptied, then synced.
    void Clear();
    // The model's list refilled with the rows, as the list-page frame fills it, then synced.
    void Fill(const Rows& rows);
    // One cell changed in the model, synced, and the events that follow handled.
    void ChangeCell(int row, int column, const std::string& text);
    // The list drawn into an image of its size.
    void Draw();

  private:
    kit::Control& List();

    kit::VirtualClock clock_;
    kit::HeadlessSystem system_;
    std::unique_ptr<kit::Desktop> desktop_;
    std::unique_ptr<kit::qt::Presentation> presentation_;
    kit::Handle window_ = 0;
    QWidget* table_ = nullptr;
    QImage canvas_;
};

class BareTable {
  public:
    BareTable();
    // setRowCount(0), setRowCount(n), then one new item per cell (a fill of an empty table).
    void Fill(const Rows& rows);
    void Draw();

  private:
    std::unique_ptr<QTableWidget> table_;
    QImage canvas_;
};

}  // namespace bench
