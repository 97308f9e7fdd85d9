#pragma once

#include "core/Possessions/Weapons.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Weapons/WeaponInfoScreen.h"

/// Names a weapon's attack and lists what it does, for a screen with more room than the attack button has.
class BattleSlashView : public Component {
public:
    Ref<Text> nameText;
    Ref<WeaponSkillView> skillView;

    void build(const Weapon& weapon) {
        nameText->text = TextLang::get(weapon.primary.name);
        skillView->build(weapon, weapon.primary);
    }
};
BOOST_DESCRIBE_STRUCT(BattleSlashView, (Component), (nameText, skillView))
