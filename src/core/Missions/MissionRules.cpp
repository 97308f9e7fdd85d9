/*
 * Holds rules for missions: which special monsters are beaten, which monsters suit a random hunt,
 * how large a computed reward is, and whether content names things that exist. The functions keep
 * no state of their own and read the saved keys and the catalogues. The checks report to
 * `ContentCheck`, whereas `missionMonster` throws.
 */
#include "core/Missions/MissionRules.h"

#include "core/Currencies/Money.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "core/Values/CatalogueChecks.h"

// The text is part of the save, spelling included: changing it would make beaten monsters count as
// unbeaten.
std::string specialMonsterKey(std::string_view specialMonsterName) {
    return fmt::format("SpecialMonsterColected: {}", specialMonsterName);
}

// The key's presence is the whole record; its stored value is not read.
bool isSpecialMonsterCaught(std::string_view specialMonsterName) {
    return SecurePrefs::instance->hasKey(specialMonsterKey(specialMonsterName));
}

MonsterValues& missionMonster(std::string_view name) {
    if (MonsterValues* monster = MonsterAttrs::get(name))
        return *monster;
    throwUnknownEntry(typeid(MonsterValues), name);
}

bool suitsRandomMission(const MonsterValues& monster) {
    return monster.rarity >= MonsterRarity::Uncommon && monster.isOrdinary() && monster.section != MonsterSection::None;
}

// The amount already in the reward only selects the kind and is then replaced. A reward of skill
// points or of a named thing stays as it is.
void fitReward(MissionRewardAttr& reward, float worth, float rewardGain, float valueFactor, float starsFactor) {
    // What each kind of reward pays for a coin's worth of monsters, before `rewardGain`.
    constexpr float gemRate = 1, coinRate = 1.75f, starRate = 2.25f;
    // Stars come in steps: a worth of 666 with `rewardGain` 0 and `starsFactor` 1 gives 666 * 2.25
    // / 333 = 4.5, rounded up to 5 steps, so 15 times `Stars::factor`.
    constexpr float coinsPerStarStep = 333;
    constexpr int starsPerStep = 3;

    // Gems also have a positive `value`, so they must be tested before plain coins.
    if (reward.value > 0 && reward.coin)
        reward.value = ceilToInt(Money::getCoins(truncateToInt(worth * (rewardGain + gemRate))) * valueFactor);
    else if (reward.value > 0)
        reward.value = Money::normalize(worth * (rewardGain + coinRate) * valueFactor);
    else if (reward.stars > 0)
        reward.stars = Stars::instance->factor * starsPerStep *
                       ceilToInt(starsFactor * (worth * (rewardGain + starRate) / coinsPerStarStep));
}

void checkMissionMonster(ContentCheck& check, const Node& owner, std::string_view name) {
    const auto* catalogue = catalogueNear<MonsterAttrs>(owner);
    check.require(!catalogue || findNamed(catalogue->monstersAttrs, name),
                  fmt::format("there is no monster \"{}\"", name));
}

void checkMissionWeapon(ContentCheck& check, const Node& owner, int id) {
    const auto* catalogue = catalogueNear<Weapons>(owner);
    // The id is a position in the list: with 5 weapons, 0 to 4 pass.
    check.require(!catalogue || (id >= 0 && id < std::ssize(catalogue->weapons)),
                  fmt::format("there is no weapon {}", id));
}

void checkMissionText(ContentCheck& check, std::string_view key) {
    if (!key.empty())
        TextLang::require(check, TextLang::quests, key);
}
