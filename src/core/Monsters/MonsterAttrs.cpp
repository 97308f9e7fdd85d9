/*
 * Looks up monsters and rarities, answers questions about the player's collection, and saves and
 * loads it. The static functions work on the one `instance`, whose monsters carry the player's
 * counts themselves, so a change made through the pointer from `get` is what `onSave` writes.
 */
#include "core/Monsters/MonsterAttrs.h"

#include "core/Values/CatalogueChecks.h"
#include "online/GameServices/SocialController.h"
#include "support/Log.h"
#include "support/Random.h"

namespace {

constexpr const char* collectedKey = "MonstersCollected";

// Index 4 and field 'q' give "M4.q=". The index is the monster's place in the list, so moving
// entries would give saved records to other monsters.
std::string keyOf(int index, char field) {
    return fmt::format("M{}.{}=", index, field);
}

}  // namespace

MonsterValues* MonsterAttrs::get(std::string_view name) {
    if (name.empty())
        return nullptr;
    // Loading replaces quantities and records, so it has to come before a monster is handed out; a
    // change made earlier would be lost.
    if (!instance->isLoaded())
        instance->load();
    MonsterValues* monster = findNamed(instance->monstersAttrs, name);
    if (!monster)
        Log::info("Monster no Exists: {}", name);
    return monster;
}

// Records start at the rarity of value 1, so value 3 reads record 2. Value 0 has no record, and
// `at` throws for it.
const MonsterRarityAttrs& MonsterAttrs::getRarity(MonsterRarity rarity) {
    return instance->monsterRarityAttrs.at(static_cast<int>(rarity) - 1);
}

const MonsterRarityAttrs& MonsterAttrs::getRarity(std::string_view name) {
    return getRarity(requireNamed(instance->monstersAttrs, name).rarity);
}

int MonsterAttrs::countKnows() {
    return instance->count([](const MonsterValues& monster) { return monster.know; });
}

// Bosses are left out, and a rarity that no other monster has counts as complete.
bool MonsterAttrs::allRarity(MonsterRarity rarity) {
    const auto isMissing = [=](const MonsterValues& each) { return each.rarity == rarity && !each.boss && !each.know; };
    return instance->count(isMissing) == 0;
}

bool MonsterAttrs::oneOfEach() {
    const auto isMissing = [](const MonsterValues& each) {
        return each.isOrdinary() && (!each.know || each.quantity <= 0);
    };
    return instance->count(isMissing) == 0;
}

// Takes from the same ordinary monsters that `oneOfEach` tests, so right after it returned true
// each has at least one to give.
void MonsterAttrs::removeOneOfEach() {
    for (MonsterValues* monster : instance->monstersAttrs)
        if (monster && monster->isOrdinary())
            monster->sub(1);
}

// Both bounds are included, and at least one monster must lie between them. The pick depends on
// the order of the catalogue as well as on `random`, so reordering entries changes what a given
// seed yields.
MonsterValues& MonsterAttrs::getRandomMonster(MonsterRarity minRarity, MonsterRarity maxRarity, Random& random) {
    std::vector<MonsterValues*> candidates;
    for (MonsterValues* monster : instance->monstersAttrs)
        if (monster && monster->rarity >= minRarity && monster->rarity <= maxRarity)
            candidates.push_back(monster);
    return *candidates.at(random.below(std::ssize(candidates)));
}

float MonsterAttrs::iterpolateRank(int rank, float value0, float value1) {
    return value0 > 0 ? value0 : blend(value0, value1, clamp01(rank / 5.f));
}

void MonsterAttrs::onSave(SecurePrefs& prefs) {
    forEachEntry(monstersAttrs, [&](const MonsterValues& monster, int index) {
        prefs.set(keyOf(index, 'q'), monster.quantity);
        prefs.set(keyOf(index, 'k'), monster.know);
        prefs.set(keyOf(index, 's'), monster.sizeRecord);
    });
    prefs.set(collectedKey, *MonsterValues::collected);
}

void MonsterAttrs::onLoad(SecurePrefs& prefs) {
    forEachEntry(monstersAttrs, [&](MonsterValues& monster, int index) {
        monster.quantity = prefs.getCount(keyOf(index, 'q'));
        monster.know = prefs.getFlag(keyOf(index, 'k'));
        // Negative records become 0, so a size requirement with the default `minSize` of -1 is met
        // even by a monster without a record.
        monster.sizeRecord = std::max(0.f, prefs.getFloat(keyOf(index, 's')));
    });
    *MonsterValues::collected = prefs.getCount(collectedKey);
}

void MonsterAttrs::onFrame() {
    SocialController::PostScore(SocialController::monstersLeaderboard, *MonsterValues::collected);
}

void MonsterAttrs::onCheck(ContentCheck& check) const {
    checkEntries(check, monstersAttrs);
    // `getRarity` takes the rarity's value less one as its index, so the list must be exactly as
    // long as the value of Lendary.
    check.require(std::ssize(monsterRarityAttrs) == static_cast<int>(MonsterRarity::Lendary),
                  "needs one record for each rarity from Common to Lendary");
    for (const MonsterRarityAttrs& rarity : monsterRarityAttrs)
        check.require(static_cast<bool>(rarity.layoutSprite), "a rarity has no frame");
    check.require(static_cast<bool>(bossLayoutSprite), "has no frame for bosses");
}
