/*
 * Cuts a terrain into the coloured, placed drawings that make up the ground of a map. `cutGround`
 * runs a one-off `Cutter`, whose passes append to one list of pieces, from foam and cliffs up to
 * walls. The passes look at a cell and its neighbours to decide which edges need a face, a fringe
 * or a line. A palette with `darkness` changes the style: deeper cliffs, no cliff outline, and
 * full-height walls that fade out.
 */
#include "world/Ground/GroundPieces.h"

#include "engine/render/DrawList.h"
#include "support/Random.h"
#include "world/Ground/TileLayout.h"
#include "world/TileSystem/TileMap.h"

#include <array>

namespace {

constexpr Color ink{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f};
constexpr Color rightFaceLight{0.72f, 0.68f, 0.76f};
constexpr float darkSquareShade = 0.22f;

// World units.
constexpr float coastHeight = 0.27f;
constexpr float chasmHeight = 0.48f;
constexpr float lipHeight = 0.06f;
constexpr float wallHeight = 1;
constexpr float kerbHeight = 0.14f;
constexpr float lineWidth = 1 / 16.f;  ///< Of the line's drawing, half of which is margin.

// Fractions of a cell.
constexpr float bleed = 0.004f;  ///< Cells overlap by this, or the backdrop would glint through their seams.
// How far out from its edge a fringe begins and ends. Its shade peeps out from under it.
constexpr Vec2 fringeSpan{-0.03f, 0.17f};
// The shade reaches 0.07 of a cell further than the fringe, and that strip is what shows.
constexpr Vec2 fringeShadeSpan{0, 0.24f};
constexpr float detailMargin = 0.25f;

/// One side of a cell. Its ends are corners counted from the cell's anchor, the left one first.
struct Edge {
    Cell outward;
    Cell from;
    Cell to;
};

// The two left edges both start at corner (1, 0) and the two right ones both end at (0, 1). The
// upright posts of cliffs and walls are placed by those shared corners.
constexpr Edge frontLeft{{0, -1}, {1, 0}, {0, 0}};
constexpr Edge frontRight{{-1, 0}, {0, 0}, {0, 1}};
constexpr Edge backLeft{{1, 0}, {1, 0}, {1, 1}};
constexpr Edge backRight{{0, 1}, {1, 1}, {0, 1}};
constexpr std::array frontEdges{frontLeft, frontRight};
constexpr std::array backEdges{backLeft, backRight};
constexpr std::array allEdges{frontLeft, frontRight, backLeft, backRight};

Vec2 pointOf(Cell corner, float height = 0) {
    return TileMap::tileToOffset(corner.i, corner.j) + Vec2(0, height);
}

/// Darker and more saturated, as the drawings' own shades are.
Color shadeOf(Color color) {
    // A channel of 1 becomes 0.88 and one of 0.5 becomes 0.355, so weaker channels lose a larger
    // share, which raises the saturation. The sums disturb the alpha, hence its reset.
    return (color * (Color{0.54f, 0.54f, 0.58f} + color * 0.34f)).withAlpha(1);
}

// Keeps references to the terrain and the palette, so it must not outlive them. `cut` gives its
// pieces away and is therefore callable on a temporary only.
class Cutter {
public:
    Cutter(const Terrain& terrain, const GroundPalette& palette) : terrain(terrain), palette(palette) {}

    std::vector<GroundPiece> cut() && {
        auto cells = terrain.backToFront();
        // With the open cells gone, the passes may call `lookOf` on their own cell without a test.
        // For a neighbour they must ask `isOpen` first.
        std::erase_if(cells, [this](Cell cell) { return isOpen(cell); });
        // Each pass covers the whole ground before the next begins. Were the passes run cell by
        // cell, the top of a nearer cell would cover the fringe that its neighbour had laid over
        // it.
        for (const auto pass : {&Cutter::addFoam, &Cutter::addCliffs, &Cutter::addCliffOutline, &Cutter::addTop,
                                &Cutter::addOverhangShades, &Cutter::addOverhangs, &Cutter::addDetails, &Cutter::addRim,
                                &Cutter::addWall})
            for (const Cell cell : cells)
                (this->*pass)(cell);
        return std::move(pieces);
    }

private:
    const GroundLook& lookOf(Cell cell) const { return *terrain.at(cell).look; }
    bool isOpen(Cell cell) const { return !terrain.at(cell).look; }
    bool isWall(Cell cell) const { return !isOpen(cell) && terrain.at(cell).kind.wall; }
    bool isFlat(Cell cell) const { return !isOpen(cell) && !isWall(cell); }
    bool isLiquid(Cell cell) const { return terrain.at(cell).kind.footing == Footing::Water; }
    float cliffHeight() const { return palette.darkness ? chasmHeight : coastHeight; }

    Color topColor(Cell cell) const {
        // Cell (2, 3) is dark and (2, 4) is not. Comparing with zero, not with 1, keeps the
        // pattern for negative sums, whose remainder is -1.
        const bool isDark = (cell.i + cell.j) % 2 != 0 && !isLiquid(cell);
        return blend(lookOf(cell).color, shadeOf(lookOf(cell).color), isDark ? darkSquareShade : 0);
    }

    /// A wall is cut down to a kerb wherever it would hide a floor.
    float riseOf(Cell cell) const {
        if (!isWall(cell))
            return 0;
        // A full wall reaches over cells up to two steps behind it: a floor at (3, 3) turns a wall
        // at (1, 1) into a kerb.
        for (const Cell behind : {Cell{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}})
            if (isFlat(cell + behind))
                return kerbHeight;
        return wallHeight;
    }

    // True of full-height walls under `darkness`. Kerbs stay visible, since there is floor behind
    // them.
    bool vanishes(Cell cell) const { return palette.darkness && riseOf(cell) == wallHeight; }

    void addFoam(Cell cell) {
        const auto facesSea = [&](const Edge& edge) { return isOpen(cell + edge.outward); };
        // One drawing serves the whole cell, however many of its sides are open.
        if (!palette.foam || std::ranges::none_of(allEdges, facesSea))
            return;
        // Lowered from the middle of the top to the foot of the cliff, where the water is.
        const Vec2 centre = (pointOf(cell) + pointOf(cell + Cell{1, 1})) / 2.f - Vec2(0, coastHeight);
        pieces.push_back({foam, uprightAt(*foam, centre), *palette.foam, GroundPiece::Motion::Swells});
    }

    void addCliffs(Cell cell) {
        // The back edges get no cliff, as the cell itself would hide it.
        for (const Edge& edge : frontEdges) {
            if (!isOpen(cell + edge.outward) || vanishes(cell))
                continue;
            const GroundLook& look = lookOf(cell);
            const Color side = look.side.value_or(palette.cliff) * lightOn(edge);
            pieces.push_back({cliff, faceOf(cell, edge, -cliffHeight(), 0), side});
            // The fade hangs upside down: its bottom is at 0 and its top at -0.484, so the end
            // that is at the top of a wall lies at the foot of a cliff, and just past it so that
            // no sliver shows.
            if (palette.darkness)
                pieces.push_back({fade, faceOf(cell, edge, 0, -cliffHeight() - bleed), *palette.darkness});
            // Ground with a texture is paved and goes without the soft lip.
            if (!look.texture)
                pieces.push_back({lip, faceOf(cell, edge, -2 * lipHeight, 0), shadeOf(look.color)});
        }
    }

    void addCliffOutline(Cell cell) {
        if (palette.darkness)
            return;
        for (const Edge& edge : frontEdges)
            if (isOpen(cell + edge.outward))
                addEdgeLine(cell, edge, -coastHeight, ink);
        // An upright line belongs only at the outer corners, where the front and the back edge on
        // the same side are both open. Elsewhere the cliff runs on into the next cell.
        if (isOpen(cell + frontLeft.outward) && isOpen(cell + backLeft.outward))
            addPost(cell + frontLeft.from, -coastHeight, 0);
        if (isOpen(cell + frontRight.outward) && isOpen(cell + backRight.outward))
            addPost(cell + frontRight.to, -coastHeight, 0);
    }

    void addTop(Cell cell) {
        // Wall tops wait for `addWall`, the last pass, because they stand above the fringes and
        // details.
        if (isFlat(cell))
            pieces.push_back({lookOf(cell).texture, topOf(cell, 0), topColor(cell), {}, lookOf(cell).glows});
    }

    bool overhangs(Cell cell, const Edge& edge) const {
        const Cell other = cell + edge.outward;
        // The comparison is strict, so kinds of equal rank meet without a fringe, and of two
        // neighbours at most one overhangs the other.
        return isFlat(cell) && isFlat(other) && terrain.at(cell).kind.rank > terrain.at(other).kind.rank;
    }

    // A pass of its own ahead of the fringes, so that no shade falls across another cell's fringe.
    void addOverhangShades(Cell cell) {
        for (const Edge& edge : allEdges) {
            if (!overhangs(cell, edge))
                continue;
            // Paved ground keeps its straight edge and gets a line, darkened twice, in place of a
            // fringe.
            if (lookOf(cell).texture)
                addEdgeLine(cell, edge, 0, shadeOf(shadeOf(lookOf(cell).color)));
            else
                addFringe(cell, edge, fringeShadeSpan, shadeOf(lookOf(cell).color));
        }
    }

    void addOverhangs(Cell cell) {
        for (const Edge& edge : allEdges)
            if (overhangs(cell, edge) && !lookOf(cell).texture)
                addFringe(cell, edge, fringeSpan, topColor(cell));
    }

    void addDetails(Cell cell) {
        // Not the stage's chance: the ground must look the same at every visit, and use up none of the game's draws.
        Random random(std::uint64_t(cell.i) << 32 | cell.j);
        const GroundLook& look = lookOf(cell);
        const auto motion = isLiquid(cell) ? GroundPiece::Motion::Drifts : GroundPiece::Motion::Still;
        for (const GroundDetail& detail : look.details) {
            // The draws come in a fixed order, x, y and then the chance, and the place is drawn
            // even if the detail is left out. Adding or reordering a draw would rearrange the
            // details on existing maps. Places fall between 0.25 and 0.75 of the cell.
            const Vec2 place{random.range(detailMargin, 1 - detailMargin),
                             random.range(detailMargin, 1 - detailMargin)};
            if (detail.sprite && random.value() < detail.chance)
                pieces.push_back({detail.sprite, uprightAt(*detail.sprite, pointOf(cell) + TileSize::getPos(place)),
                                  detail.color.value_or(shadeOf(look.color)), motion, look.glows});
        }
    }

    void addRim(Cell cell) {
        if (!isFlat(cell))
            return;
        // Lowered by half of the stroke's visible width, so the line sits against the cliff and
        // not across the top. The back edges have no cliff outline to close them, so theirs is in
        // ink.
        for (const Edge& edge : frontEdges)
            if (isOpen(cell + edge.outward))
                addEdgeLine(cell, edge, -lineWidth / 4, shadeOf(lookOf(cell).color));
        for (const Edge& edge : backEdges)
            if (isOpen(cell + edge.outward))
                addEdgeLine(cell, edge, 0, ink);
    }

    void addWall(Cell cell) {
        if (!isWall(cell))
            return;
        const float rise = riseOf(cell);
        // A face shows only above a lower neighbour, as when a full wall stands beside a kerb or a
        // floor. A vanishing wall has none toward emptiness, where there is darkness already.
        for (const Edge& edge : frontEdges)
            if (riseOf(cell + edge.outward) < rise && !(vanishes(cell) && isOpen(cell + edge.outward)))
                addWallFace(cell, edge);
        // Without a top or an outline, the upper end of the wall melts into the darkness.
        if (vanishes(cell))
            return;
        pieces.push_back({{}, topOf(cell, rise), topColor(cell)});
        for (const Edge& edge : allEdges)
            if (riseOf(cell + edge.outward) < rise)
                addEdgeLine(cell, edge, rise, ink);
        if (riseOf(cell + frontLeft.outward) < rise && riseOf(cell + backLeft.outward) < rise)
            addPost(cell + frontLeft.from, 0, rise);
        if (riseOf(cell + frontRight.outward) < rise && riseOf(cell + backRight.outward) < rise)
            addPost(cell + frontRight.to, 0, rise);
    }

    void addWallFace(Cell cell, const Edge& edge) {
        const GroundLook& look = lookOf(cell);
        const float rise = riseOf(cell);
        // A full wall passes a shown height of 1 and a kerb 0.14, the share of a full wall that it
        // rises.
        pieces.push_back({.sprite = look.texture,
                          .shape = faceOf(cell, edge, 0, rise),
                          .color = look.side.value_or(palette.cliff) * lightOn(edge),
                          .shownHeight = rise / wallHeight});
        if (vanishes(cell))
            pieces.push_back({fade, faceOf(cell, edge, 0, rise + bleed), *palette.darkness});
        // The line at the foot separates a wall from a floor; beside a kerb or emptiness there is
        // no such seam.
        if (isFlat(cell + edge.outward))
            addEdgeLine(cell, edge, 0, ink);
    }

    static Color lightOn(const Edge& edge) { return edge.outward == frontRight.outward ? rightFaceLight : Color(); }

    static Affine topOf(Cell cell, float height) {
        return Affine{TileSize::width(), TileSize::height(), pointOf(cell, height)} *
               shapeOf(DrawList::wholePicture.grownBy(Vec2(bleed)));
    }

    /// The upright face on an edge, with the drawing's bottom at one height and its top at another.
    static Affine faceOf(Cell cell, const Edge& edge, float bottom, float top) {
        const Vec2 start = pointOf(cell + edge.from, bottom);
        // The axes run along the edge and straight up. A top below the bottom makes the second one
        // negative and flips the drawing, which `addCliffs` uses for its fade.
        return {pointOf(cell + edge.to, bottom) - start, {0, top - bottom}, start};
    }

    void addFringe(Cell cell, const Edge& edge, Vec2 span, Color color) {
        const Vec2 start = pointOf(cell + edge.from);
        // The second axis is one whole step to the neighbouring cell, so the span reads as
        // fractions of a cell: `fringeSpan` starts 0.03 inside the edge and ends 0.17 beyond it.
        const Affine outward{pointOf(cell + edge.to) - start, pointOf(edge.outward), start};
        pieces.push_back({fringe, outward * shapeOf({{0, span.x}, {1, span.y}}), color});
    }

    void addEdgeLine(Cell cell, const Edge& edge, float height, Color color) {
        addLine(pointOf(cell + edge.from, height), pointOf(cell + edge.to, height), color);
    }

    void addPost(Cell corner, float bottom, float top) { addLine(pointOf(corner, bottom), pointOf(corner, top), ink); }

    /// A soft-edged stroke, which also hides the steps along the hard edge of a cell.
    void addLine(Vec2 from, Vec2 to, Color color) {
        // Divides by the length, so the two ends must differ.
        const Vec2 along = (to - from) * (lineWidth / lengthOf(to - from)), across(-along.y, along.x);
        // The stroke overshoots each end by a quarter of its width, so that lines meeting at a
        // corner overlap.
        pieces.push_back({line, {to - from + along / 2.f, across, from - along / 4.f - across / 2.f}, color});
    }

    const Terrain& terrain;
    const GroundPalette& palette;
    const SpriteRef cliff = SpriteRef::find("ground/edges/cliff");
    const SpriteRef fade = SpriteRef::find("ground/edges/fade");
    const SpriteRef foam = SpriteRef::find("ground/edges/foam");
    const SpriteRef fringe = SpriteRef::find("ground/edges/fringe");
    const SpriteRef line = SpriteRef::find("ground/edges/line");
    const SpriteRef lip = SpriteRef::find("ground/edges/lip");
    std::vector<GroundPiece> pieces;
};

}  // namespace

std::vector<GroundPiece> cutGround(const Terrain& terrain, const GroundPalette& palette) {
    return Cutter(terrain, palette).cut();
}

Affine uprightAt(const Sprite& sprite, Vec2 point) {
    // The rectangle lies about the sprite's own origin, so shifting it puts that origin, not the
    // drawing's centre, on the point.
    Affine shape = shapeOf(sprite.worldRect());
    shape.origin += point;
    return shape;
}
