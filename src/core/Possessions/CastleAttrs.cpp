/*
 * Stores which castles the player owns and works out what buying each one grants. Only ownership
 * is saved; `onLoad` reads the flags back and computes the stars afresh from money type and value,
 * so they follow changes in the catalogue.
 */
#include "core/Possessions/CastleAttrs.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Progress/Stars.h"
#include "core/Values/CatalogueChecks.h"

namespace {

std::string ownedKey(int index) {
    // Built from the position in the catalogue, so index 2 gives "castle2.a="; reordering the
    // castles would hand the ownership to others.
    return fmt::format("castle{}.a=", index);
}

bool isOwned(const CastleValues* castle) {
    return castle && castle->available;
}

}  // namespace

float CastleValues::getOff() const {
    return TutorialManager::isFinish() ? remoteOff("castle", off) : 0;
}

CastleValues* CastleAttrs::get(std::string_view name) {
    // A caller may come before this component's first frame, when ownership and stars are not yet
    // filled in.
    if (!isLoaded())
        load();
    return findNamed(castlesAttrs, name);
}

int CastleAttrs::countAvailables() {
    return std::ranges::count_if(instance->castlesAttrs, isOwned);
}

CastleValues* CastleAttrs::firstAvail() {
    const auto owned = std::ranges::find_if(instance->castlesAttrs, isOwned);
    return owned == instance->castlesAttrs.end() ? nullptr : owned->get();
}

void CastleAttrs::onSave(SecurePrefs& prefs) {
    forEachEntry(castlesAttrs,
                 [&](const CastleValues& castle, int index) { prefs.set(ownedKey(index), castle.available); });
}

void CastleAttrs::onLoad(SecurePrefs& prefs) {
    forEachEntry(castlesAttrs, [&](CastleValues& castle, int index) {
        castle.available = prefs.getFlag(ownedKey(index));
        castle.stars = castle.noStars ? 0 : Stars::instance->getStars(castle.moneyType, castle.value);
    });
}

void CastleAttrs::onCheck(ContentCheck& check) const {
    checkEntries(check, castlesAttrs);
}
