#pragma once

// What the characters' missions and the generic ones share.

#include "core/Missions/MissionRewardAttr.h"

class MonsterValues;

/// The key that the end of a battle stores once that special monster is beaten.
std::string specialMonsterKey(std::string_view specialMonsterName);
bool isSpecialMonsterCaught(std::string_view specialMonsterName);

/// Throws std::out_of_range for an unknown name.
MonsterValues& missionMonster(std::string_view name);
bool suitsRandomMission(const MonsterValues& monster);

/// Sets the amount of a reward in coins, gems or experience for a hunt of monsters that are `worth` so many coins.
void fitReward(MissionRewardAttr& reward, float worth, float rewardGain, float valueFactor, float starsFactor);

// Each reports what the catalogue around `owner` lacks.
void checkMissionMonster(ContentCheck& check, const Node& owner, std::string_view name);
void checkMissionWeapon(ContentCheck& check, const Node& owner, int id);
void checkMissionText(ContentCheck& check, std::string_view key);
