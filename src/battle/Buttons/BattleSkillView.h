#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

class Image;
class Text;
class Weapon;
struct WeaponSkill;

/// The attack button, on its node, and what the weapon does in this battle.
class BattleSkillView : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> damageText;
    Ref<Text> manaText;  ///< Optional.
    Ref<Text> accuracyText;
    Ref<Image> effectImage;
    Ref<Text> effectText;
    Color goodColor;  ///< Of a range above the weapon's best.
    Color normalColor;
    Color badColor;

    void build(const Weapon& weapon, const WeaponSkill& skill, int minDmg, int maxDmg);

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(BattleSkillView, (Component),
                      (nameText, damageText, manaText, accuracyText, effectImage, effectText, goodColor, normalColor,
                       badColor))
