/*
 * Builds the two tables the list benchmarks compare, sharing one column set and list size.
 * PresentedList puts a report list into a form on a desktop, opens it through the Qt presentation
 * and picks out the resulting QTableWidget; BareTable sets up a frameless QTableWidget directly.
 * Changes to the presented list go into the model's list and reach Qt only at Sync. Both draw by
 * rendering into an image of the list's size, so the two timings cover the same pixels.
 */
#include "list_tables.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "kit/form.h"

namespace bench {
namespace {

constexpr const char* kForm = "BenchListWindow";
constexpr const char* kList = "超级列表框_列表";
constexpr int kListWidth = 1000;
constexpr int kListHeight = 560;

struct Column {
    const char* title;
    int width;
    // Text unless a column says otherwise; only the action column sets Buttons.
    kit::ColumnCells cells = kit::ColumnCells::Text;
};
// The last is an action column, drawn as buttons as on every page (the bare table shows its text).
constexpr Column kColumns[] = {{"序号", 50},
                               {"卡密", 210},
                               {"卡类", 60},
                               {"软件", 100},
                               {"创建时间/使用时间", 140},
                               {"状态", 80},
                               {"使用者", 80},
                               {"备注", 200},
                               {"操作", 50, kit::ColumnCells::Buttons}};

}  // namespace

Rows PageRows(int rows, int page) {
    Rows out;
    out.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        // n counts rows across pages, so with 1000 rows page 1 starts at n = 1000: every key and
        // note then differs from page 0 at the same row, while the first column restarts at 1 on
        // each page.
        const int n = page * rows + r;
        out.push_back({std::to_string(r + 1), "K" + std::to_string(1000000 + n) + "ABCDEFGHJKLMN", "月卡",
                       "测试软件",
                       "2024-05-01 12:00:" + std::to_string(10 + n % 50) + "\r\n2024-06-01 12:00:00",
                       n % 3 ? "已使用" : "未使用", "代理" + std::to_string(n % 50),
                       "备注文本" + std::to_string(n), "删除"});
    }
    return out;
}

// clock_ and system_ are declared before desktop_, so they are constructed before the desktop that
// takes them.
PresentedList::PresentedList() : desktop_(std::make_unique<kit::Desktop>(clock_, system_)) {
    kit::Form form(kForm, "列表", kListWidth + 20, kListHeight + 20);
    kit::Control list = kit::ReportList(kList, {10, 10, kListWidth, kListHeight});
    for (const Column& column : kColumns) list.AddColumn(column.title, column.width, column.cells);
    form.Add(std::move(list));
    desktop_->forms().Add(std::move(form));
    presentation_ = std::make_unique<kit::qt::Presentation>(*desktop_);
    window_ = desktop_->Open(kForm);
    presentation_->Sync();
    // The table is looked up only after the first Sync; the form holds this one list.
    table_ = presentation_->WindowWidget(window_)->findChild<QTableWidget*>();
    canvas_ = QImage(kListWidth, kListHeight, QImage::Format_ARGB32_Premultiplied);
}

kit::Control& PresentedList::List() {
    return (*desktop_->Find(window_))[kList];
}

void PresentedList::Clear() {
    List().ClearRows();
    presentation_->Sync();
}

void PresentedList::Fill(const Rows& rows) {
    kit::Control& list = List();
    list.ClearRows();
    for (const auto& cells : rows) {
        // Column 8 thus holds the note (cell 7), the column OneCell changes.
        const int row = list.AddRow();
        for (std::size_t c = 0; c < cells.size(); ++c) list.SetCell(row, static_cast<int>(c) + 1, cells[c]);
    }
    // One Sync after all rows, so the presentation takes the whole page at once.
    presentation_->Sync();
}

void PresentedList::ChangeCell(int row, int column, const std::string& text) {
    List().SetCell(row, column, text);
    presentation_->Sync();
    // Events posted during the sync are handled inside the timed call.
    QCoreApplication::processEvents();
}

void PresentedList::Draw() {
    // canvas_ is allocated once and reused, so no image allocation is timed.
    table_->render(&canvas_);
}

BareTable::BareTable() : table_(std::make_unique<QTableWidget>()) {
    table_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    table_->resize(kListWidth, kListHeight);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(false);
    table_->setColumnCount(static_cast<int>(std::size(kColumns)));
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColumns[c].title)));
        table_->setColumnWidth(c, kColumns[c].width);
    }
    table_->show();
    canvas_ = QImage(kListWidth, kListHeight, QImage::Format_ARGB32_Premultiplied);
}

void BareTable::Fill(const Rows& rows) {
    // Setting the count to 0 first drops every existing item, so each fill starts from an empty
    // table.
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            QString text = QString::fromStdString(rows[r][c]);
            // The two-line time cell arrives with \r\n; the item gets \n between its lines.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            table_->setItem(r, c, new QTableWidgetItem(text));
        }
    }
}

void BareTable::Draw() {
    table_->render(&canvas_);
}

}  // namespace bench
