#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "core/Monsters/MonsterKinds.h"

#include <optional>
#include <vector>

BOOST_DEFINE_ENUM_CLASS(RequireType, Monster, MonsterSize, Item, Boss, AllRarity, OneOfEach, Weapon)

/// One requirement of a generic mission. Its `type` says which of the other fields count.
struct MissionRequireAttr {
    RequireType type = RequireType::Monster;
    std::string name{};  ///< Of a monster or an item.
    int quantity = 0;
    float minSize = -1;
    std::string specialMonsterName{};
    MonsterRarity rarity = MonsterRarity::None;
    int weapon = 0;  ///< An id.

    bool valid() const;
    /// Takes what it asks for from the player.
    void process() const;
    /// How many items or monsters are still missing; negative when there are more.
    int diff() const;
    /// What the monsters are worth in coins.
    float getValue() const;

    void check(ContentCheck& check, const Node& owner) const;
};
BOOST_DESCRIBE_STRUCT(MissionRequireAttr, (), (type, name, quantity, minSize, specialMonsterName, rarity, weapon))

/// The mission of a dungeon's door or boss, or of a nameless character.
struct MissionGenericAttrs {
    // Keys of the "Quests" texts.
    std::string nameText;
    std::string text;

    std::vector<MissionRequireAttr> requirements;
    std::optional<MissionRewardAttr> reward;
    float rewardGain = 0;

    bool valid() const;
    /// Hands it in.
    void process() const;
    /// Fits the reward to what the monsters are worth, the first time only, if it asks for just monsters and items.
    void update();

    void check(ContentCheck& check, const Node& owner) const;

    bool updated = false;
};
BOOST_DESCRIBE_STRUCT(MissionGenericAttrs, (), (nameText, text, requirements, reward, rewardGain))
