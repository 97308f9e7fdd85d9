#pragma once

// Rules by which nodes show and hide.

#include "engine/scene/Component.h"

#include <vector>

class Button;

/// Hides its children while its rectangle is too narrow for them.
class AutoHideChilds : public Component {
public:
    float minWidth = 0;

private:
    void onFrame() override;

    bool lastHide = false;
};
BOOST_DESCRIBE_STRUCT(AutoHideChilds, (Component), (minWidth))

/// Keeps `o` hidden while it is live itself, and then puts it back as it was.
class HideWhenShow : public Component {
public:
    Ref<Node> o;

private:
    void onEnable() override;
    void onDisable() override;

    bool lastActive = false;
};
BOOST_DESCRIBE_STRUCT(HideWhenShow, (Component), (o))

/// Shows `objects` exactly while none of `targets` is switched on.
class DisableWhenActive : public Component {
public:
    std::vector<Ref<Node>> targets;
    std::vector<Ref<Node>> objects;
    bool onlyInMap = false;  ///< It then rests unless an area of the world map is shown.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DisableWhenActive, (Component), (targets, objects, onlyInMap))

/// Shows `os`, or without any its own node, only in the editions that they are meant for.
class PlatformShowHide : public Component {
public:
    bool android = false;  ///< The switch that this edition follows.
    bool iOS = false;
    std::vector<Ref<Node>> os;

private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(PlatformShowHide, (Component), (android, iOS, os))

/// Swaps the `normal` nodes for the `multiplayer` ones while another player is involved.
class ShowHideMultiplayer : public Component {
public:
    bool social = false;  ///< A visit to another castle counts.
    bool battle = false;  ///< A live duel counts.
    std::vector<Ref<Node>> normal;
    std::vector<Ref<Node>> multiplayer;

private:
    void onEnable() override { apply(); }
    void onFrame() override { apply(); }
    void apply() const;
};
BOOST_DESCRIBE_STRUCT(ShowHideMultiplayer, (Component), (social, battle, normal, multiplayer))

/// Lets a button work only while the player is signed in to the game services.
class AuthenticatedState : public Component {
public:
    Ref<Button> btn;           ///< If not the one on this node.
    bool revertState = false;  ///< It works only while the player is not.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(AuthenticatedState, (Component), (btn, revertState))
