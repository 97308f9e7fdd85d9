#pragma once

#include "support/Current.h"

#include <chrono>
#include <optional>

/// The date and time of the real world, as far as the game knows. Nothing else asks the system for them.
class Calendar : public Current<Calendar> {
public:
    using Clock = std::chrono::system_clock;

    /// Follows the system's clock.
    Calendar() = default;
    /// Stands at `start` and moves only when advanced. Its local time is always `zone` ahead of UTC.
    explicit Calendar(Clock::time_point start, std::chrono::seconds zone = {})
        : simulatedStart(start), simulatedZone(zone) {}

    Clock::time_point now() const { return (simulatedStart ? *simulatedStart : Clock::now()) + offset; }

    /// How far local time is ahead of UTC at that moment.
    std::chrono::seconds zoneOffsetAt(std::chrono::sys_seconds moment) const;

    /// Moves the clock, backward too.
    void advance(std::chrono::duration<double> span) { offset += std::chrono::round<Clock::duration>(span); }

private:
    std::optional<Clock::time_point> simulatedStart;
    std::chrono::seconds simulatedZone{};
    Clock::duration offset{};
};
