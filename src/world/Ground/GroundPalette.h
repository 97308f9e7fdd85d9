#pragma once

#include "engine/assets/Sprite.h"

#include <boost/describe/enum.hpp>

#include <map>

/// What can be placed on a kind of ground.
BOOST_DEFINE_ENUM_CLASS(Footing, Land, Water, None)

/// What a ground symbol means, whatever the palette.
struct GroundKind {
    Footing footing = Footing::Land;
    int rank = 0;  ///< Where two kinds meet, the higher overhangs the lower.
    bool wall = false;
};
BOOST_DESCRIBE_STRUCT(GroundKind, (), (footing, rank, wall))

/// A small drawing strewn over a kind of ground.
struct GroundDetail {
    SpriteRef sprite;
    float chance = 0.3f;         ///< For each cell.
    std::optional<Color> color;  ///< The ground's shade unless given.
};
BOOST_DESCRIBE_STRUCT(GroundDetail, (), (sprite, chance, color))

/// How a palette paints a kind of ground.
struct GroundLook {
    Color color;
    /// A grey, opaque drawing that takes `color`: a cell seen from above, or a wall's face. Paved ground has straight
    /// edges.
    SpriteRef texture;
    std::optional<Color> side;  ///< Of the cliff below it or of a wall's faces. The palette's `cliff` unless given.
    bool glows = false;
    std::vector<GroundDetail> details;  ///< On water they drift.
};
BOOST_DESCRIBE_STRUCT(GroundLook, (), (color, texture, side, glows, details))

/// The colours and the ground art of one region, dungeon or castle.
struct GroundPalette {
    // What lies round the ground and shows through it. Each part is left out unless given.
    std::vector<Color> backdrop;  ///< At the top of the screen and at its bottom.
    std::optional<Color> waves;
    std::optional<Color> foam;
    /// The backdrop of a dungeon, into which its walls and cliffs fade.
    std::optional<Color> darkness;

    Color cliff;
    /// By ground symbol. Water or emptiness that has none lets the backdrop show.
    std::map<std::string, GroundLook> looks;
};
BOOST_DESCRIBE_STRUCT(GroundPalette, (), (backdrop, waves, foam, darkness, cliff, looks))
