#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

/// A signed length of time, in ticks of 100 nanoseconds. It stops at 10,000 years either way, so no sum overflows.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    TimeSpan() = default;

    static TimeSpan fromTicks(std::int64_t ticks);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromMinutes(hours * 60); }
    static TimeSpan fromDays(double days) { return fromHours(days * 24); }
    /// The most negative span.
    static TimeSpan min() { return fromTicks(INT64_MIN); }

    std::int64_t ticks() const { return ticks_; }
    double totalSeconds() const { return static_cast<double>(ticks_) / ticksPerSecond; }
    double totalMinutes() const { return static_cast<double>(ticks_) / ticksPerMinute; }
    double totalHours() const { return static_cast<double>(ticks_) / ticksPerHour; }
    double totalDays() const { return static_cast<double>(ticks_) / ticksPerDay; }

    // The parts, as a clock shows them. Each has the sign of the whole.
    int days() const { return static_cast<int>(ticks_ / ticksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / ticksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / ticksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / ticksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return fromTicks(ticks_ + other.ticks_); }
    TimeSpan operator-(TimeSpan other) const { return fromTicks(ticks_ - other.ticks_); }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// A moment in the years 1 to 9999. Differences are the time that really passed, whatever the clocks were changed to;
/// days and texts are those of the Calendar's time zone. A default one is the minimum date, which stands for "never".
class DateTime {
public:
    DateTime() = default;

    static DateTime now();
    static DateTime today() { return now().date(); }

    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t toUnixMilliseconds() const;

    /// The stored form: the top bit set, and the UTC ticks since the year 1 in the low 62. The minimum date is 0.
    std::int64_t toBinary() const;
    /// Also reads plain ticks, as local time. None for a moment out of range.
    static std::optional<DateTime> fromBinary(std::int64_t binary);

    bool isSet() const { return utcTicks != 0; }
    /// The midnight that began this day.
    DateTime date() const;
    /// Whole days since 0001-01-01. Count calendar days with this: not every day has 24 hours.
    int dayNumber() const;
    /// "2031-03-09 17:05".
    std::string toText() const;

    DateTime operator+(TimeSpan span) const { return DateTime(utcTicks + span.ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(utcTicks - span.ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::fromTicks(utcTicks - other.utcTicks); }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t utcTicks);

    static DateTime fromLocalTicks(std::int64_t ticks);
    std::int64_t localTicks() const;

    std::int64_t utcTicks = 0;
};
