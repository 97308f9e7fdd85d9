/*
 * Builds random hunts from a seed, judges whether a mission is fulfilled and settles it. valid
 * tests the conditions that are set; process does not ask it, so the caller has to. update fits
 * the reward of a plain hunt to its targets, once for each mission object.
 */
#include "core/Missions/MissionAttrs.h"

#include "core/Currencies/Money.h"
#include "core/Missions/MissionRules.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/content/Reader.h"
#include "support/Log.h"
#include "support/Random.h"

namespace {

constexpr float mostOfOneTarget = 300;

/// Splits `total` into `count` uneven shares.
std::vector<float> drawShares(float total, int count, Random& random) {
    std::vector<float> shares(count, total / count);
    for (float& share : shares) {
        float& other = shares[random.below(count)];
        // A share paired with itself is left alone, since the exchange below would lose `moved`
        // from the total.
        if (&other == &share)
            continue;
        const float moved = random.range(0, std::min(share, other) * 0.5f - 1);
        // The two shares also trade places: 100 and 60 with 5 moved become 65 and 95, and the sum
        // stays 160.
        other = std::exchange(share, other + moved) - moved;
    }
    return shares;
}

const MonsterValues& drawTarget(const std::vector<MissionMonsterAttr>& taken, Random& random) {
    while (true) {
        // Unsuitable monsters are simply drawn again, so how many random numbers this uses depends
        // on the catalogue and on the targets already taken.
        const auto& monster = MonsterAttrs::getRandomMonster(MonsterRarity::Uncommon, MonsterRarity::Epic, random);
        if (suitsRandomMission(monster) && std::ranges::count(taken, monster.name, &MissionMonsterAttr::name) == 0)
            return monster;
    }
}

bool isPlainHunt(const MissionAttrs& mission) {
    // Any condition beyond a number of monsters, a minimum size included, makes the mission more
    // than a plain hunt, and update then leaves its reward as it is.
    return !mission.missionOneOfEach && mission.missionAllRarity == MonsterRarity::None && mission.missionWeapon <= 0 &&
           mission.specialMonster.empty() &&
           std::ranges::none_of(mission.monsters, [](const auto& target) { return target.minSize > 0; });
}

}  // namespace

int MissionMonsterAttr::remainingCount() const {
    Log::error("quantity: {} | total: {}", quantity, total);
    return quantity - total;
}

bool MissionMonsterAttr::valid() const {
    // The record has to exceed `minSize`; one that equals it does not count.
    return total >= quantity && missionMonster(name).sizeRecord > minSize;
}

float MissionMonsterAttr::getValue() const {
    return missionMonster(name).levelValues.coins.x * quantity;
}

MissionAttrs MissionAttrs::generate(int seed, float valueAmmount, float valuefactor) {
    // The same seed and catalogue give the same mission, as long as the order of draws stays:
    // number of targets, shares, then monsters.
    Random random(seed);
    // With too few monsters to choose from, the draw of a target would never end.
    const int targets =
        std::min(random.between(1, mostRandomTargets), MonsterAttrs::instance->count(suitsRandomMission));
    MissionAttrs mission;
    mission.nameText = "quest_generic_name";
    mission.text = "quest_generic";
    float worth = 0;
    for (const float share : drawShares(valueAmmount, targets, random)) {
        const MonsterValues& monster = drawTarget(mission.monsters, random);
        const float coins = std::trunc(monster.levelValues.coins.x);
        // A share of 1000 at 30 coins each is 33.3, so 34 monsters are asked for. The clamp keeps
        // the number between 1 and 300.
        const int quantity = ceilToInt(std::clamp(share / coins, 1.f, mostOfOneTarget));
        mission.monsters.push_back({.name = monster.name, .quantity = quantity});
        // Counted from the rounded quantity, so the reward follows what is really asked: 34 at 30
        // coins are worth 1020, times `valuefactor`, and not the share of 1000.
        worth += coins * quantity * valuefactor;
    }
    mission.reward.value = Money::normalize(worth);
    return mission;
}

bool MissionAttrs::valid() const {
    // An empty list passes, so a mission may consist of the other conditions alone.
    if (!std::ranges::all_of(monsters, &MissionMonsterAttr::valid))
        return false;
    if (missionAllRarity != MonsterRarity::None && !MonsterAttrs::allRarity(missionAllRarity))
        return false;
    if (missionOneOfEach && !MonsterAttrs::oneOfEach())
        return false;
    if (!specialMonster.empty())
        return isSpecialMonsterCaught(specialMonsterName);
    return missionWeapon <= 0 || Weapons::instance->hasSword(missionWeapon);
}

void MissionAttrs::process() {
    for (MissionMonsterAttr& target : monsters)
        target.process();
    // Of the conditions besides the listed monsters only this one takes anything from the player
    // here.
    if (missionOneOfEach)
        MonsterAttrs::removeOneOfEach();
    reward.process();
}

void MissionAttrs::update() {
    // The exchange must come first: it marks the mission as updated even when it is no plain hunt,
    // and a second call cannot raise the reward again.
    if (std::exchange(updated, true) || !isPlainHunt(*this))
        return;
    float worth = 0;
    for (const MissionMonsterAttr& target : monsters)
        worth += target.getValue();
    fitReward(reward, worth, rewardGain, NPCS::instance->missionValueFactor, NPCS::instance->missionStarsFactor);
}

void MissionAttrs::check(ContentCheck& check, const Node& owner) const {
    for (const std::string& key : {nameText, text, descText})
        checkMissionText(check, key);
    for (const MissionMonsterAttr& target : monsters)
        checkMissionMonster(check, owner, target.name);
    if (!specialMonster.empty()) {
        checkMissionMonster(check, owner, specialMonster);
        // valid looks the special monster up by this name, not by the kind of monster.
        check.require(!specialMonsterName.empty(), nameText + ": its special monster has no name of its own");
    }
    if (missionWeapon > 0)
        checkMissionWeapon(check, owner, missionWeapon);
    reward.check(check, owner);
}
