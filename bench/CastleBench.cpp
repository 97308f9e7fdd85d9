#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "core/Items/ItemsAttrs.h"
#include "engine/render/Camera.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Editor/Manager.h"
#include "world/TileSystem/EditableLayers.h"
#include "world/TileSystem/TileMapLayer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int furnitureSlot = 2;

/// Fills the layer but for one cell, at the far end of line 0, and gives the piece at that line's near end.
TileObject& furnish(TileMapLayer& layer) {
    const std::array names{"Armchair", "Bookcase", "TeaTable", "SuitOfArmour", "CiderKeg"};
    const TileMap& grid = layer.tileMap();
    std::vector<TileObject*> placed;
    for (int cell = 0; cell < grid.lines * grid.cols; ++cell) {
        const auto* tile = ItemsAttrs::get(names[cell % names.size()])->o->get<TileObject>();
        if (TileObject* piece = layer.placeNew(tile, cell / grid.cols, cell % grid.cols))
            placed.push_back(piece);
    }
    TileObject* last = *std::find_if(placed.rbegin(), placed.rend(), [](TileObject* piece) { return piece->i == 0; });
    layer.removeObject(last);
    last->node().destroyNow();
    return *placed.front();
}

/// A finger sweeps a piece to and fro across the largest room, which is full, so the draw order is solved in every
/// frame. The goal is 2 ms to update and batch, in the worst frame.
void dragAcrossFullFloor(benchmark::State& state) {
    RunningGame game;
    SecurePrefs::writeStored("castle7.a=", "1");
    game.wait(3);
    MenuManager::instance->goMyBoatMenu();
    game.wait(2);
    auto& layer = EditableLayers::get()[furnitureSlot]->node().require<TileMapLayer>();
    TileObject& piece = furnish(layer);
    game.wait(1);
    game.paint(game.update());

    PointerEvent finger;
    finger.pressPosition = Camera::main()->worldToScreen(piece.getOriginPos() + Vec2(0, 0.35f));
    Manager::get()->onBeginDrag(finger);
    if (!Manager::get()->getSelect())
        return state.SkipWithError("the finger missed");
    // This frame also loads the art of the selection menu, which is shown for the first time.
    const double pickUp = threadMillisecondsOf([&] { game.update(); });
    std::vector<double> updating;
    for (auto _ : state) {
        const float columns = 6 * (1 - std::cos(updating.size() * 4 * radiansPerDegree));
        finger.position = finger.pressPosition + Camera::main()->toScreen().vector(TileSize::width() * columns);
        updating.push_back(threadMillisecondsOf([&] {
            Manager::get()->onDrag(finger);
            game.update();
        }));
    }
    state.counters["objects"] = layer.getObjects().size();
    static WorstFrame worst;
    record(
        state,
        {.measure = "Castle editor, the frame that picks a piece up", .unit = "ms", .median = pickUp, .goal = Goal{2}});
    record(state, {.measure = "Castle editor, dragging across 250 pieces, the worst frame",
                   .unit = "ms",
                   .median = worst.including(updating),
                   .goal = Goal{2}});
}
BENCHMARK(dragAcrossFullFloor)->Unit(benchmark::kMillisecond)->Iterations(360)->Repetitions(5);

}  // namespace
