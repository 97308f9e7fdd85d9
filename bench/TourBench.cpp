#include "battle/Gauges/BattleValue.h"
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

namespace {

constexpr int updatedFrames = 2000;
constexpr int paintedFrames = 120;

/// A late player, with every region open and a weapon to hunt with. An advert that nobody closes would cover every
/// screen from the third minute on, the battles included.
class Traveller : public RunningGame {
public:
    Traveller() : RunningGame({{"secondsBetweenAds", "1000000"}}) {
        SecurePrefs::writeStored("rank", "60");
        SecurePrefs::writeStored("weapon19.a=", "1");
        SecurePrefs::writeStored("actual_weapon=", "19");
        wait(3);
    }

    /// Keeps the battle on the screen from ever ending, as a player would who pulls level with each attack.
    void holdTheBattle() {
        if (MonsterCatchManager::isRunning()) {
            MonsterCatchManager::instance->battleValue->value = 0;
            MonsterCatchManager::instance->startAttack(true);
        }
    }
};

/// A place in the game, and how a player gets there from wherever the one before left them.
struct Stop {
    std::string name;
    std::function<void(Traveller&)> go;
    std::function<void(Traveller&)> leave = [](Traveller&) {};
};

template <class Screen>
Screen& screenAt(const char* path) {
    return stage().root().find(path)->require<Screen>();
}

MenuManager& menus() {
    return *MenuManager::instance;
}

std::vector<Stop> everyStop() {
    std::vector<Stop> stops{
        {"main screen", [](Traveller&) { menus().goMainMenu(); }},
        {"castle editor", [](Traveller&) { menus().goMyBoatMenu(); }},
    };
    const auto tabsOf = [&stops](const char* screen, int menu) {
        int tab = 0;
        for (const auto& page : stage().root().find(std::string("Ui/Menus/") + screen + "/Pages")->children()) {
            const std::string location = fmt::format("{},{},0", menu, tab++);
            stops.push_back(
                {fmt::format("{} tab {}", screen, page->name), [location](Traveller&) { menus().goDirect(location); }});
        }
    };
    tabsOf("Shop", 2);
    tabsOf("Monsters", 3);
    stops.push_back({"inventory",
                     [](Traveller&) {
                         menus().goMainMenu();
                         screenAt<InventoryScreen>("Ui/Screens/Inventory").Show();
                     },
                     [](Traveller&) { screenAt<InventoryScreen>("Ui/Screens/Inventory").Hide(); }});
    stops.push_back({"spells", [](Traveller&) { screenAt<SpellsScreen>("Ui/Screens/Spellbook").show(); },
                     [](Traveller&) { screenAt<SpellsScreen>("Ui/Screens/Spellbook").hide(); }});
    stops.push_back({"hero", [](Traveller&) { CharapterScreen::instance->show(); },
                     [](Traveller&) { CharapterScreen::instance->hide(); }});
    stops.push_back({"PvP ladder", [](Traveller&) { PvPScreen::instance->show(); },
                     [](Traveller&) { PvPScreen::instance->hide(); }});
    stops.push_back({"PvP records", [](Traveller&) { BattleRecordsManager::instance->showLocal(); },
                     [](Traveller&) { BattleRecordsManager::instance->hide(); }});
    stops.push_back({"world map", [](Traveller&) { menus().goWorldMenu(); }});
    for (const char* map : {"Pinewood", "OrcShore", "MoralsMine", "FrostLand", "AshIsland", "CursedTower",
                            "DragonShire", "Arena", "Rootwarren1", "Glimmerdeep2", "Cinderforge3", "Hollowcrypt3"})
        stops.push_back({fmt::format("map {}", map), [map](Traveller&) { menus().goMapMenu(map); }});
    stops.push_back({"battle",
                     [](Traveller&) {
                         menus().goMapMenu("Pinewood");
                         MonsterCatchManager::startHunt("Conehog");
                     },
                     [](Traveller&) { MonsterCatchManager::endHunt(true); }});
    // The boss is fought from the map of its den, which keeps its battle's backdrop ready, as every map does its own.
    stops.push_back({"boss battle with six effects",
                     [](Traveller& game) {
                         menus().goMapMenu("Rootwarren3");
                         for (int frame = 0; frame < 3 * 60; ++frame)
                             game.update();
                         huntWithEffects("Gnarlking");
                     },
                     [](Traveller&) { MonsterCatchManager::endHunt(true); }});
    return stops;
}

/// Every screen in turn: its update and batching by this thread's clock, then its whole frames by the wall clock,
/// each beside a bare draw of its quads.
void everyScreen(benchmark::State& state) {
    for (auto _ : state) {
        Traveller game;
        for (const Stop& stop : everyStop()) {
            stop.go(game);
            for (int frame = 0; frame < 120; ++frame) {
                game.holdTheBattle();
                game.update();
            }
            game.paint(game.update());

            std::vector<double> updating;
            for (int frame = 0; frame < updatedFrames; ++frame) {
                game.holdTheBattle();
                updating.push_back(threadMillisecondsOf([&] { game.update(); }));
            }
            std::vector<double> whole, bare;
            for (int frame = 0; frame < paintedFrames; ++frame) {
                game.holdTheBattle();
                const Pass* pass = nullptr;
                whole.push_back(millisecondsOf([&] { game.paint(*(pass = &game.update())); }));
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
