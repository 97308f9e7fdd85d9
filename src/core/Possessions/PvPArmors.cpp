/*
 * Runs the clock of the armours: equip stamps the current time, a set stamp means worn, and
 * onFrame clears it once the hours are over. Only the stamp and ownership are saved, so the time
 * left is worked out from the clock and goes on shrinking between sessions.
 */
#include "core/Possessions/PvPArmors.h"

#include "core/Values/CatalogueChecks.h"

namespace {

std::string keyOf(int index, char field) {
    return fmt::format("armor{}.{}", index, field);
}

}  // namespace

TimeSpan PvPArmor::getRemainTime() const {
    // A 24-hour armour put on 5 hours ago has 19 hours left. With duration 0 the result is soon
    // negative, hence the duration test in onFrame.
    return isUsed() ? useTime + TimeSpan::fromHours(duration) - DateTime::now() : TimeSpan::min();
}

void PvPArmor::equip() {
    useTime = DateTime::now();
    if (duration > 0)
        available = false;
}

bool PvPArmors::isUsing() const {
    return std::ranges::any_of(armors, [](const PvPArmor* armor) { return armor && armor->isUsed(); });
}

void PvPArmors::onFrame() {
    for (PvPArmor* armor : armors)
        if (armor && armor->isUsed() && armor->duration > 0 && armor->getRemainTime() < TimeSpan())
            armor->unequip();
}

void PvPArmors::onSave(SecurePrefs& prefs) {
    forEachEntry(armors, [&](const PvPArmor& armor, int index) {
        prefs.set(keyOf(index, 't'), armor.useTime);
        prefs.set(keyOf(index, 'a'), armor.available);
    });
}

void PvPArmors::onLoad(SecurePrefs& prefs) {
    forEachEntry(armors, [&](PvPArmor& armor, int index) {
        armor.useTime = prefs.getDate(keyOf(index, 't'));
        armor.available = prefs.getFlag(keyOf(index, 'a'));
    });
}

void PvPArmors::onCheck(ContentCheck& check) const {
    checkEntries(check, armors);
}
