#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "ui/Navigation/MenuManager.h"

#include <benchmark/benchmark.h>

namespace {

/// A tap that opens the world map after a long while away from it, and the second that follows, at the pace of a real
/// game: the worst frame, whose goal is one frame.
void worldMapAfterALongAbsence(benchmark::State& state) {
    RunningGame game;
    game.wait(3);
    std::vector<double> worst;
    for (auto _ : state) {
        MenuManager::instance->goMainMenu();
        for (int frame = 0; frame < 60; ++frame)
            game.paintAtSixtyFramesASecond();
        game.releaseUnused();
        double frames = game.paintAtSixtyFramesASecond([] { MenuManager::instance->goWorldMenu(); });
        for (int frame = 1; frame < 60; ++frame)
            frames = std::max(frames, game.paintAtSixtyFramesASecond());
        worst.push_back(frames);
    }
    record(state, {.measure = "The world map opened after a long absence, the worst frame",
                   .unit = "ms",
                   .median = medianOf(worst),
                   .goal = Goal{16.7}});
}
BENCHMARK(worldMapAfterALongAbsence)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
