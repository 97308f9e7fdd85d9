#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

/// What a figure must stay under, or reach.
struct Goal {
    double limit;
    bool isFloor = false;

    static Goal atLeast(double limit) { return {limit, true}; }
    bool isMet(double value) const { return isFloor ? value >= limit : value <= limit; }
};

/// One measure, as a run of a benchmark found it. Repetitions of one measure come together as a single row.
struct Figure {
    std::string measure;
    std::string unit;
    double median;
    /// None where no goal has been set yet.
    std::optional<Goal> goal = std::nullopt;
    /// The 99.9th percentile, where the goal names one.
    std::optional<double> tail = std::nullopt;
    std::optional<Goal> tailGoal = std::nullopt;
};

/// Adds a row to the table that the bench prints at the end, and shows the figure beside the benchmark's own counters.
void record(benchmark::State& state, const Figure& figure);

/// The value below which that share of them lie.
double percentileOf(std::vector<double> values, double share);
