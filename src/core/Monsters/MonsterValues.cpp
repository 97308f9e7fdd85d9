#include "core/Monsters/MonsterValues.h"

#include "battle/Views/MonsterFoundManager.h"
#include "core/Missions/NPCS.h"
#include "engine/content/Content.h"
#include "support/Log.h"

bool MonsterValues::add(int n, float size) {
    sizeRecord = std::max(sizeRecord, size);
    Log::info("SIZE: {}", sizeRecord);
    if (!know)
        MonsterFoundManager::show(*this);
    if (NPCS::instance && NPCS::instance->hasMonster(name)) {
        quantity = saturatingAdd(quantity, n);
        Log::info("contabilized: total now: {}", quantity);
    }
    *collected = saturatingAdd(*collected, n);
    return true;
}

void MonsterValues::onCheck(ContentCheck& check) const {
    CatalogueEntry::onCheck(check);
    check.require(rarity != MonsterRarity::None, "has no rarity");
    check.require(levelValues.coins.x >= 1, "is worth no coins");
    check.require(levelValues.hp.x >= 1, "has no hit points");
    check.require(testLevel <= 0 || levelValues.level.y > levelValues.level.x, "has a testLevel but no level range");
    check.require(minSize <= maxSize, "has a minSize above its maxSize");
    check.require(tile.empty() || Content::current().hasDocument(tile), "its tile names no template");
    for (const ComboList& list : combos)
        check.require(!list.combo.empty(), "has a combo without skills");
    for (const Drop& drop : drops.drops)
        drop.reward.check(check, node());
}
