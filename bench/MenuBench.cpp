#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "ui/Navigation/MenuManager.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// A tap that opens a screen after a long while away from it, and the second that follows, at the pace of a real game:
/// the worst frame, whose goal is one frame. The game is first a minute on the screen where the tap is made.
double worstFrameOpening(RunningGame& game, const std::function<void()>& from, const std::function<void()>& go) {
    from();
    for (int frame = 0; frame < 60; ++frame)
        game.paintAtSixtyFramesASecond();
    game.stayAMinute();
    for (int frame = 0; frame < 60; ++frame)
        game.paintAtSixtyFramesASecond();
    double worst = game.paintAtSixtyFramesASecond(go);
    for (int frame = 1; frame < 60; ++frame)
        worst = std::max(worst, game.paintAtSixtyFramesASecond());
    return worst;
}

/// The same, from the main menu.
double worstFrameOpening(RunningGame& game, void (MenuManager::*go)()) {
    return worstFrameOpening(
        game, [] { MenuManager::instance->goMainMenu(); }, [go] { (*MenuManager::instance.*go)(); });
}

void worldMapAfterALongAbsence(benchmark::State& state) {
    // Each opening follows a minute on the main menu: from the fourth on, the advert that the clouds bring as they open
    // over the map would fall due, and cover it for the rest of the run.
    RunningGame game({{"secondsBetweenAds", "1000000"}});
    game.wait(3);
    std::vector<double> worst;
    for (auto _ : state)
        worst.push_back(worstFrameOpening(game, &MenuManager::goWorldMenu));
    record(state, {.measure = "The world map opened after a long absence, the worst frame",
                   .unit = "ms",
                   .median = medianOf(worst),
                   .goal = Goal{16.7}});
}
BENCHMARK(worldMapAfterALongAbsence)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The menus that show the picture behind the menus, and the castle, in turn. Each is first opened once, since a menu
/// makes its lists as it first shows.
void menusAfterALongAbsence(benchmark::State& state) {
    RunningGame game;
    game.wait(3);
    const auto menus = {&MenuManager::goShopMenu, &MenuManager::goOptionsMenu, &MenuManager::goFishsMenu,
                        &MenuManager::goMyBoatMenu};
    for (const auto go : menus)
        worstFrameOpening(game, go);
    std::vector<double> worst;
    for (auto _ : state)
        for (const auto go : menus)
            worst.push_back(worstFrameOpening(game, go));
    record(state, {.measure = "A menu opened after a long absence, the worst frame",
                   .unit = "ms",
                   .median = medianOf(worst),
                   .goal = Goal{16.7}});
}
BENCHMARK(menusAfterALongAbsence)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Back on the main menu, which shows the home island, after a region's map has let its art go.
void mainMenuAfterALongAbsence(benchmark::State& state) {
    RunningGame game;
    game.wait(3);
    std::vector<double> worst;
    for (auto _ : state)
        worst.push_back(worstFrameOpening(
            game, [] { MenuManager::instance->goMapMenu("Pinewood"); }, [] { MenuManager::instance->goMainMenu(); }));
    record(state, {.measure = "The main menu back from a region, the worst frame",
                   .unit = "ms",
                   .median = medianOf(worst),
                   .goal = Goal{16.7}});
}
BENCHMARK(mainMenuAfterALongAbsence)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
