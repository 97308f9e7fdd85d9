#pragma once

#include "engine/render/SpriteRenderer.h"
#include "world/Ground/GroundPieces.h"

class TileLayout;

/// Draws the whole ground of the TileLayout above it, and the sea or darkness round that, at one depth. The cells are
/// no nodes: they are cut into pieces once, and a frame only picks out those in view.
class GroundRenderer : public SpriteRenderer {
public:
    /// The grid's, with its margins.
    Rect bounds() const override;
    void draw(DrawList& list, const Affine& worldToScreen, const Lighting& lighting) const override;

    void onCheck(ContentCheck& check) const override;

private:
    void onStart() override;

    void drawBackdrop(DrawList& list, Color light) const;
    void drawWaves(DrawList& list, const Affine& toScreen, const Rect& view, Color light) const;

    Ref<TileLayout> layout;
    SpriteRef wave;
    std::vector<GroundPiece> pieces;
    std::vector<Rect> reaches;  ///< The box that each piece keeps within.
};
BOOST_DESCRIBE_STRUCT(GroundRenderer, (SpriteRenderer), ())
