// How the shared panels of every registered form lie on each other. Later controls of a form's
// table lie on top of earlier ones, so a toast panel must come after every other control that
// stands directly on the window: a toast shown while the confirmation panel is up (a refused row
// action, "nothing checked", a copied cell) would otherwise be drawn under the panel, unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_driver.h"
#include "ui/toast.h"

namespace {

TEST(FormStacking, TheToastPanelLiesOverEveryOtherControlOnTheWindow) {
    testing_support::ConsoleDriver d;
    int checked = 0;
    for (const std::string& name : d.forms().Names()) {
        const kit::Form* form = d.forms().Find(name);
        ASSERT_NE(form, nullptr) << name;
        const std::vector<kit::Control>& controls = form->controls();
        std::size_t toast = controls.size();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].name() == ui::kToastGroup && controls[i].parent().empty()) toast = i;
        }
        if (toast == controls.size()) continue;
        ++checked;
        for (std::size_t i = toast + 1; i < controls.size(); ++i) {
            EXPECT_FALSE(controls[i].parent().empty())
                << name << ": \"" << controls[i].name() << "\" lies over the toast panel";
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
