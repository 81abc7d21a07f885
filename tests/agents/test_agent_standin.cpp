// The stand-in's reading and writing of money, on which every wallet page's answer rests.
#include <gtest/gtest.h>

#include "standin/agent_records.h"

namespace agents_tests {
namespace {

// PositiveCents accepts only ASCII digits above zero, optionally followed by a point and one or
// two digits; every other text gives -1, including signs, spaces, exponents and full-width digits.
// Leading zeros are allowed, and 999999999999 is accepted while 1000000000000 is refused.
TEST(AgentStandinMoney, OnlyPositiveSumsOfAtMostTwoDecimalsAreAmounts) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
    const Case cases[] = {
        {"100", 10000},
        {"100.00", 10000},
        {"12.5", 1250},
        {"0.01", 1},
        {"007", 700},
        {"0", -1},
        {"0.00", -1},
        {"-5.00", -1},
        {"+5", -1},
        {"5.", -1},
        {".5", -1},
        {"1.234", -1},
        {"1e3", -1},
        {"", -1},
        {" 5", -1},
        {"5 ", -1},
        {"１００", -1},
        {"999999999999", 99999999999900},
        {"1000000000000", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(standin::PositiveCents(c.text), c.cents) << c.text;
}

TEST(AgentStandinMoney, SumsAreWrittenWithTwoDecimals) {
    // MoneyText writes cents with two decimals and keeps the sign: -1999 gives -19.99.
    EXPECT_EQ(standin::MoneyText(0), "0.00");
    EXPECT_EQ(standin::MoneyText(5), "0.05");
    EXPECT_EQ(standin::MoneyText(1250), "12.50");
    EXPECT_EQ(standin::MoneyText(125000), "1250.00");
    EXPECT_EQ(standin::MoneyText(-1999), "-19.99");
}

}  // namespace
}  // namespace agents_tests
