/*
 * Sorts the monster catalogue into the habitats of an area, then draws from them by weight.
 * onStart fills the name lists and the pictures in `cast`, which onFrame reports as expected. The
 * static methods work on `f`, the area enabled last: getMonsters picks the list for a cell and the
 * hour, and selectMonster weighs it with chancesOf and draws a name.
 */
#include "world/Maps/MonsterMap.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/App/Globals.h"
#include "core/Items/BaitValues.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Progress/TimeSystem.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "world/Maps/BaitManager.h"
#include "world/TileSystem/SimpleMapLayer.h"

namespace {

struct Chance {
    // Points into the habitat's list, which must not change during the draw.
    const std::string* name;
    int weight;
};

int baitBonus(MonsterRarity rarity) {
    const BaitValues* bait = BaitManager::inUse(BaitValues::baitGroup);
    // The bonus goes to each monster of the bait's rarity, not shared among them. Halves round to
    // the even number, so a boost of 2.5 adds 2.
    return bait && bait->rarity == rarity ? roundHalfEven(bait->boost) : 0;
}

/// Empty unless one of them is an everyday monster: a legend alone would be met at every turn.
std::vector<Chance> chancesOf(const MonsterMap::Names& names) {
    std::vector<Chance> chances;
    bool hasEverydayMonster = false;
    for (const std::string& name : names) {
        const MonsterValues& monster = *MonsterAttrs::get(name);
        if (!TutorialManager::isFinish() && monster.rarity != MonsterRarity::Common)
            continue;
        const int prob = truncateToInt(MonsterAttrs::getRarity(monster.rarity).prob);
        // Judged before the bait's bonus, so bait cannot make an everyday monster of zero chance
        // count.
        hasEverydayMonster |= !monster.isLend() && prob > 0;
        chances.push_back({&name, prob + baitBonus(monster.rarity)});
    }
    if (!hasEverydayMonster)
        chances.clear();
    return chances;
}

}  // namespace

const MonsterMap::Names& MonsterMap::getMonsters(int i, int j) {
    // Static, because the caller receives a reference.
    static const Names none;
    if (!f)
        return none;
    // Without a water layer the whole area is ground.
    const Habitat& habitat = f->waterMap && f->waterMap->canPlace(i, j) ? f->water : f->ground;
    return TimeSystem::isNight() ? habitat.night : habitat.day;
}

std::string MonsterMap::selectMonster(int i, int j) {
    if (!f)
        return "";
    // A forced monster goes ahead of cell, hour and rarity, but still needs an area.
    if (const std::string& forced = Globals::get().forceMonster; !forced.empty())
        return forced;

    const Names& names = getMonsters(i, j);
    const std::vector<Chance> chances = chancesOf(names);
    if (chances.empty())
        return "";
    int total = 0;
    for (const Chance& chance : chances)
        total += chance.weight;
    int draw = stage().random.below(total);
    // Each weight takes its share of the range. With weights 60, 30 and 10, a draw of 70 passes
    // the first, becomes 10 and falls within the second.
    for (const auto& [name, weight] : chances) {
        if (draw < weight)
            return *name;
        draw -= weight;
    }
    return names.back();
}

void MonsterMap::onStart() {
    forEachEntry(MonsterAttrs::instance->monstersAttrs, [&](const MonsterValues& monster, int) {
        // Legends belong to every section, but must still match the dungeon level.
        const bool livesHere = monster.section == section || monster.section == MonsterSection::Legend;
        if (!livesHere || monster.boss || monster.dungeonLevel != dungeonLevel)
            return;
        Habitat& habitat = monster.aquatic ? water : ground;
        // Two separate tests, since a monster may be about by day and by night.
        if (monster.day)
            habitat.day.push_back(monster.name);
        if (monster.night)
            habitat.night.push_back(monster.name);
        if (const SpriteRef sprite = monster.getSprite())
            cast.push_back(sprite);
    });
}

void MonsterMap::onFrame() {
    for (const SpriteRef& sprite : cast)
        Content::current().sprites().expect(*sprite);
}
