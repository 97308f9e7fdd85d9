/*
 * Paints a terrain from back to front: backdrop, waves, then the pieces that cutGround made at the
 * start. Pieces are kept in units from the anchor of cell (0, 0), and draw sets up the one
 * transform that takes them to the screen. The stored pieces stay as they are, since animated
 * moves a copy by the stage's time and the piece's place. The boxes in reaches run parallel to
 * pieces and decide what is in view.
 */
#include "world/Ground/GroundRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "world/Ground/TileLayout.h"
#include "world/TileSystem/TileMap.h"

namespace {

/// Enough that no step between two shows.
constexpr int backdropBands = 48;
/// The sea has one wave in each box of this size.
constexpr Vec2 waveSpacing{1.7f, 0.95f};
// One full cycle takes two pi / 1.3, about 4.8 seconds.
constexpr float radiansPerSecond = 1.3f;
constexpr float swell = 0.07f;
constexpr float drift = 0.08f;  ///< World units to either side.

/// The piece as it is at this moment. Each place has its own phase.
GroundPiece animated(GroundPiece piece) {
    const Vec2 centre = piece.shape.point(Vec2(0.5f));
    const double phase = stage().time.now * radiansPerSecond + 1.9f * centre.x + 4.3f * centre.y;
    const float sine = std::sin(phase);
    if (piece.motion == GroundPiece::Motion::Swells) {
        // Scales about the middle of the unit square, from 0.93 to 1.07 of the size, so the piece
        // stays centred on its place.
        piece.shape = piece.shape * shapeOf(Rect::around(Vec2(0.5f), Vec2(1 + swell * sine)));
    } else {
        piece.shape.origin.x += drift * sine;
        piece.color.a *= blend(0.6f, 1.f, std::cos(phase));
    }
    return piece;
}

void drawPiece(DrawList& list, const Affine& toScreen, const GroundPiece& piece, Color light) {
    list.add(piece.sprite.get(), toScreen * piece.shape, DrawList::wholePicture,
             piece.glows ? piece.color : piece.color * light, {}, {Vec2(0), {1, piece.shownHeight}});
}

}  // namespace

void GroundRenderer::onCheck(ContentCheck& check) const {
    check.require(node().findAbove<TileLayout>(), "it needs a TileLayout above it");
}

void GroundRenderer::onStart() {
    layout = node().findAbove<TileLayout>();
    wave = SpriteRef::find("ground/details/wave");
    pieces = cutGround(layout->terrain(), layout->palette);
    // Grown by the full drift, so a piece at the end of its sway is not dropped while part of it
    // still shows.
    for (const GroundPiece& piece : pieces)
        reaches.push_back(boundsOfShape(piece.shape).grownBy(Vec2(drift)));
}

Rect GroundRenderer::bounds() const {
    return Ref(node().findAbove<TileMap>())->getBounds();
}

void GroundRenderer::draw(DrawList& list, const Affine& worldToScreen, const Lighting& lighting) const {
    if (!layout)
        return;
    const Affine toScreen = worldToScreen * Affine{.origin = layout->node().require<TileMap>().tileToPoint(0, 0)};
    // The clip's corners go back into the pieces' own units, to be compared with reaches.
    const Rect view{toScreen.inversePoint(list.clip.min), toScreen.inversePoint(list.clip.max)};
    const Color light = color * lighting.on(material);
    drawBackdrop(list, light);
    drawWaves(list, toScreen, view, light);
    for (std::size_t index = 0; index < pieces.size(); ++index)
        if (const GroundPiece& piece = pieces[index]; reaches[index].overlaps(view))
            drawPiece(list, toScreen, piece.motion == GroundPiece::Motion::Still ? piece : animated(piece), light);
}

void GroundRenderer::drawBackdrop(DrawList& list, Color light) const {
    const GroundPalette& palette = layout->palette;
    if (palette.darkness)
        list.add(nullptr, {}, list.clip, *palette.darkness * light);
    if (palette.backdrop.empty())
        return;
    for (int band = 0; band < backdropBands; ++band) {
        const float top = 1 - float(band) / backdropBands, bottom = 1 - float(band + 1) / backdropBands;
        // Band 0 has top = 1 and takes the front colour; band 47 has top = 1/48 and is almost the
        // back one.
        const Color shade = blend(palette.backdrop.back(), palette.backdrop.front(), top);
        list.add(nullptr, shapeOf(list.clip), {{0, bottom}, {1, top}}, shade * light);
    }
}

void GroundRenderer::drawWaves(DrawList& list, const Affine& toScreen, const Rect& view, Color light) const {
    if (!layout->palette.waves)
        return;
    const Vec2 first = view.min / waveSpacing - 1.f, last = view.max / waveSpacing + 1.f;
    for (int row = floorToInt(first.y); row < last.y; ++row) {
        for (int column = floorToInt(first.x); column < last.x; ++column) {
            // Seeded by the box, so a wave keeps its place from frame to frame without being
            // stored. The column is cast to 32 bits unsigned, or a column of -1 would set all the
            // row's bits too.
            Random random(std::uint64_t(row) << 32 | std::uint32_t(column));
            const Vec2 place = (Vec2(column, row) + Vec2{random.value(), random.value()}) * waveSpacing;
            const GroundPiece piece{wave, uprightAt(*wave, place), *layout->palette.waves, GroundPiece::Motion::Drifts};
            drawPiece(list, toScreen, animated(piece), light);
        }
    }
}
