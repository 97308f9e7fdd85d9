#include "core/Persistence/SaveLoad.h"

#include "engine/scene/Stage.h"

namespace {

constexpr double secondsBetweenSaves = 60;

/// One that fails does not keep the others from their turn.
void forEachActive(void (SaveLoad::*operation)()) {
    for (SaveLoad* component : stage().findAll<SaveLoad>())
        if (component->isAlive())
            stage().guard(&component->node(), [&] { (component->*operation)(); });
}

}  // namespace

void SaveLoad::save() {
    if (isLoaded() && !source->isRestored() && !holdsStaleOverlay())
        onSave(*source);
}

void SaveLoad::load() {
    SecurePrefs& prefs = *SecurePrefs::instance;
    source = nullptr;
    loadedFromOverlay = !prefs.isNormalMode();
    onLoad(prefs);
    source = &prefs;
}

void SaveLoad::saveAll() {
    forEachActive(&SaveLoad::save);
}

void SaveLoad::reloadAll() {
    forEachActive(&SaveLoad::load);
}

void SaveLoad::onLateFrame() {
    // It was hidden when the visit ended, and so missed the reload.
    if (isLoaded() && holdsStaleOverlay())
        load();
    if (stage().time.unscaledNow - lastSave > secondsBetweenSaves && savesPeriodically()) {
        lastSave = stage().time.unscaledNow;
        save();
    }
}
