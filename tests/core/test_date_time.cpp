#include <gtest/gtest.h>

#include "core/date_time.h"

namespace {

TEST(ReadDateTime, ReadsTheServicesDateTimesAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool read;
        core::DateTime value;
    };
    const Case cases[] = {
        {"2024-05-01 12:30:45", true, {2024, 5, 1, 12, 30, 45}},
        {" 2024/5/1 8:05 ", true, {2024, 5, 1, 8, 5, 0}},
        {"2024-05-01", true, {2024, 5, 1, 0, 0, 0}},
        {"", false, {}},
        {"已过期", false, {}},
        {"2024-13-01 00:00:00", false, {}},
        {"2024-05-01 25:00:00", false, {}},
        {"2024-05-01 12:00:00x", false, {}},
        {"99999999999999999999-01-01", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = core::ReadDateTime(c.text);
        ASSERT_EQ(read.has_value(), c.read);
        if (read) EXPECT_EQ(*read, c.value);
    }
}

}  // namespace
