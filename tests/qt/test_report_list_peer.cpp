// The report-list peer: the check-box column is the page's to toggle (a click on the box is a cell
// click and nothing else), cells of several lines are shown on as many lines in rows as tall as
// the table itself would make them, and an update replaces only the items of cells that changed,
// announcing them to the view at once.
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kit/qt/row_heights.h"
#include "kit/window.h"
#include "qt_events.h"
#include "qt_fixture.h"

namespace qt_tests {
namespace {

using kit::EventKind;

constexpr const char* kCheckListForm = "SampleCheckList";
constexpr const char* kList = "超级列表框_卡密";
constexpr const char* kTwoLines = "2024-01-02 10:20:30\r\n2024-03-04 05:06:07";

// A list like the card-key page's: column 1 holds the check box, and the page's own cell-click
// handler toggles a row's check when a cell of column 1 is clicked.
kit::Form CheckListForm(std::vector<std::string>& log) {
    kit::Form form(kCheckListForm, "卡密列表", 520, 260);
    form.PlaceAt(60, 60);
    kit::Control list = kit::ReportList(kList, {10, 10, 500, 240});
    list.SetCheckColumn(true);
    list.AddColumn("卡密", 180).AddColumn("编号", 0).AddColumn("时间", 170).AddColumn("状态", 80);
    for (int r = 1; r <= 3; ++r) {
        list.AddRow();
        list.SetCell(r, 1, "KEY-000" + std::to_string(r))
            .SetCell(r, 2, std::to_string(r))
            .SetCell(r, 4, "未使用");
    }
    form.Add(std::move(list));
    form.On(kList, EventKind::CellClick, [&log](kit::Window& w, const kit::Event& e) {
        log.push_back("cell click " + std::to_string(e.row) + "," + std::to_string(e.column));
        if (e.column != 1) return;
        kit::Control& list = w[kList];
        list.SetRowChecked(e.row, !list.RowChecked(e.row));
    });
    form.On(kList, EventKind::RowCheckChanged, [&log](kit::Window&, const kit::Event& e) {
        log.push_back("row check changed " + std::to_string(e.row));
    });
    return form;
}

// Reads the style option the table's delegate paints an item with, to find where its check box is.
class OptionReader : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::initStyleOption;
};

class ReportListPeerTest : public PresentationTest {
  protected:
    void SetUp() override {
        desktop().forms().Add(CheckListForm(log));
        window = desktop().Open(kCheckListForm);
        presentation().Sync();
        table = Peer<QTableWidget>(window, kList);
        ASSERT_NE(table, nullptr);
    }
    kit::Control& List() { return (*desktop().Find(window))[kList]; }

    // The check box of a row (from 1) in the table's viewport.
    QRect CheckBoxRect(int row) {
        QTableWidgetItem* item = table->item(row - 1, 0);
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.rect = table->visualItemRect(item);
        option.font = table->font();
        OptionReader().initStyleOption(&option, table->indexFromItem(item));
        return table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    }
    void ClickAt(QPoint at) {
        PressMouse(table->viewport(), at);
        ReleaseMouse(table->viewport(), at);
    }

    kit::Handle window = 0;
    QTableWidget* table = nullptr;
};

TEST_F(ReportListPeerTest, TheCheckBoxShowsTheRowsCheckButQtNeverTogglesIt) {
    for (int r = 1; r <= 3; ++r) {
        QTableWidgetItem* item = table->item(r - 1, 0);
        EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable) << "row " << r;
        EXPECT_EQ(item->checkState(), Qt::Unchecked) << "row " << r;
    }
    List().SetRowChecked(3, true);
    presentation().Sync();
    EXPECT_EQ(table->item(2, 0)->checkState(), Qt::Checked);
}

TEST_F(ReportListPeerTest, OneClickOnTheCheckBoxTogglesTheRowOnceThroughThePage) {
    const QRect box = CheckBoxRect(2);
    ASSERT_TRUE(box.isValid());
    ASSERT_TRUE(table->visualItemRect(table->item(1, 0)).contains(box));

    ClickAt(box.center());
    EXPECT_TRUE(List().RowChecked(2));
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(log, (std::vector<std::string>{"cell click 2,1"}));

    ClickAt(box.center());
    EXPECT_FALSE(List().RowChecked(2));
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(log, (std::vector<std::string>{"cell click 2,1", "cell click 2,1"}));

    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(table->item(r - 1, 0)->checkState() == Qt::Checked, List().RowChecked(r));
    ExpectMirrors(presentation(), *desktop().Find(window));
}

TEST_F(ReportListPeerTest, ClicksElsewhereInTheListAreCellClicksOnly) {
    struct Case {
        const char* where;
        int row, column;  // from 1
        bool checksTheRow;
    };
    const Case cases[] = {
        {"column 1 right of the box", 1, 1, true},
        {"column 3", 3, 3, false},
        {"column 4", 2, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        log.clear();
        const bool before = List().RowChecked(c.row);
        QRect cell = table->visualItemRect(table->item(c.row - 1, c.column - 1));
        ClickAt({cell.right() - 4, cell.center().y()});
        EXPECT_EQ(List().RowChecked(c.row), c.checksTheRow ? !before : before);
        EXPECT_EQ(table->item(c.row - 1, 0)->checkState() == Qt::Checked, List().RowChecked(c.row));
        EXPECT_EQ(log, (std::vector<std::string>{"cell click " + std::to_string(c.row) + "," +
                                                 std::to_string(c.column)}));
    }
}

TEST_F(ReportListPeerTest, TheBoxTakesNoKeyboardToggle) {
    table->setCurrentCell(0, 0);
    PressKey(table, Qt::Key_Space);
    EXPECT_FALSE(List().RowChecked(1));
    EXPECT_EQ(table->item(0, 0)->checkState(), Qt::Unchecked);
}

TEST_F(ReportListPeerTest, ACellOfTwoLinesShowsBothLinesInATallerRow) {
    const int defaultHeight = table->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < 3; ++r) EXPECT_GE(table->rowHeight(r), defaultHeight) << "row " << r + 1;

    List().SetCell(1, 3, kTwoLines);
    presentation().Sync();
    EXPECT_EQ(table->item(0, 2)->text(), QString("2024-01-02 10:20:30\n2024-03-04 05:06:07"));
    EXPECT_GT(table->rowHeight(0), table->rowHeight(1));
    EXPECT_GE(table->rowHeight(0), 2 * table->fontMetrics().lineSpacing());
    EXPECT_GE(table->rowHeight(1), defaultHeight);
    EXPECT_EQ(table->columnWidth(2), 170);
    EXPECT_TRUE(table->isColumnHidden(1));
    ExpectMirrors(presentation(), *desktop().Find(window));

    // Back to one line, the row is as tall as the others again.
    List().SetCell(1, 3, "2024-01-02 10:20:30");
    presentation().Sync();
    EXPECT_EQ(table->rowHeight(0), table->rowHeight(1));
}

TEST_F(ReportListPeerTest, LineBreaksOfEveryKindAreShownAsLines) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"甲\r\n乙", "甲\n乙"},           {"甲\n乙", "甲\n乙"},       {"甲\r乙", "甲\n乙"},
        {"甲\r\n乙\r\n丙", "甲\n乙\n丙"}, {"甲\r\n乙\r\n", "甲\n乙"},  // the service's two-line cells end
                                                                       // with a line break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        List().SetCell(2, 4, c.text);
        presentation().Sync();
        EXPECT_EQ(table->item(1, 3)->text(), QString::fromUtf8(c.shown));
        EXPECT_GT(table->rowHeight(1), table->rowHeight(0));
    }
}

TEST_F(ReportListPeerTest, ALineBreakAtTheEndOpensNoEmptyLine) {
    List().SetCell(1, 3, "2024-01-02 10:20:30\r\n-- / --");
    List().SetCell(2, 3, "2024-01-02 10:20:30\r\n-- / --\r\n");
    presentation().Sync();
    EXPECT_EQ(table->item(1, 2)->text(), QString("2024-01-02 10:20:30\n-- / --"));
    EXPECT_EQ(table->rowHeight(1), table->rowHeight(0));
    EXPECT_GT(table->rowHeight(1), table->rowHeight(2));
}

TEST_F(ReportListPeerTest, AHiddenColumnOfTwoLinesLeavesItsRowAtTheDefaultHeight) {
    List().SetCell(3, 2, kTwoLines);
    presentation().Sync();
    EXPECT_EQ(table->rowHeight(2), table->rowHeight(0));

    // Shown again by the model, the column's two lines make the row taller.
    kit::Control& list = List();
    list.ClearColumns()
        .AddColumn("卡密", 180)
        .AddColumn("编号", 120)
        .AddColumn("时间", 170)
        .AddColumn("状态", 80);
    for (int r = 1; r <= 3; ++r) list.SetCell(list.AddRow(), 2, r == 3 ? kTwoLines : "1");
    presentation().Sync();
    EXPECT_FALSE(table->isColumnHidden(1));
    EXPECT_GT(table->rowHeight(2), table->rowHeight(0));
}

// The height a row needs, as the table works it out itself from every shown cell.
int TableOwnHeight(QTableWidget* table, int row) {
    auto* own = static_cast<kit::qt::ListTable*>(table);
    return std::max(own->verticalHeader()->defaultSectionSize(), own->sizeHintForRow(row));
}

TEST_F(ReportListPeerTest, EveryRowIsAsTallAsTheTableItselfWouldMakeIt) {
    // Texts of one font and of fallback fonts, of one to four lines, empty, with a tab, in the
    // check-box column, a shown column and the hidden one.
    const std::vector<std::string> texts = {
        "KEY-0001",
        "卡密未使用",
        "",
        kTwoLines,
        "甲\r\n乙\r\n丙",
        "一\n二\n三\n四",
        "表情😀符号",
        "制表\t符",
        "Ünïcödé ÅØ",
        "2024-01-02 10:20:30\r\n-- / --\r\n",
        "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9",  // Arabic
    };
    for (bool checkBoxes : {true, false}) {
        SCOPED_TRACE(checkBoxes ? "with check boxes" : "without check boxes");
        kit::Control& list = List();
        list.SetCheckColumn(checkBoxes);
        list.ClearRows();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (int column = 1; column <= 4; ++column) {
                const int row = list.AddRow();
                list.SetCell(row, column, texts[i]);
                list.SetCell(row, column == 1 ? 4 : 1, texts[(i + column) % texts.size()]);
            }
        }
        presentation().Sync();
        ASSERT_EQ(table->rowCount(), list.rowCount());
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_EQ(table->rowHeight(r), TableOwnHeight(table, r)) << "row " << r + 1;

        // Rows changed one at a time are fitted again, taller and shorter.
        list.SetCell(1, 3, "一\r\n二\r\n三\r\n四\r\n五");
        list.SetCell(4, 1, "短");
        list.SetCell(4, 3, "短");
        list.SetCell(4, 4, "短");
        presentation().Sync();
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_EQ(table->rowHeight(r), TableOwnHeight(table, r)) << "row " << r + 1;
    }
    ExpectMirrors(presentation(), *desktop().Find(window));
}

// What the view hears from the table's model: (top row, left column, bottom row, right column) of
// each dataChanged, from 0.
class Announcements {
  public:
    explicit Announcements(QTableWidget* table) {
        connection_ = QObject::connect(
            table->model(), &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                ranges_.push_back({topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column()});
            });
    }
    ~Announcements() { QObject::disconnect(connection_); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    const std::vector<std::vector<int>>& Ranges() const { return ranges_; }

  private:
    QMetaObject::Connection connection_;
    std::vector<std::vector<int>> ranges_;
};

std::map<std::pair<int, int>, QTableWidgetItem*> ItemsOf(QTableWidget* table) {
    std::map<std::pair<int, int>, QTableWidgetItem*> items;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) items[{r, c}] = table->item(r, c);
    return items;
}

TEST_F(ReportListPeerTest, AChangedCellGetsOneNewItemAndOneAnnouncement) {
    struct Case {
        const char* what;
        void (*change)(kit::Control&);
        int row, column;  // from 1
    };
    const Case cases[] = {
        {"text", [](kit::Control& l) { l.SetCell(2, 3, "2024-05-06 07:08:09"); }, 2, 3},
        {"colour", [](kit::Control& l) { l.SetCellColour(3, 4, 0x0000FF); }, 3, 4},
        {"enabled", [](kit::Control& l) { l.SetCellEnabled(1, 4, false); }, 1, 4},
        {"check", [](kit::Control& l) { l.SetRowChecked(3, true); }, 3, 1},
        {"text, colour and enabled",
         [](kit::Control& l) {
             l.SetCell(1, 1, "KEY-0009").SetCellColour(1, 1, 0x00FF00).SetCellEnabled(1, 1, false);
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = ItemsOf(table);
        Announcements heard(table);
        c.change(List());
        presentation().Sync();
        const auto after = ItemsOf(table);
        for (const auto& [cell, item] : after) {
            const bool changed = cell == std::pair{c.row - 1, c.column - 1};
            EXPECT_EQ(item != before.at(cell), changed)
                << "cell " << cell.first + 1 << "," << cell.second + 1;
        }
        EXPECT_EQ(heard.Ranges(),
                  (std::vector<std::vector<int>>{{c.row - 1, c.column - 1, c.row - 1, c.column - 1}}));
        ExpectMirrors(presentation(), *desktop().Find(window));
    }
}

TEST_F(ReportListPeerTest, AReloadReplacesOnlyTheCellsThatDifferInOneAnnouncement) {
    // The page filled again with what it shows: nothing to replace, nothing to announce.
    const auto refill = [this](const std::vector<std::string>& states) {
        kit::Control& list = List();
        list.ClearRows();
        for (int r = 1; r <= static_cast<int>(states.size()); ++r) {
            list.AddRow();
            list.SetCell(r, 1, "KEY-000" + std::to_string(r))
                .SetCell(r, 2, std::to_string(r))
                .SetCell(r, 4, states[r - 1]);
        }
        presentation().Sync();
    };
    auto before = ItemsOf(table);
    {
        Announcements heard(table);
        refill({"未使用", "未使用", "未使用"});
        EXPECT_EQ(ItemsOf(table), before);
        EXPECT_TRUE(heard.Ranges().empty());
    }
    // Two states changed: those two items are new, in one announcement from the first to the last.
    {
        Announcements heard(table);
        refill({"已使用", "未使用", "已使用"});
        const auto after = ItemsOf(table);
        for (const auto& [cell, item] : after)
            EXPECT_EQ(item != before.at(cell), cell.second == 3 && cell.first != 1)
                << cell.first << "," << cell.second;
        EXPECT_EQ(heard.Ranges(), (std::vector<std::vector<int>>{{0, 3, 2, 3}}));
    }
    // A longer page: the new rows' cells are new items, announced with the changed ones.
    before = ItemsOf(table);
    {
        Announcements heard(table);
        refill({"已使用", "未使用", "已使用", "已禁用", "未使用"});
        EXPECT_EQ(table->rowCount(), 5);
        EXPECT_EQ(heard.Ranges(), (std::vector<std::vector<int>>{{3, 0, 4, 3}}));
    }
    ExpectMirrors(presentation(), *desktop().Find(window));
}

}  // namespace
}  // namespace qt_tests
