// What "a peer mirrors its control" means, kind by kind.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTableWidget>

#include "kit/qt/button_cells.h"
#include "kit/qt/control_peer.h"
#include "qt_fixture.h"

namespace qt_tests {
namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8, so the kit's strings
// compare directly with the text Qt widgets report.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A cell's text as a list shows it: its line breaks ("\r\n", "\r" or "\n") as "\n", without the
// breaks that end it.
QString CellLines(const std::string& s) {
    // "\r\n" is replaced before a lone "\r", or each "\r\n" would become two breaks. For example,
    // "a\r\nb\r" becomes "a\nb\n", and the loop then chops it to "a\nb".
    QString shown = Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    while (shown.endsWith(u'\n')) shown.chop(1);
    return shown;
}

// The kit numbers rows and columns from 1 and Qt from 0, so every cell lookup subtracts one. An
// ASSERT failing here returns from this helper only, and the caller goes on to its next control.
void ExpectReportList(const kit::Control& c, QTableWidget* table) {
    ASSERT_NE(table, nullptr) << c.name();
    EXPECT_FALSE(table->verticalHeader()->isVisible()) << c.name();
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows) << c.name();
    // Asserted rather than expected, because the loop below indexes columns() by the table's
    // column count and must not run past it.
    ASSERT_EQ(table->columnCount(), static_cast<int>(c.columns().size())) << c.name();
    for (int col = 0; col < table->columnCount(); ++col) {
        const auto& column = c.columns()[col];
        ASSERT_NE(table->horizontalHeaderItem(col), nullptr);
        EXPECT_EQ(table->horizontalHeaderItem(col)->text(), Q(column.title))
            << c.name() << " column " << col + 1;
        // A width of 0 means a hidden column, so only positive widths are compared with the
        // table's column width.
        EXPECT_EQ(table->isColumnHidden(col), column.width == 0) << c.name() << " column " << col + 1;
        if (column.width > 0) {
            EXPECT_EQ(table->columnWidth(col), column.width) << c.name() << " column " << col + 1;
        }
        // A button column's cells are drawn as buttons, every other column's as text.
        const bool buttons =
            dynamic_cast<kit::qt::ButtonCells*>(table->itemDelegateForColumn(col)) != nullptr;
        EXPECT_EQ(buttons, column.cells == kit::ColumnCells::Buttons) << c.name() << " column " << col + 1;
    }
    // Asserted first, so the cell loop never asks for rows the table lacks.
    ASSERT_EQ(table->rowCount(), c.rowCount()) << c.name();
    for (int r = 1; r <= c.rowCount(); ++r) {
        for (int col = 1; col <= static_cast<int>(c.columns().size()); ++col) {
            QTableWidgetItem* item = table->item(r - 1, col - 1);
            ASSERT_NE(item, nullptr) << c.name() << " cell " << r << "," << col;
            EXPECT_EQ(item->text(), CellLines(c.Cell(r, col))) << c.name() << " cell " << r << "," << col;
            // Only a disabled cell's item keeps the enabled role.
            const QVariant enabled = item->data(kit::qt::kCellEnabledRole);
            // An unset role reads as an invalid QVariant, which counts as enabled, so only the
            // items of disabled cells need to carry the role.
            EXPECT_EQ(enabled.isValid() ? enabled.toBool() : true, c.CellEnabled(r, col))
                << c.name() << " cell " << r << "," << col;
            const kit::Colour colour = c.CellColour(r, col);
            // kNoColour leaves the item's foreground unchecked, whatever the palette gives it.
            if (colour != kit::kNoColour) {
                EXPECT_EQ(item->foreground().color(),
                          QColor(kit::RedOf(colour), kit::GreenOf(colour), kit::BlueOf(colour)));
            }
        }
        // The check box shows the row's check but is never Qt's to toggle: the page toggles it.
        QTableWidgetItem* first = table->item(r - 1, 0);
        // With no columns the cell loop does not run and the table has no item at column 0, so the
        // row's check is skipped.
        if (!first) continue;
        // Were the item user-checkable, a click in Qt would flip the box without the model
        // knowing.
        EXPECT_FALSE(first->flags() & Qt::ItemIsUserCheckable) << c.name() << " row " << r;
        if (c.checkColumn()) {
            // A check column needs the role set even on unchecked rows: an item with no check
            // state draws no box at all.
            EXPECT_FALSE(first->data(Qt::CheckStateRole).isNull()) << c.name() << " row " << r;
            EXPECT_EQ(first->checkState() == Qt::Checked, c.RowChecked(r)) << c.name() << " row " << r;
        } else {
            EXPECT_TRUE(first->data(Qt::CheckStateRole).isNull()) << c.name() << " row " << r;
        }
    }
    // A selected row of 0 means no selection, and the table's current row is then left unchecked.
    if (c.selectedRow() > 0) {
        EXPECT_EQ(table->currentRow(), c.selectedRow() - 1) << c.name();
    }
}

// Each kind is checked against the Qt class its peer must be. A failed cast asserts and ends only
// this kind's checks.
void ExpectKind(const kit::Control& c, QWidget* w) {
    using kit::ControlKind;
    switch (c.kind()) {
        case ControlKind::GroupBox:
            EXPECT_NE(qobject_cast<QFrame*>(w), nullptr) << c.name();
            break;
        case ControlKind::Label: {
            auto* label = qobject_cast<QLabel*>(w);
            ASSERT_NE(label, nullptr) << c.name();
            // A label that has a picture is not held to its text.
            if (c.picture().empty()) {
                EXPECT_EQ(label->text(), Q(c.text())) << c.name();
            }
            break;
        }
        case ControlKind::Picture: {
            auto* label = qobject_cast<QLabel*>(w);
            ASSERT_NE(label, nullptr) << c.name();
            // A picture control with no picture named needs no pixmap.
            if (!c.picture().empty()) {
                EXPECT_FALSE(label->pixmap().isNull())
                    << c.name() << " shows no picture (\"" << c.picture() << "\")";
            }
            break;
        }
        case ControlKind::Button:
        case ControlKind::SuperButton: {
            auto* button = qobject_cast<QPushButton*>(w);
            ASSERT_NE(button, nullptr) << c.name();
            EXPECT_EQ(button->text(), Q(c.text())) << c.name();
            break;
        }
        case ControlKind::EditBox:
            if (c.multiline()) {
                auto* edit = qobject_cast<QPlainTextEdit*>(w);
                ASSERT_NE(edit, nullptr) << c.name();
                // Only "\r\n" is turned into "\n" here, unlike CellLines, which also turns lone
                // "\r" into breaks.
                EXPECT_EQ(edit->toPlainText(), Q(c.text()).replace("\r\n", "\n")) << c.name();
                EXPECT_EQ(edit->isReadOnly(), c.readOnly()) << c.name();
            } else {
                auto* edit = qobject_cast<QLineEdit*>(w);
                ASSERT_NE(edit, nullptr) << c.name();
                EXPECT_EQ(edit->text(), Q(c.text())) << c.name();
                EXPECT_EQ(edit->echoMode() == QLineEdit::Password, c.masked()) << c.name();
                EXPECT_EQ(edit->isReadOnly(), c.readOnly()) << c.name();
            }
            break;
        case ControlKind::ComboBox: {
            auto* combo = qobject_cast<QComboBox*>(w);
            ASSERT_NE(combo, nullptr) << c.name();
            ASSERT_EQ(combo->count(), static_cast<int>(c.items().size())) << c.name();
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_EQ(combo->itemText(i), Q(c.items()[i].text)) << c.name();
            // selected() counts from 1, so a selection of 0 expects Qt's -1, the index of no
            // current item.
            EXPECT_EQ(combo->currentIndex(), c.selected() - 1) << c.name();
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = qobject_cast<QCheckBox*>(w);
            ASSERT_NE(box, nullptr) << c.name();
            EXPECT_EQ(box->text(), Q(c.text())) << c.name();
            EXPECT_EQ(box->isChecked(), c.checked()) << c.name();
            break;
        }
        case ControlKind::ReportList:
            ExpectReportList(c, qobject_cast<QTableWidget*>(w));
            break;
        case ControlKind::TabControl: {
            auto* bar = qobject_cast<QTabBar*>(w);
            ASSERT_NE(bar, nullptr) << c.name();
            ASSERT_EQ(bar->count(), static_cast<int>(c.tabs().size())) << c.name();
            for (int i = 0; i < bar->count(); ++i) EXPECT_EQ(bar->tabText(i), Q(c.tabs()[i])) << c.name();
            // Tab selection is compared only when one is set, because a tab bar with tabs always
            // has some current tab.
            if (c.selected() > 0) {
                EXPECT_EQ(bar->currentIndex(), c.selected() - 1) << c.name();
            }
            break;
        }
        case ControlKind::Canvas:
            // A canvas's drawing is checked by pixels in the tests, so only its peer's presence is
            // required here.
            EXPECT_NE(w, nullptr) << c.name();
            break;
        case ControlKind::TrayIcon:
            // ExpectMirrors checks tray icons itself and continues before calling this, so nothing
            // is left to check.
            break;
    }
}

}  // namespace

// The window widget is checked first, then each control's peer: name, geometry, visibility,
// enabled state and parent, then its kind through ExpectKind.
void ExpectMirrors(kit::qt::Presentation& presentation, kit::Window& window) {
    QWidget* top = presentation.WindowWidget(window.handle());
    ASSERT_NE(top, nullptr) << window.form().name();
    // An untitled window still needs an accessible name, so it falls back to the form's name,
    // while the window title stays empty.
    const QString expectedName = window.title().empty() ? Q(window.form().name()) : Q(window.title());
    EXPECT_EQ(top->accessibleName(), expectedName) << window.form().name();
    EXPECT_EQ(top->windowTitle(), Q(window.title())) << window.form().name();
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint) << window.form().name();
    const kit::Rect r = window.rect();
    EXPECT_EQ(top->geometry(), QRect(r.x, r.y, r.w, r.h)) << window.form().name();
    EXPECT_EQ(top->isVisible(), window.visible()) << window.form().name();

    for (const auto& c : window.controls()) {
        kit::qt::ControlPeer* peer = presentation.Peer(window.handle(), c.name());
        ASSERT_NE(peer, nullptr) << window.form().name() << ": no peer for " << c.name();
        ASSERT_NE(peer->object(), nullptr) << c.name();
        EXPECT_EQ(peer->object()->objectName(), Q(c.name())) << window.form().name();
        // A tray icon's peer is a QObject with no widget, so only its tooltip is compared, and
        // every widget check below is skipped.
        if (c.kind() == kit::ControlKind::TrayIcon) {
            auto* tray = qobject_cast<QSystemTrayIcon*>(peer->object());
            ASSERT_NE(tray, nullptr) << c.name();
            EXPECT_EQ(tray->toolTip(), Q(c.text())) << c.name();
            continue;
        }
        QWidget* w = peer->widget();
        ASSERT_NE(w, nullptr) << c.name();
        EXPECT_EQ(w->accessibleName(), Q(c.name())) << window.form().name();
        EXPECT_EQ(w->geometry(), QRect(c.left(), c.top(), c.width(), c.height())) << c.name();
        EXPECT_EQ(w->isHidden(), !c.visible()) << c.name();
        // WA_ForceDisabled is set only by disabling the widget itself, so a control inside a
        // disabled parent still counts as enabled, as its model says.
        EXPECT_EQ(w->testAttribute(Qt::WA_ForceDisabled), !c.enabled()) << c.name();
        kit::qt::ControlPeer* parentPeer =
            c.parent().empty() ? nullptr : presentation.Peer(window.handle(), c.parent());
        // A control with no parent name, or whose parent has no widget, must sit directly in the
        // window's top widget.
        QWidget* expectedParent = parentPeer && parentPeer->widget() ? parentPeer->widget() : top;
        EXPECT_EQ(w->parentWidget(), expectedParent) << c.name() << " lies in the wrong widget";
        ExpectKind(c, w);
    }
}

}  // namespace qt_tests
