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
    /// Stands at `start` and moves only when advanced.
    explicit Calendar(Clock::time_point start) : simulatedStart(start) {}

    Clock::time_point now() const { return (simulatedStart ? *simulatedStart : Clock::now()) + offset; }

    /// Moves the clock, backward too.
    void advance(std::chrono::duration<double> span) { offset += std::chrono::round<Clock::duration>(span); }

private:
    std::optional<Clock::time_point> simulatedStart;
    Clock::duration offset{};
};
