/*
 * Walks a late player through the game's screens and measures each of them. One function lists the
 * places as steps for going and leaving, and the benchmark plays that list on a single game, so
 * that a stop begins in the state the previous one left. At each stop the screen first settles,
 * then many updates are timed without painting, then a smaller number of whole frames is timed
 * next to a second painting of the same quads.
 */
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Records/BattleRecordsManager.h"
#include "bench/Effects.h"
#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "ui/Character/CharapterScreen.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PvP/PvPScreen.h"
#include "ui/Spells/SpellsScreen.h"

#include <fmt/format.h>

#include <functional>
#include <iostream>

namespace {

// Enough for the tail that everyScreen records: above the 99.9th percentile of 2000 frames lie
// about 2 of them.
constexpr int updatedFrames = 2000;
// Fewer than the updates, because each of these frames is painted twice and each painting waits
// for a pixel to be read back.
constexpr int paintedFrames = 120;

/// A place in the game, and how a player gets there from wherever the one before left them.
struct Stop {
    std::string name;
    std::function<void(LatePlayer&)> go;
    // Does nothing by default, for the stops that only navigate through the menus and open nothing
    // that the next stop would find in its way.
    std::function<void(LatePlayer&)> leave = [](LatePlayer&) {};
};

// The path must name a node of the current stage, because what find gives is used at once.
template <class Screen>
Screen& screenAt(const char* path) {
    return stage().root().find(path)->require<Screen>();
}

// Looked up at each call, because every repetition builds a new game and a kept reference would
// point into the last one.
MenuManager& menus() {
    return *MenuManager::instance;
}

// Needs a running game, because the tabs are read from its stage. The order matters too: the
// inventory stop goes to the main menu, and the spells, hero and PvP stops after it open their
// screens without moving the menus themselves.
std::vector<Stop> everyStop() {
    std::vector<Stop> stops{
        {"main screen", [](LatePlayer&) { menus().goMainMenu(); }},
        {"castle editor", [](LatePlayer&) { menus().goMyBoatMenu(); }},
    };
    // Adds a stop for each child of the screen's Pages node, numbered from 0 in their order there:
    // the second page of menu 2 gets the location "2,1,0". The stop keeps its own copy of that
    // text, as it is used after this function has returned.
    const auto tabsOf = [&stops](const char* screen, int menu) {
        int tab = 0;
        for (const auto& page : stage().root().find(std::string("Ui/Menus/") + screen + "/Pages")->children()) {
            const std::string location = fmt::format("{},{},0", menu, tab++);
            stops.push_back({fmt::format("{} tab {}", screen, page->name),
                             [location](LatePlayer&) { menus().goDirect(location); }});
        }
    };
    tabsOf("Shop", 2);
    tabsOf("Monsters", 3);
    stops.push_back({"inventory",
                     [](LatePlayer&) {
                         menus().goMainMenu();
                         screenAt<InventoryScreen>("Ui/Screens/Inventory").Show();
                     },
                     [](LatePlayer&) { screenAt<InventoryScreen>("Ui/Screens/Inventory").Hide(); }});
    stops.push_back({"spells", [](LatePlayer&) { screenAt<SpellsScreen>("Ui/Screens/Spellbook").show(); },
                     [](LatePlayer&) { screenAt<SpellsScreen>("Ui/Screens/Spellbook").hide(); }});
    stops.push_back({"hero", [](LatePlayer&) { CharapterScreen::instance->show(); },
                     [](LatePlayer&) { CharapterScreen::instance->hide(); }});
    stops.push_back({"PvP ladder", [](LatePlayer&) { PvPScreen::instance->show(); },
                     [](LatePlayer&) { PvPScreen::instance->hide(); }});
    stops.push_back({"PvP records", [](LatePlayer&) { BattleRecordsManager::instance->showLocal(); },
                     [](LatePlayer&) { BattleRecordsManager::instance->hide(); }});
    stops.push_back({"world map", [](LatePlayer&) { menus().goWorldMenu(); }});
    // The lambdas may keep the bare pointers, because string literals last as long as the program.
    for (const char* map : {"Pinewood", "OrcShore", "MoralsMine", "FrostLand", "AshIsland", "CursedTower",
                            "DragonShire", "Arena", "Rootwarren1", "Glimmerdeep2", "Cinderforge3", "Hollowcrypt3"})
        stops.push_back({fmt::format("map {}", map), [map](LatePlayer&) { menus().goMapMenu(map); }});
    stops.push_back({"battle",
                     [](LatePlayer&) {
                         menus().goMapMenu("Pinewood");
                         MonsterCatchManager::startHunt("Conehog");
                     },
                     [](LatePlayer&) { MonsterCatchManager::endHunt(true); }});
    // The boss is fought from the map of its den, which keeps its battle's backdrop ready, as every map does its own.
    stops.push_back({"boss battle with six effects",
                     [](LatePlayer& game) {
                         // The 180 frames on the map go through update() and not wait(), so that
                         // they are built and batched as well before the hunt begins.
                         menus().goMapMenu("Rootwarren3");
                         for (int frame = 0; frame < 3 * 60; ++frame)
                             game.update();
                         huntWithEffects("Gnarlking");
                     },
                     [](LatePlayer&) { MonsterCatchManager::endHunt(true); }});
    return stops;
}

/// Every screen in turn: its update and batching by this thread's clock, then its whole frames by the wall clock,
/// each beside a bare draw of its quads. The median of its draw calls goes to the error stream, as a repetition finds.
void everyScreen(benchmark::State& state) {
    for (auto _ : state) {
        // One game serves the whole tour, so whatever a stop leaves open or loaded carries over
        // into the figures of the next.
        LatePlayer game;
        for (const Stop& stop : everyStop()) {
            stop.go(game);
            // These 120 frames, 2 seconds of play, and the painted one after them give no samples,
            // so that opening the screen is not counted.
            for (int frame = 0; frame < 120; ++frame) {
                holdTheBattle();
                game.update();
            }
            game.paint(game.update());

            std::vector<double> updating, drawCalls;
            for (int frame = 0; frame < updatedFrames; ++frame) {
                holdTheBattle();
                // Kept as a pointer so that the batches can be counted after the clock has
                // stopped.
                const Pass* pass = nullptr;
                updating.push_back(threadMillisecondsOf([&] { pass = &game.update(); }));
                drawCalls.push_back(double(pass->batches.size()));
            }
            std::cerr << stop.name << ": " << medianOf(drawCalls) << " draw calls\n";
            std::vector<double> whole, bare;
            for (int frame = 0; frame < paintedFrames; ++frame) {
                holdTheBattle();
                const Pass* pass = nullptr;
                whole.push_back(millisecondsOf([&] { game.paint(*(pass = &game.update())); }));
                // The copy is made between the two timings and counts in neither. Painting it
                // repeats the draw without the update, so the ratio shows what the rest of the
                // frame adds: 5 ms against 4 ms gives 1.25, just the goal.
                const Pass readyMade = *pass;
                bare.push_back(millisecondsOf([&] { game.paint(readyMade); }));
            }
            record(state, {.measure = "Update and batching, " + stop.name,
                           .unit = "ms",
                           .median = medianOf(updating),
                           .goal = Goal{1},
                           .tail = percentileOf(updating, 0.999),
                           .tailGoal = Goal{4}});
            record(state, {.measure = "Whole frame beside a bare draw, " + stop.name,
                           .unit = "x",
                           .median = medianOf(whole) / medianOf(bare),
                           .goal = Goal{1.25}});
            // Here more is better, hence atLeast: a median of 12.5 ms makes 80 frames a second.
            record(state, {.measure = "Frames a second, " + stop.name,
                           .unit = "fps",
                           .median = 1000 / medianOf(whole),
                           .goal = Goal::atLeast(60)});
            stop.leave(game);
        }
    }
}
BENCHMARK(everyScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
