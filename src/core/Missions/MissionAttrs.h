#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "core/Monsters/MonsterKinds.h"

#include <vector>

/// One monster that a mission asks for.
struct MissionMonsterAttr {
    std::string name;
    int quantity = 0;
    float minSize = -1;  ///< The player's record must be larger.

    int total = 0;  ///< Caught so far for this mission.

    int remainingCount() const;
    bool valid() const;
    /// What the monsters are worth in coins.
    float getValue() const;
    void process() { resetTotal(); }
    void resetTotal() { total = 0; }
};
BOOST_DESCRIBE_STRUCT(MissionMonsterAttr, (), (name, quantity, minSize))

/// A mission that a character on the map gives.
struct MissionAttrs {
    static constexpr int mostRandomTargets = 3;

    // Keys of the "Quests" texts.
    std::string nameText;
    std::string text;
    std::string descText;

    std::vector<MissionMonsterAttr> monsters;
    int missionWeapon = -1;                                ///< If positive, the id of a weapon to own.
    MonsterRarity missionAllRarity = MonsterRarity::None;  ///< A rarity to discover in full.
    bool missionOneOfEach = false;
    std::string specialMonster;      ///< The kind of a monster to beat, which is then met in a stronger form.
    std::string specialMonsterName;  ///< That one monster's own name.
    float specialMonsterDamage = 1.5f;
    float specialMonsterPower = 1.5f;
    float specialMonsterLife = 2;
    MissionRewardAttr reward;
    float rewardGain = 0;  ///< Tunes the reward of a plain hunt, whose amount is computed.

    /// A hunt worth about `valueAmmount` coins. A seed always gives the same one, and draws nothing from the stage.
    static MissionAttrs generate(int seed, float valueAmmount, float valuefactor);

    /// Whether it is complete.
    bool valid() const;
    /// Hands it in.
    void process();
    /// Fits the reward of a plain hunt to what its monsters are worth, the first time only.
    void update();

    void check(ContentCheck& check, const Node& owner) const;

    bool updated = false;
};
BOOST_DESCRIBE_STRUCT(MissionAttrs, (),
                      (nameText, text, descText, monsters, missionWeapon, missionAllRarity, missionOneOfEach,
                       specialMonster, specialMonsterName, specialMonsterDamage, specialMonsterPower,
                       specialMonsterLife, reward, rewardGain))
