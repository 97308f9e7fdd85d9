#pragma once

#include <chrono>

/// Holds the game to 60 frames a second whatever the display does, because some battle rules count frames.
class FramePacer {
public:
    static constexpr float frameSeconds = 1.f / 60;

    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float waitForFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};
