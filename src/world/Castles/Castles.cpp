/*
 * Keeps the current castle's catalogue index and the live object built from it. A load or a choice
 * goes through set, which stores the index, replaces the object and, unless a map is open, shows
 * it in the view that isEdit asks for. Showing it starts a bake, which onFrame polls until it has
 * finished.
 */
#include "world/Castles/Castles.h"

#include "core/Possessions/CastleAttrs.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"
#include "world/Camera/MainCamera.h"
#include "world/Castles/Castle.h"
#include "world/Castles/CastleScreens.h"
#include "world/Maps/Maps.h"

CastleValues* Castles::getAttrs() const {
    return actualCastle[0] == none ? nullptr : CastleAttrs::instance->castlesAttrs.at(actualCastle[0]).get();
}

Dragonport* Castles::getDragonport() const {
    return castle ? castle->dragonport.get() : nullptr;
}

void Castles::onSave(SecurePrefs& prefs) {
    Log::info("---Save actual castle");
    prefs.set(key, actualCastle[0]);
}

void Castles::onLoad(SecurePrefs& prefs) {
    Log::info("---Load actual castle");
    const int saved = prefs.getInt(key, none, none, std::ssize(CastleAttrs::instance->castlesAttrs) - 1);
    // A player who owns a castle but has none saved moves into the first one available. Without
    // any, none is passed on and nothing is built.
    const CastleValues* firstOwned = CastleAttrs::firstAvail();
    set(saved == none && firstOwned ? firstOwned->id : saved);
}

void Castles::set(int s) {
    // Stored before building, because build finds the prefab's name through getAttrs, which reads
    // this slot.
    actualCastle[0] = s;
    build(s);
    // One that is won out on a hunt must neither appear on the map nor take its camera.
    if (!Maps::getMapName().empty())
        return;
    *CastleScreenManager::isEdit ? toEditMenu() : toMainMenu();
}

void Castles::build(int s) {
    clearCastle();
    if (s == none)
        return;
    Log::info("---Set actual castle to castle {}", s);
    bake = false;
    // Drops the previous castle's result, or onFrame could take its finished flag for this one's.
    bakeData[actualBake] = nullptr;
    castle = &Ref(stage().prefab("Objects/Castles/" + getAttrs()->name))->clone(node(), false).require<Castle>();
    castle->id = s;
}

void Castles::toMainMenu() {
    Log::info("---To main menu");
    if (!castle) {
        MainCamera::resetSize();
        return MainCamera::teleport(node().worldPosition());
    }
    castle->node().show();
    castle->toMainMenu();
    awaitReadiness();
}

void Castles::toEditMenu() {
    Log::info("---To edit menu");
    if (!castle)
        return;
    castle->toEditMenu();
    castle->node().show();
    awaitReadiness();
}

void Castles::awaitReadiness() {
    bakeData[actualBake] = std::make_shared<BakeCastleData>();
    // Needs a castle; both callers return early without one.
    castle->bake(bakeData[actualBake]);
}

void Castles::hideCastle() {
    if (castle)
        castle->node().hide();
}

void Castles::clearCastle() {
    if (castle)
        castle->node().destroyNow();
}

void Castles::onFrame() {
    if (bake || !bakeData[actualBake] || !bakeData[actualBake]->finished)
        return;
    // Slot 0 finishing means that the player's own castle is ready. Slot 1 finishing means that an
    // imported one has served its purpose, so the slot goes back to 0 and the original returns.
    if (std::exchange(actualBake, 0) == 0)
        bake = true;
    else
        returnOriginalCastle();
}
