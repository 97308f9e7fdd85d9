/*
 * Gathers the figures that benchmarks hand to record and prints them as one Markdown table once
 * the last has finished. The rows live in a single list, which record fills during the runs and
 * printTable reads at the end, reducing repetitions to the median of their medians. Progress and
 * failures go to standard error, apart from the table on standard output.
 */
#include "bench/Figures.h"

#include "bench/Timing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

/// Each measure's runs, in the order in which the measures first came.
struct Row {
    // The first run's figure gives the name, unit and goals; its own median is not read for the
    // table.
    Figure figure;
    std::vector<double> medians, tails;
};

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

std::string loadAverages() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    return fmt::format("{:.1f}, {:.1f} and {:.1f}", one, five, fifteen);
}

// Shows fewer decimals as values grow: 0.5 becomes 0.50, 16.66 becomes 16.7 and 300 stays 300. A
// negative value gets two decimals.
std::string shown(double value, const std::string& unit) {
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return fmt::format("{:.{}f} {}", value, decimals, unit);
}

std::string goalText(const Goal& goal, const std::string& unit) {
    return (goal.isFloor ? "at least " : "") + shown(goal.limit, unit);
}

void printTable(std::ostream& out) {
    out << "| Measure | Median | 99.9th percentile | Goal | Met |\n|---|---|---|---|---|\n";
    for (const Row& row : rows()) {
        const Figure& figure = row.figure;
        const double median = medianOf(row.medians);
        bool met = figure.goal && figure.goal->isMet(median);
        std::string tail = "", goal = figure.goal ? goalText(*figure.goal, figure.unit) : "none set";
        if (!row.tails.empty()) {
            const double value = medianOf(row.tails);
            tail = shown(value, figure.unit);
            if (figure.tailGoal) {
                goal += ", " + goalText(*figure.tailGoal, figure.unit) + " at the 99.9th";
                // Both goals must hold for a yes, so a good median cannot hide a slow tail.
                met &= figure.tailGoal->isMet(value);
            }
        }
        out << fmt::format("| {} | {} | {} | {} | {} |\n", figure.measure, shown(median, figure.unit), tail, goal,
                           !figure.goal ? ""
                           : met        ? "yes"
                                        : "**no**");
    }
}

/// Tells which benchmark is running, and what failed, while the figures wait for the table.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        std::cerr << "Load averages at the start: " << loadAverages() << ", on " << std::thread::hardware_concurrency()
                  << " processors\n";
        // False here would keep the library from running the benchmarks.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates over repetitions, such as the mean, pass in silence, since the table does
            // its own reduction.
            if (run.error_occurred)
                std::cerr << run.benchmark_name() << " failed: " << run.error_message << '\n';
            else if (run.run_type == Run::RT_Iteration)
                std::cerr << run.benchmark_name() << " done\n";
        }
    }

    void Finalize() override {
        printTable(std::cout);
        std::cout << "\nLoad averages at the end: " << loadAverages() << ", on " << std::thread::hardware_concurrency()
                  << " processors\n";
    }
};

}  // namespace

void record(benchmark::State& state, const Figure& figure) {
    state.counters[figure.measure] = figure.median;
    auto row = std::ranges::find(rows(), figure.measure, [](const Row& row) { return row.figure.measure; });
    // Inserting may move the rows, so the iterator is taken anew from insert.
    if (row == rows().end())
        row = rows().insert(row, {figure, {}, {}});
    row->medians.push_back(figure.median);
    if (figure.tail)
        row->tails.push_back(*figure.tail);
}

// Works by nearest rank: with a share of 0.5 and five values, 2.5 rounds up to the third smallest.
// The clamp lifts a share of 0 to the first value. It needs at least one value, and sorts a copy,
// so the caller's order stays.
double percentileOf(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto rank = std::size_t(std::ceil(share * values.size()));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
