#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

class Image;
class Text;
class Weapon;
struct WeaponSkill;

/// A weapon's card. All but the picture is optional.
class WeaponView : public Component {
public:
    Ref<Image> image;
    Ref<Text> nameText;
    Ref<Text> dayText;
    Ref<Text> nightText;
    Ref<Image> effect;
    Ref<Text> effectText;
    Color goodColor;  ///< Of the range in the better half of the day.
    Color normalColor;
    Color badColor;

    void Build(const Weapon& weapon);

    /// Shows the icon of a skill's effect and its power at this hour, or hides what it lacks. Either may be null.
    static void showEffect(const WeaponSkill& skill, Image* icon, Text* power);

private:
    void onEnable() override;

    void showRange(Text* label, int min, int max, int otherMin, int otherMax) const;

    Ref<const Weapon> reference;
};
BOOST_DESCRIBE_STRUCT(WeaponView, (Component),
                      (image, nameText, dayText, nightText, effect, effectText, goodColor, normalColor, badColor))
