#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::waitForFrame() {
    using Seconds = std::chrono::duration<float>;
    // A stall, such as a scene being built, must not fling everything forward.
    constexpr float longestFrame = 0.25f;

    // Late frames are not made up for by a burst of early ones.
    due = std::max(due + std::chrono::round<Clock::duration>(Seconds(frameSeconds)), Clock::now());
    std::this_thread::sleep_until(due);
    const auto now = Clock::now();
    return std::min(Seconds(now - std::exchange(last, now)).count(), longestFrame);
}
