#pragma once

#include "engine/scene/Component.h"
#include "ui/Spells/SpellProgressView.h"

class Animator;
class AudioSource;
class Image;
class SpellItem;

/// The details of the selected spell: each value beside what the next level makes of it, and the button that pays for
/// that level. A value and its next one share a parent, which is hidden when the spell has no such value.
class SpellInfoView : public Component, public SpellProgressView {
public:
    Ref<Node> view;
    Ref<Image> picture;
    Ref<Text> nameText;
    Ref<Text> effectText;  ///< The description.
    Ref<Text> totalPointsText;
    Ref<Text> damageText, nextDamageText;
    Ref<Text> damageDayText, nextDamageDayText;
    Ref<Text> damageNightText, nextDamageNightText;
    Ref<Text> manaText, nextManaText;  ///< Of charges.
    Ref<Text> accText, nextAccText;    ///< Of the cooldown.
    Ref<Text> turnsText, nextTurnsText;
    Ref<Text> durationText, nextDurationText;
    Ref<Node> equipButton, unequipButton;  ///< Optional.
    Ref<Node> upgradeButton, learnButton;
    Ref<AudioSource> upgradeSound;
    Ref<Animator> anim;  ///< Plays "Upgrade".

    /// Shows the spell of `row`, or with null hides the panel.
    void build(SpellItem* row);
    void UpdatePanel();
    /// Learns the spell, or raises it by a level.
    void upgrade();

private:
    void onFrame() override { UpdatePanel(); }
    void drawPower(const Spell& shown) const;
    void drawTiming(const Spell& shown) const;
    void drawButtons(const Spell& shown) const;

    Ref<SpellItem> spell;
};
BOOST_DESCRIBE_STRUCT(SpellInfoView, (Component, SpellProgressView),
                      (view, picture, nameText, effectText, totalPointsText, damageText, nextDamageText, damageDayText,
                       nextDamageDayText, damageNightText, nextDamageNightText, manaText, nextManaText, accText,
                       nextAccText, turnsText, nextTurnsText, durationText, nextDurationText, equipButton,
                       unequipButton, upgradeButton, learnButton, upgradeSound, anim, upgrade))
