/*
 * Table tests for the date parser, which reads the service's date-time text into core::DateTime or
 * refuses it, and for the check that accepts only http or https addresses that have a host.
 */
#include <gtest/gtest.h>

#include "core/date_time.h"

namespace {

TEST(ReadDateTime, ReadsTheServicesDateTimesAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool read;
        core::DateTime value;
    };
    // Slashes, unpadded fields, surrounding blanks and a missing time or missing seconds are all
    // read, with the missing parts as zero. Month 13, hour 25, trailing text and an overflowing
    // year are refused.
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

#include "core/url_parts.h"

namespace {

TEST(IsWebAddress, OnlyHttpAndHttpsAddressesWithAHostAndNoBlanks) {
    struct Case {
        const char* text;
        bool web;
    };
    // The scheme matches in any case. A bare scheme, a blank in the path, other schemes and
    // relative text are not web addresses.
    const Case cases[] = {
        {"http://pay.example/order?id=1", true},
        {"HTTPS://pay.example/", true},
        {"https://a.b", true},
        {"http://", false},
        {"ftp://pay.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://pay.example/a b", false},
        {"-101", false},
        {"", false},
        {"/relative/path", false},
    };
    for (const Case& c : cases) EXPECT_EQ(core::IsWebAddress(c.text), c.web) << c.text;
}

}  // namespace
