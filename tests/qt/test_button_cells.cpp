// Action cells on the console's list pages, shown by the Qt presentation against the stand-in: the
// cells of action columns are drawn as buttons captioned with the cell's text, pressed while the
// mouse is held down on them, lighter under the pointer, greyed and unmoved when disabled, and
// filled with the cell's own colour (the card-key page's faded cells keep theirs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "agents/agent_pages.h"
#include "console/form_names.h"
#include "kit/qt/button_cells.h"
#include "kit/qt/colours.h"
#include "kit/qt/control_peer.h"
#include "kit/qt/presentation.h"
#include "qt_events.h"
#include "qt_fixture.h"
#include "support/console_driver.h"

namespace qt_tests {
namespace {

using core::Role;
using kit::qt::ButtonCells;
using kit::qt::ButtonFace;

// Columns count from 1, as in the kit.
constexpr const char* kCardKeyList = "超级列表框_卡密列表";
constexpr const char* kReviewList = "超级列表框_审核列表";
constexpr const char* kPanel = "分组框_确认框";
constexpr int kDeleteColumn = 8;
constexpr int kChangeColumn = 9;
// Refund and approve share column 10 but belong to different lists: the card-key list and the
// review list.
constexpr int kRefundColumn = 10;
constexpr int kApproveColumn = 10;

// The faded "换卡" and "退卡" cells of used, changed or refunded card keys.
const QColor kFadedColour(230, 243, 254);

// A move of the pointer over a widget with no button held.
void HoverMouse(QWidget* w, QPoint at) {
    // Unlike MoveMouseTo, no button is reported as held, so this is a hover rather than a drag.
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The ConsoleDriver owns the desktop, and the presentation shows it. The destructor drops the
// presentation first and then flushes deferred widget deletions.
class ButtonCellsTest : public ::testing::Test {
  protected:
    ButtonCellsTest() {
        EnsureApplication();
        presentation_ = std::make_unique<kit::qt::Presentation>(d.desktop());
    }
    ~ButtonCellsTest() override {
        presentation_.reset();
        Flush();
    }
    // Any fault the driver collected during the test fails it.
    void TearDown() override { EXPECT_EQ(d.TakeFaults(), std::vector<std::string>{}); }

    // Logs in as the role (unless its console is open) and opens the page of a navigation label.
    kit::Handle OpenPage(Role role, const std::string& label) {
        // A console window that is already open is reused; handle 0 means none is open, and then
        // the role logs in.
        kit::Handle console = d.WindowOfForm(console::ConsoleFormName(role));
        if (console == 0) console = d.LogIn(role);
        EXPECT_NE(console, 0);
        // The navigation label sits in a group named "分组框_<key>", whose status label is
        // "标签_<key>_状态". For example, group "分组框_X" gives key "X". When that status label reads
        // "+", the group is clicked first, and only then the navigation label.
        const std::string group = d.Ctl(console, "标签_" + label).parent();
        const std::string key = group.substr(std::string("分组框_").size());
        if (d.Text(console, "标签_" + key + "_状态") == "+") d.Click(console, group);
        d.Click(console, "标签_" + label);
        // The page the click opened is taken from the driver's state.
        const kit::Handle page = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page)) << label;
        // Sync creates peers for the new page, so Table can find them.
        presentation_->Sync();
        return page;
    }
    QTableWidget* Table(kit::Handle page, const std::string& list) {
        kit::qt::ControlPeer* peer = presentation_->Peer(page, list);
        // Returns null both when there is no peer and when the peer is not a table.
        return peer ? qobject_cast<QTableWidget*>(peer->widget()) : nullptr;
    }
    // The first row (from 1) whose cell in `column` reads `text`; 0 when none does.
    int RowWith(kit::Handle page, const std::string& list, int column, const std::string& text) {
        const kit::Control& control = d.Ctl(page, list);
        // Scans the model's rows, not the widget's rows.
        for (int row = 1; row <= control.rowCount(); ++row)
            if (control.Cell(row, column) == text) return row;
        return 0;
    }

    testing_support::ConsoleDriver d;
    std::unique_ptr<kit::qt::Presentation> presentation_;
};

// What draws the cells of a column (from 1) as buttons; none for a column of text.
ButtonCells* ButtonsOf(QTableWidget* table, int column) {
    // Kit columns count from 1 and Qt columns from 0, hence column - 1. A column without a
    // ButtonCells delegate, such as a text column, gives null.
    return dynamic_cast<ButtonCells*>(table->itemDelegateForColumn(column - 1));
}
ButtonFace FaceAt(QTableWidget* table, int row, int column) {
    ButtonCells* buttons = ButtonsOf(table, column);
    // A column with no button delegate yields a default-constructed face. Rows and columns are
    // shifted to Qt's 0-based indices.
    return buttons ? buttons->FaceOf(row - 1, column - 1) : ButtonFace{};
}
QRect CellRect(QTableWidget* table, int row, int column) {
    return table->visualRect(table->model()->index(row - 1, column - 1));
}
// A point of a cell's button face left of its centred caption, as drawn now.
QColor FacePixel(QTableWidget* table, int row, int column) {
    const QRect cell = CellRect(table, row, column);
    const QImage image = table->viewport()->grab().toImage();
    return image.pixelColor(cell.left() + 6, cell.center().y());
}

// The darkest lightness inside a cell: its caption's ink.
int DarkestInk(QTableWidget* table, int row, int column) {
    // The rectangle is inset 4 px on every side, so the cell's edges are not scanned.
    const QRect cell = CellRect(table, row, column).adjusted(4, 4, -4, -4);
    const QImage image = table->viewport()->grab().toImage();
    // The search starts at 255, the highest lightness, and keeps the minimum over every pixel.
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

TEST_F(ButtonCellsTest, TheActionColumnsOfListPagesAreDrawnAsButtonsAndNoOtherColumn) {
    struct Case {
        Role role;
        const char* label;
        const char* list;
        std::set<int> buttons;  // columns from 1
    };
    const Case cases[] = {
        {Role::Developer, "卡密列表", kCardKeyList, {8, 9, 10, 11}},
        {Role::Developer, "软件列表", "超级列表框_软件列表", {5, 7, 9, 10, 11, 12, 13}},
        {Role::Developer, "单码列表", "超级列表框_单码列表", {9, 10, 11, 12, 13, 14}},
        {Role::Developer, "代理列表", "超级列表框_代理列表", {6, 10, 12, 13, 14, 15, 16}},
        {Role::Developer, "代理审核", kReviewList, {10, 11}},
        {Role::Agent, "充值记录", "超级列表框_充值记录", {8, 9}},
    };
    // Opening several pages reuses the same console window when the role does not change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const kit::Handle page = OpenPage(c.role, c.label);
        QTableWidget* table = Table(page, c.list);
        ASSERT_NE(table, nullptr);
        // At least one row is needed, because the captions of row 1 are compared below.
        ASSERT_GT(table->rowCount(), 0);
        for (int column = 1; column <= table->columnCount(); ++column) {
            const bool button = c.buttons.count(column) > 0;
            EXPECT_EQ(ButtonsOf(table, column) != nullptr, button) << "column " << column;
            // The caption is the cell's text, as the model holds it.
            if (button) {
                // Qt row 0 is model row 1.
                EXPECT_EQ(table->item(0, column - 1)->text().toStdString(),
                          d.Ctl(page, c.list).Cell(1, column));
                // An empty cell is allowed to have no face shown.
                EXPECT_TRUE(FaceAt(table, 1, column).shown || table->item(0, column - 1)->text().isEmpty());
            }
        }
    }
}

TEST_F(ButtonCellsTest, FadedCardKeyCellsKeepTheirColourOnTheirButtons) {
    const kit::Handle page = OpenPage(Role::Developer, "卡密列表");
    QTableWidget* table = Table(page, kCardKeyList);
    ASSERT_NE(table, nullptr);
    const kit::Control& list = d.Ctl(page, kCardKeyList);
    // Finds the first row whose change cell has a colour and the first row whose change cell has
    // none.
    int faded = 0, plain = 0;
    for (int row = 1; row <= list.rowCount(); ++row) {
        if (list.CellColour(row, kChangeColumn) != kit::kNoColour) {
            // Keeps the first match: once set, faded is never overwritten.
            faded = faded ? faded : row;
        } else {
            plain = plain ? plain : row;
        }
    }
    ASSERT_NE(faded, 0) << "the stand-in's first page has no used key";
    ASSERT_NE(plain, 0);
    for (int column : {kChangeColumn, kRefundColumn}) {
        SCOPED_TRACE(column);
        const ButtonFace fadedFace = FaceAt(table, faded, column);
        EXPECT_TRUE(fadedFace.shown);
        EXPECT_TRUE(fadedFace.enabled) << "a faded cell still starts its operation";
        EXPECT_EQ(fadedFace.fill, kFadedColour);
        EXPECT_EQ(FacePixel(table, faded, column), kFadedColour);
        // A plain cell has no fill of its own, so the face keeps the default look.
        EXPECT_FALSE(FaceAt(table, plain, column).fill.isValid());
        EXPECT_NE(FacePixel(table, plain, column), kFadedColour);
    }
}

TEST_F(ButtonCellsTest, AButtonLooksPressedWhileTheMouseIsHeldDownOnItAndItsClickActs) {
    struct Case {
        const char* what;
        const char* label;
        const char* list;
        int column;
    };
    const Case cases[] = {
        {"a button of the kit's look", "卡密列表", kCardKeyList, kDeleteColumn},
        {"a button of its own colour", "代理审核", kReviewList, kApproveColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kit::Handle page = OpenPage(Role::Developer, c.label);
        QTableWidget* table = Table(page, c.list);
        ASSERT_NE(table, nullptr);
        const int row = 1;
        ASSERT_TRUE(FaceAt(table, row, c.column).enabled);
        QWidget* viewport = table->viewport();
        const QPoint centre = CellRect(table, row, c.column).center();
        // The idle colour is taken before any press and compared again once the pointer has
        // dragged off the cell.
        const QColor idle = FacePixel(table, row, c.column);

        PressMouse(viewport, centre);
        EXPECT_TRUE(FaceAt(table, row, c.column).pressed);
        EXPECT_LT(FacePixel(table, row, c.column).lightness(), idle.lightness());
        // Dragged off the cell it stands up again, and goes down again when the pointer comes back.
        MoveMouseTo(viewport, viewport->mapToGlobal(CellRect(table, row, c.column - 2).center()));
        EXPECT_FALSE(FaceAt(table, row, c.column).pressed);
        EXPECT_EQ(FacePixel(table, row, c.column), idle);
        MoveMouseTo(viewport, viewport->mapToGlobal(centre));
        EXPECT_TRUE(FaceAt(table, row, c.column).pressed);
        // kPanel is the confirmation panel. It must stay hidden while the button is only held
        // down.
        EXPECT_FALSE(d.Ctl(page, kPanel).visible()) << "nothing happens before the button is released";

        ReleaseMouse(viewport, centre);
        // Sync after the release brings the model change made by the click into the widgets before
        // the panel is checked.
        presentation_->Sync();
        EXPECT_FALSE(FaceAt(table, row, c.column).pressed);
        EXPECT_TRUE(d.Ctl(page, kPanel).visible()) << "the click asks for confirmation";
    }
}

TEST_F(ButtonCellsTest, AColouredButtonTurnsLighterUnderThePointer) {
    const kit::Handle page = OpenPage(Role::Developer, "代理审核");
    QTableWidget* table = Table(page, kReviewList);
    ASSERT_NE(table, nullptr);
    // Column 6 holds the review status; only a waiting row has a coloured, enabled approve button.
    const int row = RowWith(page, kReviewList, 6, "等待审核");
    ASSERT_NE(row, 0);
    ASSERT_TRUE(FaceAt(table, row, kApproveColumn).fill.isValid()) << "the approve cell is green";
    QWidget* viewport = table->viewport();
    const QColor idle = FacePixel(table, row, kApproveColumn);

    HoverMouse(viewport, CellRect(table, row, kApproveColumn).center());
    EXPECT_TRUE(FaceAt(table, row, kApproveColumn).hovered);
    EXPECT_GT(FacePixel(table, row, kApproveColumn).lightness(), idle.lightness());

    // Leaving the viewport has to clear the hover, and the face must return to exactly its idle
    // colour.
    LeaveWidget(viewport);
    EXPECT_FALSE(FaceAt(table, row, kApproveColumn).hovered);
    EXPECT_EQ(FacePixel(table, row, kApproveColumn), idle);
}

TEST_F(ButtonCellsTest, ADisabledButtonShowsItsCaptionGreyedAndNeitherMovesNorActs) {
    const kit::Handle page = OpenPage(Role::Developer, "代理审核");
    QTableWidget* table = Table(page, kReviewList);
    ASSERT_NE(table, nullptr);
    const int decided = RowWith(page, kReviewList, 6, "申请通过");
    const int waiting = RowWith(page, kReviewList, 6, "等待审核");
    ASSERT_NE(decided, 0);
    ASSERT_NE(waiting, 0);
    // The approve column and the column after it, which holds the reject button.
    for (int column : {kApproveColumn, kApproveColumn + 1}) {
        SCOPED_TRACE(column);
        const ButtonFace face = FaceAt(table, decided, column);
        EXPECT_TRUE(face.shown);
        EXPECT_FALSE(face.enabled);
        EXPECT_EQ(table->item(decided - 1, column - 1)->text(),
                  column == kApproveColumn ? "通过审核" : "拒绝申请");
        // Greyed: neither the green nor the red of a waiting row's face.
        EXPECT_NE(FacePixel(table, decided, column), FacePixel(table, waiting, column));
        // Lightness runs from 0 to 255. The darkest ink above 100 means no near-black caption
        // pixels.
        EXPECT_GT(DarkestInk(table, decided, column), 100) << "the caption is grey, not black";

        QWidget* viewport = table->viewport();
        const QPoint centre = CellRect(table, decided, column).center();
        const QColor idle = FacePixel(table, decided, column);
        // Requests are cleared first, so the check below sees only what this hover, press and
        // release sent.
        d.ClearRequests();
        HoverMouse(viewport, centre);
        PressMouse(viewport, centre);
        EXPECT_FALSE(FaceAt(table, decided, column).pressed);
        EXPECT_FALSE(FaceAt(table, decided, column).hovered);
        ReleaseMouse(viewport, centre);
        presentation_->Sync();
        EXPECT_EQ(FacePixel(table, decided, column), idle);
        EXPECT_FALSE(d.Ctl(page, kPanel).visible());
        // No review decision reached the service for the disabled cell.
        EXPECT_TRUE(d.RequestsFor(agents::AgentPagesOf(Role::Developer).reviewDecision).empty());
    }
}

// A list of its own whose one action column has two cells of the same colour, the second disabled.
class OwnColourButtonsTest : public PresentationTest {
  protected:
    static constexpr const char* kList = "超级列表框_操作";
    static constexpr kit::Colour kGreen = kit::Rgb(32, 159, 120);
    // Builds, registers and opens a one-column list per test; both rows are green and carry the
    // caption "通过审核".
    QTableWidget* OpenList() {
        kit::Form form("SampleColouredButtons", "列表", 320, 140);
        form.PlaceAt(40, 40);
        kit::Control list = kit::ReportList(kList, {10, 10, 300, 120});
        list.AddColumn("操作", 120, kit::ColumnCells::Buttons);
        for (int row = 1; row <= 2; ++row) {
            list.AddRow();
            list.SetCell(row, 1, "通过审核").SetCellColour(row, 1, kGreen);
        }
        // Only row 2 is disabled, so row 1 serves as the live reference in the same column.
        list.SetCellEnabled(2, 1, false);
        form.Add(std::move(list));
        desktop().forms().Add(std::move(form));
        const kit::Handle window = desktop().Open("SampleColouredButtons");
        presentation().Sync();
        // Peer fails the test when the list is not shown by a QTableWidget.
        return Peer<QTableWidget>(window, kList);
    }
};

TEST_F(OwnColourButtonsTest, ADisabledCellOfItsOwnColourIsAGreyedButtonNotALiveFaceOfItsColour) {
    QTableWidget* table = OpenList();
    ASSERT_NE(table, nullptr);
    const QColor green = kit::qt::ToQColor(kGreen);
    EXPECT_EQ(FaceAt(table, 1, 1).fill, green);
    EXPECT_EQ(FacePixel(table, 1, 1), green) << "the live cell is a face of its colour";

    const ButtonFace disabled = FaceAt(table, 2, 1);
    EXPECT_TRUE(disabled.shown);
    EXPECT_FALSE(disabled.enabled);
    EXPECT_FALSE(disabled.fill.isValid()) << "no face of the cell's colour";
    const QColor face = FacePixel(table, 2, 1);
    EXPECT_NE(face, green);
    // HSV saturation runs from 0 to 255. A value below 40 is close to grey, while the green is
    // strongly saturated.
    EXPECT_LT(face.hsvSaturation(), 40) << "a grey face, not a coloured one: " << face.name().toStdString();
    EXPECT_GT(DarkestInk(table, 2, 1), 100) << "the caption is grey, not black";
}

}  // namespace
}  // namespace qt_tests
