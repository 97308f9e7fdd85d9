#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

#include <optional>
#include <vector>

class Image;
class Spell;
class Text;

/// Base of whatever shows one of the four spell slots, in a battle or on the spells screen: the spell's icon, summary
/// and charges, the bar of its recharge, and the slot's lock. Every view is optional.
class SpellSlotView : public Component {
public:
    int i = 0;       ///< The slot, from 0.
    Ref<Node> view;  ///< Holds what is shown of the spell.
    Ref<Image> image;
    Ref<Text> dmgText;
    Ref<Text> manaText;
    Ref<Text> turnsText;
    Ref<Text> durationText;
    std::vector<Ref<Text>> chargeText;  ///< When a charge comes, the Animator of each one's parent plays "play".
    std::vector<Ref<Node>> buttonBarCooldown;
    Ref<Node> lockedView;
    Ref<Text> lockedText;

    void UpdateCooldownBar();

protected:
    void showLock();
    /// Draws the icon and the summary of `m_referenceSpell`, if there is one.
    void showSummary();
    /// For every frame while there is one.
    void showCharges();

    Ref<Spell> m_referenceSpell;

private:
    std::optional<Color> startDmgColor;
};
BOOST_DESCRIBE_STRUCT(SpellSlotView, (Component),
                      (i, view, image, dmgText, manaText, turnsText, durationText, chargeText, buttonBarCooldown,
                       lockedView, lockedText))

/// The battle's button for the spell in one slot.
class SpellBattleItem : public SpellSlotView {
public:
    void SetupWidget(Spell* spell);
    void use();

private:
    void onEnable() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(SpellBattleItem, (SpellSlotView), (use))
