/*
 * Times the save that follows a reward on a stage loaded from the real content, with either the
 * light flush or the full one. The set-up loads the state scene, hands the player the catalogue
 * and writes it all out once, so that the timed loop starts from a store already filled. Each pass
 * then changes the money, saves everything and flushes, and the median of the passes is recorded.
 */
#include "app/types/Types.h"
#include "bench/Figures.h"
#include "bench/Timing.h"
#include "core/Currencies/Money.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Monsters/MonsterAttrs.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "platform/Localisation.h"
#include "platform/Settings.h"
#include "platform/preferences/StoredPreferences.h"
#include "support/Calendar.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

void ownEverything() {
    for (const std::string& name : ItemsAttrs::names())
        ItemsAttrs::get(name)->add(3, false);
    forEachEntry(MonsterAttrs::instance->monstersAttrs, [](MonsterValues& monster, int) {
        monster.know = true;
        // The record is drawn between the monster's own bounds, so it is a size that this monster
        // can have.
        monster.sizeRecord = stage().random.range(monster.minSize, monster.maxSize);
    });
}

/// The save after a reward, for a player who has every item and monster of the real catalogue.
void saveLateGame(benchmark::State& state, bool (Preferences::*flush)()) {
    // Locals go in reverse order, so the folder outlives the preferences that write into it.
    const TemporaryFolder folder;
    StoredPreferences preferences(folder.path);
    const Calendar calendar;
    ErrorList errors;
    Content content(ResourceIndex::ofThisBuild());
    addAllTypes(content.types);
    content.addDocument("scenes/State", "children: [{use: state/app}, {use: state/player}, {use: catalogue/all}]");
    const Settings settings(*content.document("settings", errors));
    const Localisation localisation(content, "en", errors);
    Stage stage(1);
    stage.loadScene("State");
    stage.frame(0);
    ownEverything();
    SaveLoad::saveAll();
    // Writes the whole catalogue before the clock starts, so that the first timed pass does not
    // pay for it.
    preferences.flush();

    std::vector<double> saves;
    for (auto _ : state) {
        saves.push_back(millisecondsOf([&] {
            // One more coin at each pass makes sure that the save has a changed value to write.
            Money::m->setMoney(Money::get() + 1);
            SaveLoad::saveAll();
            if (!(preferences.*flush)())
                state.SkipWithError("the save failed");
        }));
    }
    record(state, {.measure = fmt::format("The save of a late game after a reward, {}",
                                          flush == &Preferences::flush ? "synced" : "light"),
                   .unit = "ms",
                   .median = medianOf(saves)});
    state.counters["values"] = preferences.entries().size();
}
// Real time, because a thread that waits for the disk uses no CPU time.
BENCHMARK_CAPTURE(saveLateGame, light, &Preferences::flushLightly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(saveLateGame, synced, &Preferences::flush)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
