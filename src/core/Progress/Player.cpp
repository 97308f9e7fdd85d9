/*
 * Pays out spell points as the rank in Stars rises and works out the attack bonus for a rank. Two
 * markers follow the rank: lastRank for points already granted, seenRank for changes noticed by
 * onFrame. Neither is saved; loadRank sets both to the loaded rank, so points and rank must be
 * stored in step.
 */
#include "core/Progress/Player.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Progress/Stars.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Enums.h"
#include "support/Log.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Options/ReviewManager.h"

namespace {

constexpr const char* pointsKey = "player-spell-points";
constexpr const char* affinityKey = "player-affinity";
constexpr int ranksBetweenRatingRequests = 3;

LevelUpDamageSettings damageSettings() {
    return MonsterCatchManager::instance ? MonsterCatchManager::instance->levelUpDamageSettings
                                         : LevelUpDamageSettings();
}

}  // namespace

void Player::addSkillPoints(int n) {
    spellPoints = saturatingAdd(spellPoints, n);
}

int Player::getAttackExtraAdd(int level) {
    const LevelUpDamageSettings settings = damageSettings();
    // With a bonus of 2 and levelToAdd 5, level 12 gives 2 + 12 / 5 = 4. A levelToAdd of 0 turns
    // the growing part off and avoids a division by zero.
    return settings.attackBonusPerLevel + (settings.levelToAdd == 0 ? 0 : level / settings.levelToAdd);
}

int Player::getAttackExtraAddTotal(int level) {
    // Sums the ranks already left, not the current one: with a bonus of 1 and levelToAdd 2, level
    // 4 gives 1 + 1 + 2 + 2 = 6.
    int total = 0;
    for (int passed = 0; passed < level; ++passed)
        total += getAttackExtraAdd(passed);
    return total;
}

std::string Player::getName() {
    const MultiplayerSocial* account = MultiplayerSocial::instance;
    return account && account->user && !account->user->name.empty() ? account->user->name : TextLang::get("player");
}

void Player::loadRank() {
    spellPoints = SecurePrefs::instance->getInt(pointsKey, 1, 0);
    lastRank = seenRank = Stars::instance->rank;
}

void Player::grantPoints() {
    // Each rank passed is paid separately: going from 9 to 11 grants 1 + 2 = 3 points. As lastRank
    // moves along, a second call for the same rise adds nothing.
    for (; Stars::instance && lastRank < Stars::instance->rank; ++lastRank)
        addSkillPoints(getSpellPointsAdd(lastRank));
}

void Player::onFrame() {
    const int rank = Stars::instance->rank;
    // The exchange records the new rank while comparing the old, so what follows runs once for
    // each change. It tests seenRank because onSave may already have moved lastRank.
    if (std::exchange(seenRank, rank) == rank)
        return;
    grantPoints();
    if (rank % ranksBetweenRatingRequests == 0)
        ReviewManager::askIfDue();
}

void Player::onSave(SecurePrefs& prefs) {
    // A reward saves in the very frame of a rise, and the rank must not be stored without its points.
    grantPoints();
    prefs.set(pointsKey, spellPoints);
    prefs.set(affinityKey, static_cast<int>(affinity));
}

void Player::onLoad(SecurePrefs& prefs) {
    affinity = static_cast<Element>(prefs.getIndex(affinityKey, enumValues<Element>().size()));
    Log::info("{}", enumName(affinity));
}
