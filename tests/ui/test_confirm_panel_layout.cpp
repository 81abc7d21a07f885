// Every confirmation panel of the console, whatever its control names, has one layout: 311 x 144,
// the cancel button on the left at (25, 85) and the continue button on the right at (190, 85),
// each 95 x 35.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/console_driver.h"

namespace frame_tests {
namespace {

// The names of a panel's group box and its two buttons.
struct PanelNames {
    const char* group;
    const char* cancel;
    const char* proceed;
};
constexpr PanelNames kPanels[] = {
    {"分组框_确认框", "超级按钮_取消操作", "超级按钮_继续操作"},
    {"分组框_确认框", "超级按钮_取消删除", "超级按钮_继续删除"},
    {"分组框_程序列表确认框", "超级按钮_程序列表取消删除", "超级按钮_程序列表继续删除"},
};

TEST(ConfirmPanelLayout, EveryPanelHasCancelOnTheLeftAndContinueOnTheRight) {
    testing_support::ConsoleDriver d;
    std::vector<std::string> checked;
    for (const std::string& name : d.forms().Names()) {
        const kit::Form* form = d.forms().Find(name);
        ASSERT_NE(form, nullptr);
        for (const PanelNames& panel : kPanels) {
            const kit::Control* group = form->FindControl(panel.group);
            const kit::Control* cancel = form->FindControl(panel.cancel);
            const kit::Control* proceed = form->FindControl(panel.proceed);
            if (!group || !cancel || !proceed) continue;
            SCOPED_TRACE(name);
            checked.push_back(name);
            EXPECT_EQ(group->width(), 311);
            EXPECT_EQ(group->height(), 144);
            EXPECT_EQ(cancel->parent(), panel.group);
            EXPECT_EQ(proceed->parent(), panel.group);
            EXPECT_EQ(cancel->rect(), (kit::Rect{25, 85, 95, 35}));
            EXPECT_EQ(proceed->rect(), (kit::Rect{190, 85, 95, 35}));
        }
    }
    // The pages that confirm their operations, of both consoles, with every naming of the panel.
    for (const char* page :
         {"UserListWindow.developer", "UserListWindow.agent", "CardKeyListWindow.developer",
          "SingleCodeListWindow.agent", "AgentListWindow.developer", "AgentReviewWindow.agent",
          "RechargeOrderListWindow.developer", "OnlineSessionListWindow.agent", "VariableListWindow",
          "SoftwareListWindow", "VersionListDialog", "AlgorithmListDialog"}) {
        EXPECT_NE(std::find(checked.begin(), checked.end(), page), checked.end()) << page;
    }
}

}  // namespace
}  // namespace frame_tests
