/*
 * Tests, charges and rewards missions made of typed requirements, where `type` picks the branch
 * that each operation takes. A mission is complete when all its requirements are; handing it in
 * takes their cost first and then grants the optional reward. `update()` can replace the reward's
 * written amount with one computed from the monsters asked for. Progress is read live from the
 * catalogues and the saved keys, so no count is kept here.
 */
#include "core/Missions/MissionGenericAttrs.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Missions/MissionRules.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/Weapons.h"
#include "engine/content/Reader.h"

bool MissionRequireAttr::valid() const {
    switch (type) {
    case RequireType::Monster:
    case RequireType::Item: return diff() <= 0;
    case RequireType::MonsterSize: return missionMonster(name).sizeRecord > minSize;
    case RequireType::Boss: return isSpecialMonsterCaught(specialMonsterName);
    case RequireType::AllRarity: return MonsterAttrs::allRarity(rarity);
    case RequireType::OneOfEach: return MonsterAttrs::oneOfEach();
    case RequireType::Weapon: return Weapons::instance->hasSword(weapon);
    }
    return false;
}

// Monsters, items and one-of-each are used up; the other kinds are only looked at, so meeting them
// costs nothing. `valid()` is not asked first.
void MissionRequireAttr::process() const {
    if (type == RequireType::Monster)
        missionMonster(name).sub(quantity);
    else if (type == RequireType::Item)
        ItemsAttrs::get(name)->add(-quantity, true);
    else if (type == RequireType::OneOfEach)
        MonsterAttrs::removeOneOfEach();
}

// Needing 5 with 3 in hand gives 2; with 7 in hand it gives -2, which `valid()` accepts as it
// wants 0 or less.
int MissionRequireAttr::diff() const {
    if (type == RequireType::Item)
        return quantity - ItemsAttrs::get(name)->count;
    return type == RequireType::Monster ? quantity - missionMonster(name).quantity : 0;
}

float MissionRequireAttr::getValue() const {
    return type == RequireType::Monster ? missionMonster(name).levelValues.coins.x * quantity : 0;
}

void MissionRequireAttr::check(ContentCheck& check, const Node& owner) const {
    if (type == RequireType::Monster || type == RequireType::MonsterSize)
        checkMissionMonster(check, owner, name);
    else if (type == RequireType::Item)
        check.require(ItemsAttrs::exists(name), "there is no item \"" + name + '"');
    else if (type == RequireType::Weapon)
        checkMissionWeapon(check, owner, weapon);
}

bool MissionGenericAttrs::valid() const {
    return std::ranges::all_of(requirements, &MissionRequireAttr::valid);
}

void MissionGenericAttrs::process() const {
    for (const MissionRequireAttr& requirement : requirements)
        requirement.process();
    if (reward)
        reward->process();
}

void MissionGenericAttrs::update() {
    // The flag goes up even when nothing is fitted, so the monsters' values at the first call
    // settle the amount.
    if (std::exchange(updated, true) || !reward)
        return;
    float worth = 0;
    for (const MissionRequireAttr& requirement : requirements) {
        // One requirement of another kind keeps the written reward. Items pass this test but add 0
        // to the worth.
        if (requirement.type != RequireType::Monster && requirement.type != RequireType::Item)
            return;
        worth += requirement.getValue();
    }
    fitReward(*reward, worth, rewardGain, 1, 1);
}

void MissionGenericAttrs::check(ContentCheck& check, const Node& owner) const {
    checkMissionText(check, nameText);
    checkMissionText(check, text);
    for (const MissionRequireAttr& requirement : requirements)
        requirement.check(check, owner);
    if (reward)
        reward->check(check, owner);
}
