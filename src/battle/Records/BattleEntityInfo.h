#pragma once

#include "core/Monsters/MonsterBattleValues.h"

#include <optional>

class MonsterValues;

/// One combatant. Its binary form holds only who it is: one that was read has no pull, ranges or resistances.
struct BattleEntityInfo {
    Element e = Element::None;
    int maxHP = 0;  ///< The opponent's is the meter's range.
    int maxMP = 0;
    int mp = 0;
    float barSpeedFactor = 0;
    bool isMonster = false;
    std::string monsterName;
    /// Of a mission's named monster. It is missing, rather than empty, on one that no hunt has looked over.
    std::optional<std::string> specialName;
    std::string playerName;
    int playerSkin = 0;
    float rnd = 0;  ///< From 0 to 1.
    int level = 0;
    int points = 0;  ///< Online rank points.
    float k = 0;     ///< How far up its range of levels a monster is, from 0 to 1.

    // Not in the binary form.
    int hp = 0;
    float powerFactor = 1;
    float dmgFactor = 1;
    float timerStart = 0;
    float pushForce = 0;
    float minDamage = 0;
    float maxDamage = 0;
    float minBlock = 0;  ///< With `maxBlock`, the range of the attack bar.
    float maxBlock = 0;
    float defaultTimeToAttack = 0;
    bool isArena = false;
    std::vector<MinMax> minMaxSettings;
    std::vector<SkillResistance> skillResistance;
    std::vector<DangerZoneSettings> dangerZoneSettings;

    /// The local player, with the selected weapon's range at this hour.
    static BattleEntityInfo getDefault();
    /// A monster of the catalogue, `rndK` of the way up its levels; with 0, at a level of chance, or at its lowest if
    /// it is a mini boss. None for an unknown name.
    static std::optional<BattleEntityInfo> getMonster(std::string_view name, bool isMiniBoss, float rndK);

    bool isSpecial() const { return specialName && !specialName->empty(); }
    /// Null for a player, and for a monster that the catalogue lacks.
    MonsterValues* entry() const;
    /// Fills its hit points and mana.
    void refill();

    std::string serialize() const;
    /// None when the bytes are faulty.
    static std::optional<BattleEntityInfo> deserialize(std::string_view bytes);
};
