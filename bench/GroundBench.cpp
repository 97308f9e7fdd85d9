#include "app/types/Types.h"
#include "bench/Figures.h"
#include "bench/Studio.h"
#include "bench/Timing.h"
#include "engine/render/Camera.h"
#include "world/Persistence/MapsPersistenceManager.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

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
    record(state, {.measure = "A bare layout opened", .unit = "ms", .median = medianOf(times), .goal = Goal{200}});
}
BENCHMARK(openLayout)->Iterations(7)->Unit(benchmark::kMillisecond);

/// The goals are 1 ms to update and batch, and 16 ms with the painting.
void panOverLayout(benchmark::State& state) {
    Island island;
    island.open();
    std::vector<double> updates, wholes;
    for (auto _ : state) {
        const Pass* pass = nullptr;
        updates.push_back(millisecondsOf([&] { pass = &island.update(); }));
        wholes.push_back(updates.back() + millisecondsOf([&] { island.paint(*pass); }));
    }
    record(state, {.measure = "A bare layout circled, update and batching",
                   .unit = "ms",
                   .median = medianOf(updates),
                   .goal = Goal{1}});
    record(
        state,
        {.measure = "A bare layout circled, whole frame", .unit = "ms", .median = medianOf(wholes), .goal = Goal{16}});
}
BENCHMARK(panOverLayout)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
