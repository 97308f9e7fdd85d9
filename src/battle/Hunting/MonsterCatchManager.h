#pragma once

#include "engine/scene/Component.h"

/// How the player's attack grows with rank.
struct LevelUpDamageSettings {
    int attackBonusPerLevel = 0;
    int levelToAdd = 0;  ///< Every so many ranks, each rank adds one more; 0 for never.
    float minDamageFactor = 0.25f;
};
BOOST_DESCRIBE_STRUCT(LevelUpDamageSettings, (), (attackBonusPerLevel, levelToAdd, minDamageFactor))

/// Runs battles.
class MonsterCatchManager : public Component {
public:
    static inline Ref<MonsterCatchManager> instance;

    LevelUpDamageSettings levelUpDamageSettings;

    static void startHunt(const std::string& /*monsterName*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MonsterCatchManager, (Component), (levelUpDamageSettings))
