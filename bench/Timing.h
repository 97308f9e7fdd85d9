#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// By this thread's own clock: on a busy machine, the worst frame by the wall clock only measures the scheduler.
template <class Work>
double threadMillisecondsOf(const Work& work) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

inline double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The worst frame of a run that is repeated alike. Each frame counts at its quickest, because a frame that is slow by
/// itself is slow every time, while a busy machine strikes a different one in each run.
class WorstFrame {
public:
    /// Over this run and those before it.
    double including(const std::vector<double>& frames) {
        if (quickest.empty())
            quickest = frames;
        std::ranges::transform(quickest, frames, quickest.begin(), std::ranges::min);
        return std::ranges::max(quickest);
    }

private:
    std::vector<double> quickest;
};
