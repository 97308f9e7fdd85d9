/*
 * Answers questions about the weapons the player owns, and stores ownership and the selection.
 * Ownership is a flag on each weapon, while the selection is one index shared by get, getMax and
 * the save, with -1 for none. Both are saved by catalogue position, so reordering the weapons
 * would change what an old save means.
 */
#include "core/Possessions/Weapons.h"

#include "core/Progress/TimeSystem.h"
#include "core/Values/CatalogueChecks.h"

namespace {

constexpr const char* selectedKey = "actual_weapon=";

std::string ownedKey(int index) {
    return fmt::format("weapon{}.a=", index);
}

// Testing for null here lets the counts and searches below pass over empty catalogue entries.
bool isOwned(const Weapon* weapon) {
    return weapon && weapon->available;
}

}  // namespace

void Weapon::onCheck(ContentCheck& check) const {
    InventoryItem::onCheck(check);
    checkText(check, desc);
    // Equal ends are allowed, which gives a fixed damage.
    check.require(dayMin <= dayMax && nightMin <= nightMax, "a range of damage is upside down");
}

int Weapons::getMax() const {
    const Weapon* weapon = get();
    if (!weapon)
        return 0;
    return TimeSystem::isNight() ? weapon->nightMax : weapon->dayMax;
}

int Weapons::countAvailable() const {
    return std::ranges::count_if(weapons, isOwned);
}

int Weapons::maxRank() const {
    // Stays 0 when the player owns nothing, so 0 does not prove that a weapon of rank 0 is owned.
    int highest = 0;
    for (const Weapon* weapon : weapons)
        if (isOwned(weapon))
            highest = std::max(highest, weapon->rank);
    return highest;
}

bool Weapons::hasRank(int rank) const {
    return std::ranges::any_of(weapons, [=](const Weapon* weapon) { return isOwned(weapon) && weapon->rank == rank; });
}

bool Weapons::hasSword(int id) const {
    return std::ranges::any_of(weapons, [=](const Weapon* weapon) { return isOwned(weapon) && weapon->id == id; });
}

void Weapons::onSave(SecurePrefs& prefs) {
    forEachEntry(weapons, [&](const Weapon& weapon, int index) { prefs.set(ownedKey(index), weapon.available); });
    prefs.set(selectedKey, actual);
}

void Weapons::onLoad(SecurePrefs& prefs) {
    forEachEntry(weapons, [&](Weapon& weapon, int index) { weapon.available = prefs.getFlag(ownedKey(index)); });
    // The lower bound keeps -1 valid, since get turns a negative index into null. The upper one is
    // the last index, which is also -1 for an empty catalogue.
    actual = prefs.getInt(selectedKey, -1, -1, std::ssize(weapons) - 1);
}

void Weapons::onCheck(ContentCheck& check) const {
    checkEntries(check, weapons);
}
