#pragma once

#include "world/TileSystem/TileObjectUI.h"

class PVPSkull;
class Text;

/// Over a door, says where it leads.
class DungeonDoorUI : public TileObjectUI {
public:
    Ref<Text> text;
    Ref<Node> lockView;  ///< Shown while the door is shut.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DungeonDoorUI, (TileObjectUI), (text, lockView))

/// Over a cabin, shows how full it is. It stands still during a battle.
class HuntCabinUI : public TileObjectUI {
public:
    Ref<Node> bar;  ///< Its width is scaled by the fill.
    Ref<Node> fullText;
    Ref<Node> noMonstersText;

private:
    void onFrame() override;
    void onDisable() override { showFill(0); }

    void showFill(float fill);
};
BOOST_DESCRIBE_STRUCT(HuntCabinUI, (TileObjectUI), (bar, fullText, noMonstersText))

/// Over a skull in the arena, names the player who lost.
class PVPSkullUI : public TileObjectUI {
public:
    Ref<Text> text;

private:
    void onFrame() override;

    Ref<PVPSkull> s;
};
BOOST_DESCRIBE_STRUCT(PVPSkullUI, (TileObjectUI), (text))
