#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "ui/Localisation/TextLang.h"

/// What ends a step: its own button, or the condition that the `wait` field of that name gives.
BOOST_DEFINE_ENUM_CLASS(WaitMode, Button, Screen, Castle, Item, Weapon, Selection, Message)

/// One thing that the guide says, and what the player may do meanwhile.
struct Step {
    std::string name;
    TextLang text;
    SpriteRef face;  ///< The guide's expression. Without one she keeps the last.
    WaitMode waitMode = WaitMode::Button;
    Ref<Node> waitActive;
    Ref<Node> waitDisable;
    std::string waitCastle;
    std::string waitItem;
    std::string waitWeapon;
    std::string waitMsg;
    bool enableBattle = false;   ///< Monsters attack.
    bool enableEnemies = false;  ///< Wild monsters show themselves.
    Ref<Node> arrow;
    Ref<Node> onlyActive;  ///< The only part of the screen that takes taps.
    /// Narrows `onlyActive` to a descendant, found by these names in turn. Rows do not exist when content is read.
    std::vector<std::string> onlyActiveChild;
    Ref<Node> rect;  ///< What is framed, if not the part that takes taps.
    /// What the guide must not stand in front of, besides what is framed.
    std::vector<Ref<Node>> keepClear;
    /// The step is passed over unless this message has come since the tutorial began or last went back.
    std::string onlyAfter;
    /// Once passed, the tutorial goes back to the earlier step of that name instead of on.
    std::string backTo;

    /// Null while it is not shown.
    Node* allowedRoot() const;
};
BOOST_DESCRIBE_STRUCT(Step, (),
                      (name, text, face, waitMode, waitActive, waitDisable, waitCastle, waitItem, waitWeapon, waitMsg,
                       enableBattle, enableEnemies, arrow, onlyActive, onlyActiveChild, rect, keepClear, onlyAfter,
                       backTo))
