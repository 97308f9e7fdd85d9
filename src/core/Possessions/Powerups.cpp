/*
 * Tracks which of a fixed list of items are equipped, without holding the flags itself. Each flag
 * sits in the PowerupValues of the item's own node, and lookup, counting, saving and loading reach
 * it through recordOf. A save stores a flag by position in the list, so moving or removing a name
 * gives the stored flags to other items.
 */
#include "core/Possessions/Powerups.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Values/CatalogueChecks.h"

namespace {

std::string equippedKey(int index) {
    return fmt::format("powerup{}.e=", index);
}

PowerupValues& recordOf(std::string_view name) {
    return ItemsAttrs::get(name)->node().require<PowerupValues>();
}

}  // namespace

PowerupValues* Powerups::get(std::string_view name) const {
    // Membership is tested first, so the item catalogue is not asked about a name outside the
    // list.
    return std::ranges::count(powerups, name) > 0 ? &recordOf(name) : nullptr;
}

int Powerups::countEquiped() const {
    return std::ranges::count_if(powerups, [](const std::string& name) { return recordOf(name).equiped; });
}

void Powerups::onSave(SecurePrefs& prefs) {
    for (int index = 0; index < std::ssize(powerups); ++index)
        prefs.set(equippedKey(index), recordOf(powerups[index]).equiped);
}

void Powerups::onLoad(SecurePrefs& prefs) {
    for (int index = 0; index < std::ssize(powerups); ++index)
        recordOf(powerups[index]).equiped = prefs.getFlag(equippedKey(index));
}

void Powerups::onCheck(ContentCheck& check) const {
    for (const std::string& name : powerups) {
        check.require(ItemsAttrs::exists(name), fmt::format("there is no item \"{}\"", name));
        check.require(std::ranges::count(powerups, name) == 1, fmt::format("lists \"{}\" twice", name));
    }
}
