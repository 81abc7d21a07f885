// Every registered window of both consoles, against every kind of bad reply the service could give:
// nothing crashes, no fault is recorded, nothing holds the program past a request's time-out, and no
// request carries bytes of a bad reply afterwards. A form registered later is swept as it comes.
//
// Each kind is one test. A kind with several variants (the JSON shapes, the page parts, the 107
// bare codes) opens every window under each variant (under eight of the codes, a different eight
// for each window) and hands the variants out in turn, one per gesture, continuing from window to
// window; each test checks that every variant of its kind was handed out.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "form_sweep.h"

namespace sweep {
void PrintTo(const BadReplyKind& kind, std::ostream* out) {
    *out << kind.name;
}
}  // namespace sweep

namespace {

class EveryWindow : public testing::TestWithParam<sweep::BadReplyKind> {};

TEST_P(EveryWindow, OutlastsEveryPageAnsweringBadly) {
    testing_support::ConsoleDriver driver;
    sweep::FormSweep sweep(driver);
    ASSERT_TRUE(sweep.loggedIn());
    const std::vector<std::string> forms = driver.forms().Names();
    ASSERT_GT(forms.size(), 100u) << "every area registers its forms";

    for (const std::string& form : forms) sweep.Run(form, GetParam());

    EXPECT_GE(sweep.repliesHandedOut(GetParam()), static_cast<std::size_t>(GetParam().turns))
        << "every variant of the kind was handed out";
    EXPECT_GT(sweep.gestures(), 10 * static_cast<int>(forms.size())) << "the windows were operated";
    RecordProperty("gestures", sweep.gestures());
}

INSTANTIATE_TEST_SUITE_P(BadReplies, EveryWindow, testing::ValuesIn(sweep::AllBadReplyKinds()),
                         [](const testing::TestParamInfo<sweep::BadReplyKind>& info) {
                             std::string name;
                             for (char c : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
