// The console's title bar as drawn: the logo text is shown whole in the place the window's control
// table gives it.
#include <QLabel>

#include "console/all_forms.h"
#include "console/form_names.h"
#include "core/client_state.h"
#include "qt_fixture.h"

namespace qt_tests {
namespace {

class ConsoleTitleBarTest : public PresentationTest {};

TEST_F(ConsoleTitleBarTest, TheLogoTextFitsItsLabelInBothConsoles) {
    RegisterConsoleForms();
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        const std::string form = console::ConsoleFormName(role);
        SCOPED_TRACE(form);
        ASSERT_NE(desktop().forms().Find(form), nullptr);
        kit::Handle h = desktop().Open(form);
        desktop().PumpPendingEvents();
        presentation().Sync();
        auto* logo = Peer<QLabel>(h, "标签EX1");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->geometry(), QRect(46, 15, 44, 30));
        EXPECT_EQ(logo->text(), QString("Veskar"));
        // The whole word on one line, inside the label and clear of "网络验证" beside it.
        const QFontMetrics metrics(logo->font());
        const QRect ink = metrics.boundingRect(logo->text());
        EXPECT_LE(ink.width(), logo->contentsRect().width());
        EXPECT_LT(logo->heightForWidth(logo->width()), 2 * metrics.lineSpacing());
        auto* beside = Peer<QLabel>(h, "标签EX2");
        ASSERT_NE(beside, nullptr);
        EXPECT_LE(logo->x() + ink.width(), beside->x());
        for (kit::Handle open : desktop().Enumerate()) desktop().Destroy(open);
        desktop().PumpPendingEvents();
        Flush();
        desktop().ClearFaults();
    }
}

}  // namespace
}  // namespace qt_tests
