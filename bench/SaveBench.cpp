/*
 * Times a save and flush of a made-up store, with either the light flush or the full one. The
 * store is filled by 34 ledgers of 60 entries each, then saved and flushed once before the loop.
 * Each timed pass therefore rewrites 2,040 known entries, of which 34 have a new value.
 */
#include "bench/Figures.h"
#include "bench/Timing.h"
#include "core/Persistence/SaveLoad.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/StoredPreferences.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// Saves 60 numbers, of which one has changed each time.
class Ledger : public SaveLoad {
    // The count goes up first, so entry 0 holds 1 after the first save and 2 after the second,
    // while entries 1 to 59 hold their own index each time.
    void onSave(SecurePrefs& prefs) override {
        ++saves;
        // The node's name keeps the ledgers' keys apart, as in Ledger7.entry12; with shared keys
        // the store would hold 60 values instead of 2,040.
        for (int entry = 0; entry < 60; ++entry)
            prefs.set(node().name + ".entry" + std::to_string(entry), entry == 0 ? saves : entry);
    }

    void onLoad(SecurePrefs&) override {}

    int saves = 0;
};

/// What every reward does, on a made-up save of 2,040 values. The light flush is the same without the disk's sync.
void saveAllAndFlush(benchmark::State& state, bool (Preferences::*flush)()) {
    const TemporaryFolder folder;
    StoredPreferences preferences(folder.path);
    Content content;
    Stage stage(1);
    stage.addKept<SecurePrefs>("Store").node().add<MultiplayerSocial>();
    for (int ledger = 0; ledger < 34; ++ledger)
        stage.addKept<Ledger>("Ledger" + std::to_string(ledger));
    stage.frame(0);
    SaveLoad::saveAll();
    preferences.flush();

    std::vector<double> saves;
    for (auto _ : state) {
        saves.push_back(millisecondsOf([&] {
            SaveLoad::saveAll();
            if (!(preferences.*flush)())
                state.SkipWithError("the save failed");
        }));
    }
    record(state,
           {.measure = fmt::format("A save of 2,040 values, {}", flush == &Preferences::flush ? "synced" : "light"),
            .unit = "ms",
            .median = medianOf(saves)});
}
// Real time, so that waiting for the disk counts.
BENCHMARK_CAPTURE(saveAllAndFlush, light, &Preferences::flushLightly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(saveAllAndFlush, synced, &Preferences::flush)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
