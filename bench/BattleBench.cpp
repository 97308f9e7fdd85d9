#include "battle/Hunting/MonsterCatchManager.h"
#include "bench/Effects.h"
#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "core/Possessions/Weapons.h"
#include "engine/render/LiveList.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Maps/MonsterJump.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// Twice as long as the world behind a battle goes unmarked.
constexpr int battleFrames = 20 * 60;

/// The whole game at 1280x720, for a player past the tutorial, in an endless battle against a boss, with three effects
/// on each side.
class BossBattle {
public:
    BossBattle() {
        game.wait(2);
        // A first launch would put its notices over the battle.
        for (const char* layer : {"Ui/Screens", "Ui/PopUps"})
            stage().root().find(layer)->hide();
        Weapons::instance->select(0);
        huntWithEffects("Gnarlking");
        for (int frame = 0; frame < 240; ++frame)
            update();
    }

    const Pass& update() {
        holdTheBattle();
        return game.update();
    }

private:
    RunningGame game;
};

/// How many times the quads cover the screen, which is what a software renderer pays for.
double overdrawOf(const Pass& pass) {
    double area = 0;
    for (std::size_t first = 0; first < pass.vertices.size(); first += 4) {
        const Vec2 corner = pass.vertices[first].position;
        const Affine shape{pass.vertices[first + 1].position - corner, pass.vertices[first + 3].position - corner,
                           corner};
        if (const Rect seen = boundsOfShape(shape).clippedTo({Vec2(0), pass.pixelSize}); !seen.isEmpty())
            area += seen.width() * seen.height();
    }
    return area / (pass.pixelSize.x * pass.pixelSize.y);
}

/// The goal is 0.5 ms.
void bossBattleUpdateAndBatch(benchmark::State& state) {
    BossBattle battle;
    std::vector<double> updating;
    for (auto _ : state)
        updating.push_back(millisecondsOf([&] { battle.update(); }));
    record(state, {.measure = "Boss battle alone, update and batching",
                   .unit = "ms",
                   .median = medianOf(updating),
                   .goal = Goal{0.5}});
    const Pass& pass = battle.update();
    state.counters["quads"] = pass.vertices.size() / 4;
    state.counters["drawCalls"] = pass.batches.size();
    state.counters["overdraw"] = overdrawOf(pass);
    if (!MonsterCatchManager::isRunning())
        state.SkipWithError("the battle ended");
}
BENCHMARK(bossBattleUpdateAndBatch)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The goal is 16.7 ms with software rendering. Reading a pixel back waits until all is painted.
void bossBattleWholeFrame(benchmark::State& state) {
    BossBattle battle;
    Painter& painter = Window::current().painter();
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(millisecondsOf([&] {
            painter.paint(battle.update());
            painter.readScreen(1, 1);
        }));
    }
    record(state,
           {.measure = "Boss battle alone, whole frame", .unit = "ms", .median = medianOf(frames), .goal = Goal{16.7}});
}
BENCHMARK(bossBattleWholeFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A tap on a wild monster after a long while away from battles, in each region and a dungeon level in turn: the frame
/// of the tap, which sets the battle up and draws it, and the worst of the intro's first second. The goal is one frame.
void firstFrameAfterTheTap(benchmark::State& state) {
    LatePlayer game;
    const std::vector<const char*> areas{"Pinewood",    "OrcShore",    "MoralsMine",  "FrostLand",   "AshIsland",
                                         "CursedTower", "DragonShire", "Rootwarren1", "Glimmerdeep2"};
    std::vector<double> taps, intros;
    for (auto _ : state) {
        for (const char* area : areas) {
            MenuManager::instance->goWorldMenu();
            game.wait(1);
            game.releaseUnused();
            MenuManager::instance->goMapMenu(area);
            // A look at the map, at the pace of a real one: what is decoded aside takes its time.
            for (int frame = 0; frame < 120 || (frame < 600 && liveList<MonsterJump>().empty()); ++frame)
                game.paintAtSixtyFramesASecond();
            if (liveList<MonsterJump>().empty())
                return state.SkipWithError(fmt::format("no wild monster came out in {}", area).c_str());
            MonsterJump& monster = *liveList<MonsterJump>().front();
            taps.push_back(millisecondsOf([&] {
                monster.OnClick();
                RunningGame::paint(game.update());
            }));
            if (!MonsterCatchManager::isRunning())
                return state.SkipWithError(fmt::format("the tap in {} began no battle", area).c_str());
            double worst = 0;
            for (int frame = 0; frame < 60; ++frame)
                worst = std::max(worst, millisecondsOf([&] { RunningGame::paint(game.update()); }));
            intros.push_back(worst);
            MonsterCatchManager::endHunt(true);
            game.wait(3);
        }
    }
    record(state, {.measure = "A battle's first frame after the tap",
                   .unit = "ms",
                   .median = medianOf(taps),
                   .goal = Goal{16.7}});
    record(state, {.measure = "A battle's worst frame in its first second",
                   .unit = "ms",
                   .median = medianOf(intros),
                   .goal = Goal{16.7}});
}
BENCHMARK(firstFrameAfterTheTap)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A boss battle with six effects, long enough and beside enough other art that the card lets go of what it hides, and
/// the first second back on the map after it: the worst frame, each at its quickest over the runs. The goal is one
/// frame.
void firstSecondAfterABattle(benchmark::State& state) {
    LatePlayer game;
    WorstFrame worst;
    double worstSoFar = 0;
    for (auto _ : state) {
        MenuManager::instance->goMapMenu("Pinewood");
        for (int frame = 0; frame < 180; ++frame)
            game.paintAtSixtyFramesASecond();
        huntWithEffects("Gnarlking");
        for (int frame = 0; frame < battleFrames; ++frame) {
            holdTheBattle();
            game.paintAtSixtyFramesASecond();
        }

        MonsterCatchManager::endHunt(true);
        const Node& screen = *MonsterCatchManager::instance->screen;
        for (int frame = 0; frame < 600 && screen.isActiveInTree(); ++frame)
            game.paintAtSixtyFramesASecond();
        if (screen.isActiveInTree())
            return state.SkipWithError("the battle did not end");
        std::vector<double> frames(60);
        for (double& frame : frames)
            frame = game.paintAtSixtyFramesASecond();
        worstSoFar = worst.including(frames);
    }
    record(state, {.measure = "The first second back on the map after a long battle, the worst frame",
                   .unit = "ms",
                   .median = worstSoFar,
                   .goal = Goal{16.7}});
}
BENCHMARK(firstSecondAfterABattle)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
