#pragma once

#include "engine/assets/Sprite.h"

class Terrain;
struct GroundPalette;

/// One parallelogram of the ground. A cell is a single one, sheared to its diamond, so no pixel is painted in vain.
struct GroundPiece {
    enum class Motion { Still, Swells, Drifts };

    SpriteRef sprite;  ///< None for plain colour.
    Affine shape;      ///< Maps the unit square to world units from the anchor of cell (0, 0).
    Color color;
    Motion motion = Motion::Still;
    bool glows = false;
    float shownHeight = 1;  ///< How much of the sprite shows, from its bottom.
};

/// All that shows a terrain, back to front: foam, cliffs, cells, their overhangs and details, the outline, and walls.
/// The same terrain always gives the same pieces. Lines must run up and to the left, and columns up and to the right.
std::vector<GroundPiece> cutGround(const Terrain& terrain, const GroundPalette& palette);

/// The shape of a sprite at its own size, with its pivot on `point`.
Affine uprightAt(const Sprite& sprite, Vec2 point);
