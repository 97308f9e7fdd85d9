#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class Weapon;
class WeaponView;
struct WeaponSkill;

/// The figures of a weapon's attack. Every part is optional.
class WeaponSkillView : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> damageText;  ///< At this hour.
    Ref<Text> damageDayText;
    Ref<Text> damageNightText;
    Ref<Text> manaText;
    Ref<Text> accuracyText;
    Ref<Text> turnsText;
    Ref<Image> effectImage;
    Ref<Text> effectText;  ///< The chance that the effect goes with a hit.

    void build(const Weapon& weapon, const WeaponSkill& skill);
};
BOOST_DESCRIBE_STRUCT(WeaponSkillView, (Component),
                      (nameText, damageText, damageDayText, damageNightText, manaText, accuracyText, turnsText,
                       effectImage, effectText))

/// A weapon's details.
class WeaponInfoScreen : public Component {
public:
    static inline Ref<WeaponInfoScreen> instance;

    Ref<Node> screen;
    Ref<WeaponView> weaponView;
    Ref<Text> descriptionText;
    Ref<WeaponSkillView> primary;

    void show(Weapon& weapon);
    void hide();

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(WeaponInfoScreen, (Component), (screen, weaponView, descriptionText, primary, hide))
