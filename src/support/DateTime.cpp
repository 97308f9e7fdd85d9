/*
 * Keeps moments as UTC ticks counted from the start of year 1, and derives local days, text and
 * stored forms from them. Local conversions ask the current Calendar for the offset each time, so
 * one must exist, and the same moment can fall on another day once the zone changes. Out-of-range
 * input is clamped rather than refused, except in fromBinary.
 */
#include "support/DateTime.h"

#include "support/Calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

constexpr int daysBefore1970 = 719'162;
constexpr int daysBefore10000 = 3'652'059;
constexpr std::int64_t unixEpoch = daysBefore1970 * TimeSpan::ticksPerDay;
constexpr std::int64_t maxTicks = daysBefore10000 * TimeSpan::ticksPerDay - 1;
constexpr std::int64_t ticksPerMillisecond = TimeSpan::ticksPerSecond / 1000;

// The top bit marks stored ticks as UTC-based; tickBits masks off the top two bits.
constexpr std::int64_t localFlag = INT64_MIN;
constexpr std::int64_t tickBits = (std::int64_t{1} << 62) - 1;

std::int64_t zoneTicksAt(std::int64_t utcTicks) {
    // Floor, not truncation, so that moments before 1970 also round down to their second.
    const std::chrono::sys_seconds moment(std::chrono::floor<std::chrono::seconds>(Ticks(utcTicks - unixEpoch)));
    return Ticks(Calendar::current().zoneOffsetAt(moment)).count();
}

}  // namespace

TimeSpan TimeSpan::fromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.ticks_ = std::clamp(ticks, -maxTicks, maxTicks);
    return span;
}

TimeSpan TimeSpan::fromSeconds(double seconds) {
    constexpr auto limit = static_cast<double>(maxTicks);
    // NaN has to be caught apart, as clamp would let it through. Clamping comes before llround,
    // which has no defined result for a number too large for it.
    return std::isnan(seconds) ? TimeSpan()
                               : fromTicks(std::llround(std::clamp(seconds * ticksPerSecond, -limit, limit)));
}

DateTime::DateTime(std::int64_t utcTicks) : utcTicks(std::clamp<std::int64_t>(utcTicks, 0, maxTicks)) {}

DateTime DateTime::now() {
    return DateTime(unixEpoch + std::chrono::floor<Ticks>(Calendar::current().now().time_since_epoch()).count());
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t limit = maxTicks / ticksPerMillisecond;
    // Clamped before the multiplication, which could otherwise overflow.
    return DateTime(unixEpoch + std::clamp(milliseconds, -limit, limit) * ticksPerMillisecond);
}

std::int64_t DateTime::toUnixMilliseconds() const {
    return (utcTicks - unixEpoch) / ticksPerMillisecond;
}

std::int64_t DateTime::toBinary() const {
    return isSet() ? utcTicks | localFlag : 0;
}

std::optional<DateTime> DateTime::fromBinary(std::int64_t binary) {
    const std::int64_t ticks = binary & tickBits;
    if (ticks > maxTicks)
        return std::nullopt;
    // With both top bits clear, the number holds local ticks and needs the zone taken off;
    // otherwise it is UTC already. A stored 0 takes the local path and comes back as an unset
    // time.
    return ticks == binary ? fromLocalTicks(ticks) : DateTime(ticks);
}

DateTime DateTime::date() const {
    // Goes back through the local conversion, so midnight gets its own offset even if the zone
    // changes later that day.
    return fromLocalTicks(dayNumber() * TimeSpan::ticksPerDay);
}

int DateTime::dayNumber() const {
    // Local 1 January 1970 gives 719162.
    return static_cast<int>(localTicks() / TimeSpan::ticksPerDay);
}

std::string DateTime::toText() const {
    const TimeSpan local = TimeSpan::fromTicks(localTicks());
    const std::chrono::year_month_day day(std::chrono::sys_days(std::chrono::days(local.days() - daysBefore1970)));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       local.hours(), local.minutes());
}

DateTime DateTime::fromLocalTicks(std::int64_t ticks) {
    if (ticks == 0)
        return {};
    // The offset depends on the moment that is being looked for, so a first guess picks the offset.
    const std::int64_t guess = ticks - zoneTicksAt(ticks);
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. Local 01:30, taken as UTC, falls after
    // the change, so the guess is 23:30 the day before; the offset there is 1 hour, which gives
    // 00:30 UTC.
    return DateTime(ticks - zoneTicksAt(guess));
}

std::int64_t DateTime::localTicks() const {
    // The clamp keeps the offset from pushing a moment near either end out of the range of years.
    return isSet() ? std::clamp<std::int64_t>(utcTicks + zoneTicksAt(utcTicks), 0, maxTicks) : 0;
}
