/*
 * Stores the worn skin's index and two flags for each skin, and rebuilds them on load with rules
 * for what the save lacks. Keys use the catalogue index, so new skins belong at the end.
 */
#include "core/Possessions/Skins.h"

#include "core/Values/CatalogueChecks.h"

namespace {

constexpr int freeSkins = 2;
constexpr const char* wornKey = "player-skin";

std::string keyOf(int index, std::string_view field) {
    return fmt::format("skin{}.{}", index, field);
}

}  // namespace

void Skins::onSave(SecurePrefs& prefs) {
    prefs.set(wornKey, actual);
    forEachEntry(skins, [&](const Skin& skin, int index) {
        prefs.set(keyOf(index, "a"), skin.available);
        prefs.set(keyOf(index, "hidden"), skin.hidden);
    });
}

void Skins::onLoad(SecurePrefs& prefs) {
    actual = prefs.getIndex(wornKey, skins.size());
    forEachEntry(skins, [&](Skin& skin, int index) {
        skin.available = prefs.getFlag(keyOf(index, "a")) || index < freeSkins;
        // The size test must come before the lookup, since hiddenDefault may be shorter than the
        // catalogue: with 3 entries, skins 3 and up start visible.
        skin.hidden = prefs.getFlag(keyOf(index, "hidden"), index < std::ssize(hiddenDefault) && hiddenDefault[index]);
    });
}

void Skins::onCheck(ContentCheck& check) const {
    checkEntries(check, skins);
    check.require(std::ssize(skins) >= freeSkins, "needs the two skins that everybody owns");
    forEachEntry(skins, [&](const Skin& skin, int) {
        check.at(skin.node()).require(static_cast<bool>(skin.miniSprite), "has no miniSprite");
    });
}
