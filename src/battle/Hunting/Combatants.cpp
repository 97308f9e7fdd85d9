// How the player and the catalogue's monsters become combatants.

#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Items/BaitValues.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/Skins.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Progress/TimeSystem.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Log.h"
#include "world/Maps/BaitManager.h"

namespace {

constexpr int endlessMana = 999999;

// Gives the place within the monster's level range, where 0 is the lowest level and 1 the highest.
float drawLevelFraction(const MonsterValues& entry) {
    // The first battle is against the weakest of its kind.
    if (!TutorialManager::isFinish())
        return 0;
    // An exponent above 1 pushes draws towards 0: with 1.5, a draw of 0.25 becomes 0.125. The
    // level bait skips the draw and takes the top of the range.
    const float drawn = BaitManager::inUse(BaitValues::levelGroup)
                            ? 1
                            : std::pow(stage().random.value(), MonsterCatchManager::instance->highLevelSpawnFactor);
    const Vec2 levels = entry.levelValues.level;
    // Equal bounds must be caught here, or the division below would be by zero.
    if (entry.testLevel <= 0 || levels.x == levels.y)
        return drawn;
    // Turns a fixed test level into a fraction, overriding both draw and bait: level 12 in a range
    // of 10 to 20 gives 0.2.
    return (entry.testLevel - levels.x) / (levels.y - levels.x);
}

}  // namespace

// Builds the player's side from the current profile, skin and weapon. The points are set only when
// a social user is present.
BattleEntityInfo BattleEntityInfo::getDefault() {
    BattleEntityInfo info;
    info.e = Player::instance->affinity;
    info.maxHP = info.maxMP = 1;
    info.refill();
    info.barSpeedFactor = 1;
    info.playerName = Player::getName();
    info.playerSkin = Skins::instance->getID();
    info.rnd = stage().random.value();
    info.level = Stars::instance->rank;
    if (const auto& user = MultiplayerSocial::instance->user)
        info.points = user->rankPoints;
    if (const Weapon* weapon = Weapons::instance->get()) {
        const bool night = TimeSystem::isNight();
        // One weapon range serves for both block and damage, picked by the time of day at the
        // moment of the call. Without a weapon the four fields keep their defaults.
        info.minBlock = info.minDamage = night ? weapon->nightMin : weapon->dayMin;
        info.maxBlock = info.maxDamage = night ? weapon->nightMax : weapon->dayMax;
    }
    return info;
}

// Builds a monster's side from its catalogue entry, or returns nothing for an unknown name, so
// callers must check the result.
std::optional<BattleEntityInfo> BattleEntityInfo::getMonster(std::string_view name, bool isMiniBoss, float rndK) {
    const MonsterValues* entry = MonsterAttrs::get(name);
    if (!entry)
        return std::nullopt;
    const float drawn = drawLevelFraction(*entry);

    BattleEntityInfo info;
    // A non-zero rndK wins even for a mini boss, so 0.4 is used as it is. 0 means not given: a
    // mini boss then gets 0 and other monsters the drawn fraction.
    info.k = rndK != 0 ? rndK : isMiniBoss ? 0 : drawn;
    const MonsterLevelValues values = entry->getLevelValues(info.k);
    Log::info("Monster Level: {}", values.level.x);
    info.e = entry->element;
    info.isMonster = true;
    info.monsterName = name;
    info.level = truncateToInt(values.level.x);
    info.maxHP = truncateToInt(values.hp.x);
    info.maxMP = endlessMana;
    info.refill();
    info.barSpeedFactor = values.barSpeedFactor.x;
    info.powerFactor = values.powerFactor.x;
    info.dmgFactor = values.damage.z;
    info.minBlock = values.block.x;
    info.maxBlock = values.block.y;
    // The damage range comes from the entry itself, not from the values worked out for this level.
    // The level reaches damage through dmgFactor above. Fractions are cut off, so 12.7 becomes 12.
    info.minDamage = std::trunc(entry->levelValues.damage.x);
    info.maxDamage = std::trunc(entry->levelValues.damage.y);
    info.timerStart = info.defaultTimeToAttack = entry->defaultTimerStart;
    info.pushForce = entry->pushForce;
    info.minMaxSettings = entry->minMaxSettings;
    info.skillResistance = entry->skillResistance;
    info.dangerZoneSettings = entry->dangerZoneSettings;
    return info;
}

// Looks the entry up by name on each call. It is null for a player, so callers must test it.
MonsterValues* BattleEntityInfo::entry() const {
    return isMonster ? MonsterAttrs::get(monsterName) : nullptr;
}
