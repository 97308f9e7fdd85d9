#pragma once

#include "battle/Hunting/ActiveEffects.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// The chip of one type of effect on one side: its icon, the seconds left and how many there are.
class BattleSkillItemManager : public Component {
public:
    using Record = std::shared_ptr<const EffectTypeAttrsCount>;

    Ref<Image> skillSpr;
    Ref<Text> durationText;
    Ref<Text> quantity;
    Ref<Node> quantityParent;

    void Build(Record ef, SpriteRef sprite);
    /// It goes on showing the seconds of the record that it follows.
    void AddQuantity() { setQuantity(quantityInt + 1); }
    /// From now on it follows `next`.
    void RemoveQuantity(Record next);

private:
    void onFrame() override { showTime(); }

    void setQuantity(int count);
    void showTime();

    Record effect;
    int quantityInt = 1;
};
BOOST_DESCRIBE_STRUCT(BattleSkillItemManager, (Component), (skillSpr, durationText, quantity, quantityParent))

/// One side's chips, which are its node's children, and the pointers that its damage over time adds to the meter's
/// arrows. Both are named after their effect.
class EffectChipRow : public Component {
public:
    Ref<BattleSkillItemManager> battleSkillPrefab;
    Ref<Node> skillPointer;  ///< A template whose first child is an Image.
    Ref<Node> skillPointerParent;

    void add(BattleSkillItemManager::Record ef);
    /// One effect of that type has ended; `next` is the one of those left that ends first, or null.
    void remove(EffectType type, BattleSkillItemManager::Record next);
    void clear();

private:
    void destroyChip(const std::string& name);
};
BOOST_DESCRIBE_STRUCT(EffectChipRow, (Component), (battleSkillPrefab, skillPointer, skillPointerParent))
