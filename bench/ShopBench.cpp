#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "ui/Navigation/MenuManager.h"

#include <benchmark/benchmark.h>

namespace {

/// The wheel rolls the furniture, the longest tab, to its end and back, starting with none of the lower pictures
/// loaded. The goal is 2 ms of update and batching in the worst frame.
void scrollLongestShopTab(benchmark::State& state) {
    constexpr int framesEachWay = 120;
    constexpr float notchesPerFrame = 0.2f;
    RunningGame game;
    // Frames that are batched, as a running game's are, so that what the start keeps ready is on the card.
    for (int frame = 0; frame < 3 * 60; ++frame)
        game.update();
    MenuManager::instance->goDirect("2,1,1");
    game.wait(2);
    game.paint(game.update());

    const Node& cards = *stage().root().find("Ui/Menus/Shop/Pages/Living/Content");
    const float top = cards.worldPosition().y;
    float travelled = 0;
    std::vector<double> updating;
    for (auto _ : state) {
        const bool down = updating.size() / framesEachWay % 2 == 0;
        Input::current().wheel({640, 300}, {0, down ? -notchesPerFrame : notchesPerFrame});
        const Pass* pass = nullptr;
        updating.push_back(threadMillisecondsOf([&] { pass = &game.update(); }));
        game.paint(*pass);
        travelled = std::max(travelled, cards.worldPosition().y - top);
    }
    if (travelled == 0)
        state.SkipWithError("the list did not move");
    state.counters["travelled"] = travelled;
    static WorstFrame worst;
    record(state, {.measure = "Shop, scrolling the furniture, the worst frame",
                   .unit = "ms",
                   .median = worst.including(updating),
                   .goal = Goal{2}});
}
BENCHMARK(scrollLongestShopTab)->Unit(benchmark::kMillisecond)->Iterations(240)->Repetitions(5);

}  // namespace
