#pragma once

#include "core/Monsters/MonsterValues.h"
#include "core/Persistence/SaveLoad.h"

class Random;

struct MonsterRarityAttrs {
    int value = 0;
    float prob = 0;  ///< Its weight among wild monsters. Only the whole part counts.
    SpriteRef layoutSprite;
};
BOOST_DESCRIBE_STRUCT(MonsterRarityAttrs, (), (value, prob, layoutSprite))

/// The catalogue of monsters, which also keeps the player's collection.
class MonsterAttrs : public SaveLoad {
public:
    static inline Ref<MonsterAttrs> instance;

    std::vector<Ref<MonsterValues>> monstersAttrs;
    std::vector<MonsterRarityAttrs> monsterRarityAttrs;  ///< From Common up.
    SpriteRef bossLayoutSprite;

    /// Null for an empty name, and for an unknown one, which is logged.
    static MonsterValues* get(std::string_view name);

    static const MonsterRarityAttrs& getRarity(MonsterRarity rarity);
    // Of the named monster's rarity; these throw std::out_of_range for an unknown name.
    static const MonsterRarityAttrs& getRarity(std::string_view name);
    static int getProb(std::string_view name) { return truncateToInt(getRarity(name).prob); }
    static int getStartValue(std::string_view name) { return getRarity(name).value; }

    static int countKnows();
    static bool allKnows() { return countKnows() == std::ssize(instance->monstersAttrs); }
    /// Whether every monster of that rarity, bosses aside, is discovered.
    static bool allRarity(MonsterRarity rarity);
    /// Whether the player holds one of every ordinary monster.
    static bool oneOfEach();
    static void removeOneOfEach();

    /// The range must hold a monster.
    static MonsterValues& getRandomMonster(MonsterRarity minRarity, MonsterRarity maxRarity, Random& random);
    /// `value0` if that is positive, or else the way from it to `value1` over the first five ranks.
    static float iterpolateRank(int rank, float value0, float value1);

    template <class Test>
    int count(const Test& test) const {
        return std::ranges::count_if(monstersAttrs, [&](const MonsterValues* each) { return each && test(*each); });
    }

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(monstersAttrs); }
    void onCreate() override { instance = this; }
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
};
BOOST_DESCRIBE_STRUCT(MonsterAttrs, (SaveLoad), (monstersAttrs, monsterRarityAttrs, bossLayoutSprite))
