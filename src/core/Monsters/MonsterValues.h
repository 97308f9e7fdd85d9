#pragma once

#include "core/Monsters/Drops.h"
#include "core/Monsters/MonsterBattleValues.h"
#include "core/Monsters/MonsterKinds.h"
#include "core/Values/CatalogueEntry.h"
#include "engine/scene/Lasting.h"

/// One kind of monster, and what the player has caught of it.
class MonsterValues : public CatalogueEntry {
public:
    static inline Lasting<int> collected;  ///< Catches of every kind together.

    int id = -1;  ///< Its index in the catalogue.
    MonsterRarity rarity = MonsterRarity::Common;
    int testLevel = 0;  ///< If positive, it is always met at this level.
    MonsterSection section = MonsterSection::None;
    int dungeonLevel = 0;
    bool day = true;
    bool night = false;
    Element element = Element::None;
    MonsterLevelValues levelValues;
    float minSize = 0.5f;
    float maxSize = 1;
    std::vector<MinMax> minMaxSettings;
    std::vector<SkillResistance> skillResistance;
    float missChance = 0;
    float criticalChance = 0;
    Drops drops;
    std::vector<MonsterSkill> skills;
    std::vector<ComboList> combos;
    float pushForce = 0;
    float defaultTimerStart = 0;
    std::vector<DangerZoneSettings> dangerZoneSettings;
    StrokeAnimType strokeAnim = StrokeAnimType::Normal;
    bool boss = false;
    bool aquatic = false;
    bool fixedPrice = false;
    bool needAttack = false;
    std::string tile;  ///< The template that shows it on the map; empty for the common one.
    int effectLevel = 0;

    bool inCombo = false;
    int quantity = 0;      ///< Held for missions.
    float sizeRecord = 0;  ///< The largest caught.
    bool know = false;     ///< Discovered.

    /// Counts `n` catches. They are held only while an accepted mission asks for this monster.
    bool add(int n, float size);
    bool add(float size);
    void sub(int n) { quantity = std::max(quantity - n, 0); }
    void resetQuantity() { quantity = 0; }

    float getHuntSpeed() const { return (100 - static_cast<int>(rarity)) / 100.f; }
    bool isLend() const { return rarity == MonsterRarity::Lendary && section != MonsterSection::None && !boss; }
    /// Neither legendary nor a boss.
    bool isOrdinary() const { return rarity != MonsterRarity::Lendary && !boss; }
    MonsterLevelValues getLevelValues(float k) const { return levelValues.at(k); }

    void onCheck(ContentCheck& check) const override;

private:
    void countCatches(int n);
    TextGroup textGroup() const override { return TextLang::monsters; }
};
BOOST_DESCRIBE_STRUCT(MonsterValues, (CatalogueEntry),
                      (id, rarity, testLevel, section, dungeonLevel, day, night, element, levelValues, minSize, maxSize,
                       minMaxSettings, skillResistance, missChance, criticalChance, drops, skills, combos, pushForce,
                       defaultTimerStart, dangerZoneSettings, strokeAnim, boss, aquatic, fixedPrice, needAttack, tile,
                       effectLevel))
