#pragma once

#include "engine/assets/Picture.h"
#include "engine/render/Material.h"

/// A parallelogram to draw, in layout units on the screen.
struct Quad {
    const Picture* picture;  ///< Null for plain colour.
    Affine shape;            ///< Maps the unit square onto it.
    Rect uv;                 ///< The part of the picture shown, in fractions from its bottom left.
    Color color;
    Material material;
    Rect clip;
};

/// What one frame shows, back to front. Building it needs neither pixels nor a graphics card.
class DrawList {
public:
    static constexpr Rect wholePicture{Vec2(0), Vec2(1)};

    /// Empties the list, and clips what follows to `bounds`.
    void reset(const Rect& bounds) {
        quads_.clear();
        upcoming_.clear();
        behind_.clear();
        clip = bounds;
    }

    /// Draws the part `uv` of a picture (`SpriteRef::get()`, a RenderTexture, or null for plain colour) over `box`,
    /// which `toScreen` then maps, and may mirror. What is invisible or wholly clipped is dropped.
    void add(const Picture* picture, const Affine& toScreen, const Rect& box, Color color = {},
             const Material& material = {}, const Rect& uv = wholePicture);

    const std::vector<Quad>& quads() const { return quads_; }
    /// The pictures that were dropped for lying just outside their clip, such as the next row of a list.
    const std::vector<Quad>& upcoming() const { return upcoming_; }
    /// The pictures of what lies behind something that hides it: their art is kept where it is, and not loaded.
    const std::vector<Quad>& behind() const { return behind_; }
    /// Adds what `other` holds after what this one does.
    void append(const DrawList& other) {
        quads_.insert(quads_.end(), other.quads_.begin(), other.quads_.end());
        upcoming_.insert(upcoming_.end(), other.upcoming_.begin(), other.upcoming_.end());
        behind_.insert(behind_.end(), other.behind_.begin(), other.behind_.end());
    }
    /// Counts all that `hidden` would show among the upcoming pictures, so that it is ready when it is shown.
    void expect(const DrawList& hidden) {
        for (const auto* quads : {&hidden.quads_, &hidden.upcoming_})
            std::ranges::copy_if(*quads, std::back_inserter(upcoming_), &Quad::picture);
    }
    /// Counts what `covered` shows among the pictures behind.
    void keep(const DrawList& covered) {
        std::ranges::copy_if(covered.quads_, std::back_inserter(behind_), &Quad::picture);
    }

    /// Applies to what is added from now on. A mask narrows it, and puts it back afterwards.
    Rect clip{Vec2(-1e6f), Vec2(1e6f)};

private:
    std::vector<Quad> quads_;
    std::vector<Quad> upcoming_;
    std::vector<Quad> behind_;
};

/// The smallest upright box round what `shape` makes of the unit square.
inline Rect boundsOfShape(const Affine& shape) {
    const Vec2 span(std::abs(shape.xAxis.x) + std::abs(shape.yAxis.x),
                    std::abs(shape.xAxis.y) + std::abs(shape.yAxis.y));
    return Rect::around(shape.point(Vec2(0.5f)), span);
}

/// The map from the unit square onto `box`.
inline Affine shapeOf(const Rect& box) {
    return {{box.width(), 0}, {0, box.height()}, box.min};
}
