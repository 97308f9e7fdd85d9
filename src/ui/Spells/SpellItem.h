#pragma once

#include "ui/Item/BaseItem.h"
#include "ui/Spells/SpellProgressView.h"

class Image;

/// A spell's row on the spells screen. Its node needs a BlackWhiteGroup.
class SpellItem : public BaseItem, public SpellProgressView {
public:
    Ref<Image> image;
    Ref<Node> select;  ///< The frame round the selected row.
    Ref<Text> nameText;
    Ref<Text> levelText;
    Color learnedColor;
    Color notLearnedColor;
    Ref<Node> equipedCheck;
    Ref<Node> lockedGameobject;  ///< Shown while the player's rank is too low to learn it.
    Ref<Text> levelLockedText;

    Ref<Spell> spell;

    void SetupWidget() override;
    /// By the rank that unlocks it, then by its initial.
    int getOrder() const override;
    void showInfo();

private:
    void onEnable() override { redraw(); }
    void onFrame() override { redraw(); }
    void redraw();
};
BOOST_DESCRIBE_STRUCT(SpellItem, (BaseItem, SpellProgressView),
                      (image, select, nameText, levelText, learnedColor, notLearnedColor, equipedCheck,
                       lockedGameobject, levelLockedText, showInfo))
