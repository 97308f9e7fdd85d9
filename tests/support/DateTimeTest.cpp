/*
 * Checks the stored form of a time, the turn of the day and the limits of spans, under a clock
 * fixed by Calendar. Its zone lies three hours west, so a mix-up of local time and UTC changes the
 * results.
 */
#include "support/DateTime.h"

#include "support/Calendar.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct DateTimeTest : testing::Test {
    /// 21:00 on New Year's Eve, three hours west of Greenwich.
    Calendar calendar{sys_days(2000y / 1 / 1), -3h};
};

}  // namespace

TEST_F(DateTimeTest, HasAFixedStoredForm) {
    // 730,119 days of 864,000,000,000 ticks are 0x08C1220247E44000.
    const auto stored = static_cast<std::int64_t>(0x88C1220247E44000);
    EXPECT_EQ(DateTime::now().toBinary(), stored);
    EXPECT_EQ(DateTime::fromBinary(stored), DateTime::now());
    // Without the top bit the ticks are read as local clock time, so this shows midnight and not
    // 21:00.
    EXPECT_EQ(DateTime::fromBinary(0x08C1220247E44000)->toText(), "2000-01-01 00:00");
    EXPECT_EQ(DateTime().toBinary(), 0);
    EXPECT_EQ(DateTime::fromBinary(0), DateTime());
    // Bits that make no valid time are refused.
    EXPECT_EQ(DateTime::fromBinary(-1), std::nullopt);
    EXPECT_EQ(DateTime::now().toUnixMilliseconds(), 946'684'800'000);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(946'684'800'000), DateTime::now());
}

TEST_F(DateTimeTest, DaysTurnAtLocalMidnight) {
    EXPECT_EQ(DateTime::today().toText(), "1999-12-31 00:00");
    EXPECT_EQ((DateTime::now() - DateTime::today()).totalHours(), 21);
    // The day number follows the local date, still 31 December until three more hours pass.
    EXPECT_EQ(DateTime::now().dayNumber(), 730'118);
    calendar.advance(3h);
    EXPECT_EQ(DateTime::now().dayNumber(), 730'119);
}

TEST_F(DateTimeTest, SpansSplitIntoPartsAndNeverOverflow) {
    const TimeSpan span = TimeSpan::fromHours(26.5) + TimeSpan::fromSeconds(7);
    EXPECT_EQ(std::tuple(span.days(), span.hours(), span.minutes(), span.seconds()), std::tuple(1, 2, 30, 7));
    // Results beyond the range stop at its ends. The latest time, 23:59 in UTC, shows as 20:59
    // here; going below the earliest gives an unset time.
    EXPECT_EQ(TimeSpan::min() - TimeSpan::fromDays(1e300), TimeSpan::min());
    EXPECT_EQ((DateTime::now() + TimeSpan::fromDays(1e300)).toText(), "9999-12-31 20:59");
    EXPECT_FALSE((DateTime::now() + TimeSpan::min()).isSet());
}
