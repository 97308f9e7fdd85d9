/*
 * Times the engine on a crowd of moving sprites. Both benchmarks build a Crowd, which updates and
 * paints once before the timing starts, then time each iteration and record a median or a ratio of
 * medians. One times the update, with or without a change to the active tree; the other sets a
 * whole frame against painting a kept pass.
 */
#include "bench/Figures.h"
#include "bench/Studio.h"
#include "bench/Timing.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

/// Moves its node every frame, so that no placement stays cached.
class Drift : public Component {
    // Steps 0.01 one way on odd frames and back on even ones, so a sprite moves in each frame yet
    // stays about where it was placed.
    void onFrame() override {
        node().setPosition(node().position() + Vec2(stage().time.frameCount % 2 ? 0.01f : -0.01f, 0));
    }
};

/// 2,000 moving sprites, all in view at 1280x720, beside 20,000 on hidden screens.
class Crowd : public Studio {
public:
    Crowd() {
        const Rect view = stage.root().addChild("Camera").add<Camera>().view();
        addSprites(stage.root().addChild("Shown"), 2000, view);
        for (int hidden = 0; hidden < 100; ++hidden)
            addSprites(stage.root().addChild("Hidden", false), 200, view);
        paint(update());
    }

    /// Has the active tree gathered again, as whenever anything is shown or hidden.
    void toggleOneNode() {
        // The child stays hidden until the next call, so the crowd alternates between 1,999 and
        // 2,000 shown sprites.
        Node& node = stage.root().find("Shown")->child(0);
        node.setActive(!node.isActive());
    }

private:
    void addSprites(Node& parent, int count, const Rect& area) {
        constexpr int kinds = 40;
        const auto names = content.index.names(ResourceKind::Sprite, "monsters/");
        for (int index = 0; index < count; ++index) {
            Node& node = parent.addChild("Sprite");
            node.setPosition(area.min + area.size() * Vec2{stage.random.value(), stage.random.value()});
            node.setScale(0.16f);
            node.add<Drift>();
            auto& sprite = node.add<SpriteRenderer>();
            // Deals the kinds out in turn: 2,000 sprites use each of the 40 kinds 50 times. At
            // least 40 names must be there.
            sprite.sprite = SpriteRef::find(names.at(index % kinds));
            sprite.sortingOrder = stage.random.below(count);
        }
    }
};

/// The goal is 0.5 ms.
void updateAndBatch(benchmark::State& state, bool treeChanges) {
    Crowd crowd;
    std::vector<double> updating;
    for (auto _ : state) {
        updating.push_back(millisecondsOf([&] {
            if (treeChanges)
                crowd.toggleOneNode();
            crowd.update();
        }));
    }
    record(state, {.measure = treeChanges ? "2,000 moving sprites with a node shown or hidden, update and batching"
                                          : "2,000 moving sprites, update and batching",
                   .unit = "ms",
                   .median = medianOf(updating),
                   .goal = Goal{0.5}});
    const Pass& pass = crowd.update();
    state.counters["quads"] = pass.vertices.size() / 4;
    state.counters["drawCalls"] = pass.batches.size();
}
// No iteration count is fixed, so the library may call the function several times to find one;
// each call builds a new Crowd and adds a median to the same row.
BENCHMARK_CAPTURE(updateAndBatch, steadyTree, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(updateAndBatch, changingTree, true)->Unit(benchmark::kMillisecond);

/// The goal is a ratio of 1.25. The two take turns, so that a busy machine slows both alike.
void wholeFrameBesideBareDraw(benchmark::State& state) {
    Crowd crowd;
    // Held by value, so that the updates in the loop do not replace it.
    const Pass readyMade = crowd.update();
    std::vector<double> whole, bare;
    for (auto _ : state) {
        whole.push_back(millisecondsOf([&] { crowd.paint(crowd.update()); }));
        bare.push_back(millisecondsOf([&] { crowd.paint(readyMade); }));
    }
    // Divides one median by the other: a bare draw of 8 ms allows 10 ms for the whole frame.
    record(state, {.measure = "2,000 moving sprites, whole frame beside a bare draw",
                   .unit = "x",
                   .median = medianOf(whole) / medianOf(bare),
                   .goal = Goal{1.25}});
}
BENCHMARK(wholeFrameBesideBareDraw)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
