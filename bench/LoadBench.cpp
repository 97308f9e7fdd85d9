#include "app/Application.h"
#include "bench/Figures.h"
#include "core/Persistence/SecurePrefs.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/Loading/LoadingManager.h"

#include <benchmark/benchmark.h>

namespace {

/// From the start of loading "Game", with nothing yet parsed or drawn, to the first painted frame without the loading
/// overlay. The aim is under a second.
void loadGameScene(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        Options options;
        options.dataDir = folder.path;
        options.headless = true;
        options.settings = {{"quickStart", "true"}};
        Application application(options);
        SecurePrefs::writeStored("Tutorial", "1");
        GameRun& game = application.game();
        // The graphics driver has started by the time that a player's game gets here.
        game.renderer.snapshot();

        const auto start = std::chrono::steady_clock::now();
        while (!LoadingManager::instance || LoadingManager::instance->view->isActive())
            application.frame();
        game.renderer.snapshot();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        record(state, {.measure = "The scene Game loaded", .unit = "s", .median = took.count(), .goal = Goal{1}});
    }
}
BENCHMARK(loadGameScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);

}  // namespace
