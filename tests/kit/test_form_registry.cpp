// Forms registered later: a deferred registrar runs once, on the first name no form has or when
// every name is asked for, and leaves the forms registered before it alone.
#include <gtest/gtest.h>

#include "kit/form.h"

namespace {

TEST(FormRegistry, ADeferredRegistrarRunsOnceOnTheFirstUnknownName) {
    kit::FormRegistry forms;
    forms.Add(kit::Form("First", "第一", 100, 100));
    int runs = 0;
    forms.Defer([&runs](kit::FormRegistry& later) {
        ++runs;
        later.Add(kit::Form("Later", "以后", 100, 100));
        EXPECT_EQ(later.Find("Missing"), nullptr) << "a lookup inside the registrar does not run it again";
    });

    ASSERT_NE(forms.Find("First"), nullptr);
    EXPECT_EQ(runs, 0) << "a known name runs nothing";
    ASSERT_NE(forms.Find("Later"), nullptr);
    EXPECT_EQ(forms.Find("Later")->title(), "以后");
    EXPECT_EQ(forms.Find("Missing"), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(FormRegistry, AskingForEveryNameRunsTheDeferredRegistrars) {
    kit::FormRegistry forms;
    forms.Defer([](kit::FormRegistry& later) { later.Add(kit::Form("Later", "以后", 100, 100)); });
    EXPECT_EQ(forms.Names(), std::vector<std::string>{"Later"});
}

}  // namespace
