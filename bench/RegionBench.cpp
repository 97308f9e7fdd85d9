#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Camera/MainCamera.h"
#include "world/Maps/Maps.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// The real game at 1280x720, on its world map at night, when every lamp is lit.
class Traveller : public RunningGame {
public:
    Traveller() {
        SecurePrefs::writeStored("time", "20");
        wait(3);
        MenuManager::instance->goWorldMenu();
        wait(2);
        paint(update());
    }
};

/// From nothing parsed or drawn to the first painted frame, without the transition. The goal is 200 ms.
void openRegion(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        Traveller traveller;
        const double milliseconds = millisecondsOf([&] {
            Maps::showMap(name);
            MenuManager::instance->worldMenu->hide();
            MenuManager::instance->mapMenu->show();
            traveller.update();
            traveller.paint(traveller.update());
        });
        state.SetIterationTime(milliseconds / 1000);
        record(state,
               {.measure = fmt::format("{} opened", name), .unit = "ms", .median = milliseconds, .goal = Goal{200}});
    }
}

/// Circling, zoomed all the way out. The goals are 1 ms to update and batch, and 16 ms for the whole frame.
void panOverRegion(benchmark::State& state, const char* name) {
    Traveller traveller;
    MenuManager::instance->goMapMenu(name);
    traveller.wait(10);
    MainCamera::scroll({0, -10});
    std::vector<double> updating, whole;
    for (auto _ : state) {
        const float angle = updating.size() * 2 * radiansPerDegree;
        MainCamera::drag(10.f * Vec2(std::cos(angle), std::sin(angle)));
        const Pass* pass = nullptr;
        updating.push_back(millisecondsOf([&] { pass = &traveller.update(); }));
        whole.push_back(updating.back() + millisecondsOf([&] { traveller.paint(*pass); }));
        state.counters["quads"] = pass->vertices.size() / 4;
    }
    record(state, {.measure = fmt::format("{} circled, update and batching", name),
                   .unit = "ms",
                   .median = medianOf(updating),
                   .goal = Goal{1}});
    record(state, {.measure = fmt::format("{} circled, whole frame", name),
                   .unit = "ms",
                   .median = medianOf(whole),
                   .goal = Goal{16}});
}

// Pinewood has the most trees, and AshIsland the most lamps.
BENCHMARK_CAPTURE(openRegion, Pinewood, "Pinewood")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK_CAPTURE(panOverRegion, Pinewood, "Pinewood")->Unit(benchmark::kMillisecond)->Iterations(360);
BENCHMARK_CAPTURE(panOverRegion, AshIsland, "AshIsland")->Unit(benchmark::kMillisecond)->Iterations(360);

}  // namespace
