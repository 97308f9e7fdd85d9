#include "app/types/Types.h"
#include "bench/Studio.h"
#include "bench/Timing.h"
#include "engine/render/Camera.h"
#include "world/Persistence/MapsPersistenceManager.h"

#include <benchmark/benchmark.h>

namespace {

/// A layout of 28 x 28 cells with its props, and nothing else of the game, at 1280x720.
class Island : public Studio {
public:
    Island() {
        addAllTypes(content.types);
        stage.prefab("world/grids")->clone(stage.root(), true).require<MapsPersistenceManager>().setEnabled(false);
        paint(update());
    }

    void open() { stage.prefab("world/layouts/pinewood")->clone(stage.root(), true); }

    /// The camera circles over the land.
    const Pass& update() {
        const float angle = stage.time.now * 3;
        camera.node().setPosition({5 * std::sin(angle), 7 + 3 * std::cos(angle)});
        return Studio::update();
    }

private:
    Camera& camera = stage.root().addChild("Camera").add<Camera>();
};

/// From files not yet read to the first painted frame. The goal is 200 ms.
void openLayout(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        Island island;
        times.push_back(millisecondsOf([&] {
            island.open();
            island.paint(island.update());
        }));
    }
    state.counters["openMs"] = medianOf(times);
}
BENCHMARK(openLayout)->Iterations(7)->Unit(benchmark::kMillisecond);

/// The goals are 1 ms to update and batch, and 16 ms with the painting.
void panOverLayout(benchmark::State& state) {
    Island island;
    island.open();
    std::vector<double> updates, paints;
    for (auto _ : state) {
        const Pass* pass = nullptr;
        updates.push_back(millisecondsOf([&] { pass = &island.update(); }));
        paints.push_back(millisecondsOf([&] { island.paint(*pass); }));
    }
    state.counters["updateMs"] = medianOf(updates);
    state.counters["paintMs"] = medianOf(paints);
}
BENCHMARK(panOverLayout)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
