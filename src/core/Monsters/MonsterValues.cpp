/*
 * Counts the player's catches and checks a monster's content. Both `add` overloads raise the size
 * record, then pass the number to `countCatches`, which adds it to the shared total and, while a
 * mission wants this monster, to the held quantity. `onCheck` is separate from that and tests the
 * values that come from the content.
 */
#include "core/Monsters/MonsterValues.h"

#include "battle/Views/MonsterFoundManager.h"
#include "core/App/MinToAttribute.h"
#include "core/Missions/NPCS.h"
#include "engine/content/Content.h"
#include "support/Log.h"

namespace {

template <class Record>
void checkWindows(ContentCheck& check, const std::vector<Record>& records) {
    constexpr MinToAttribute meter{.max = 1, .min = -1};
    for (const Record& record : records)
        check.require(meter.allows(record.activateDuration), "has an activateDuration that is no stretch of the meter");
}

}  // namespace

bool MonsterValues::add(int n, float size) {
    sizeRecord = std::max(sizeRecord, size);
    Log::info("SIZE: {}", sizeRecord);
    countCatches(n);
    return true;
}

bool MonsterValues::add(float size) {
    sizeRecord = std::max(sizeRecord, size);
    countCatches(1);
    return true;
}

void MonsterValues::countCatches(int n) {
    // Comes before the counting, so it sees the quantity without these catches.
    if (!know)
        MonsterFoundManager::show(*this);
    // Without an `NPCS` instance only the shared total below grows. The saturating sums stop at
    // the limit instead of overflowing.
    if (NPCS::instance && NPCS::instance->hasMonster(name)) {
        quantity = saturatingAdd(quantity, n);
        Log::info("contabilized: total now: {}", quantity);
    }
    *collected = saturatingAdd(*collected, n);
}

void MonsterValues::onCheck(ContentCheck& check) const {
    CatalogueEntry::onCheck(check);
    check.require(rarity != MonsterRarity::None, "has no rarity");
    check.require(levelValues.coins.x >= 1, "is worth no coins");
    check.require(levelValues.hp.x >= 1, "has no hit points");
    // A test level can be placed as a fraction of the range only if the range has width: {5, 5}
    // has none and fails, unless testLevel is 0 or less.
    check.require(testLevel <= 0 || levelValues.level.y > levelValues.level.x, "has a testLevel but no level range");
    check.require(minSize <= maxSize, "has a minSize above its maxSize");
    check.require(tile.empty() || Content::current().hasDocument(tile), "its tile names no template");
    checkWindows(check, minMaxSettings);
    checkWindows(check, skillResistance);
    checkWindows(check, skills);
    checkWindows(check, combos);
    for (const ComboList& list : combos)
        check.require(!list.combo.empty(), "has a combo without skills");
    for (const Drop& drop : drops.drops)
        drop.reward.check(check, node());
}
