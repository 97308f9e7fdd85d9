#pragma once

#include "engine/assets/Bitmap.h"
#include "support/Color.h"
#include "support/Math.h"

/// A painter's handle on a texture. Zero is none.
using TextureId = unsigned;

struct Vertex {
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 uv;
    Pixel color;
};

/// What of a material needs more than the plain shader.
struct Shading {
    Color overColor{0, 0, 0, 0};
    float grey = 0;
    bool silhouette = false;  ///< Only the solid parts, in the vertex colour.

    bool operator==(const Shading&) const = default;
};

/// Consecutive quads that one draw call covers.
struct Batch {
    /// As many as indices of 16 bits reach.
    static constexpr int maxQuads = 16384;

    struct State {
        TextureId texture = 0;
        Shading shading;
        Rect clip;  ///< Pixels.
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    State state;
    int quadCount = 0;
};

/// Everything that is painted onto one target.
struct Pass {
    TextureId target = 0;  ///< None for the screen.
    Vec2 pixelSize{0};
    /// The target's own size and where the pass lies on it, in pixels, for a target larger than the pass: a window of
    /// a shape that the game is not laid out for, whose bars around the game are cleared to `barColor`. A size of
    /// zero is that of the pass.
    Vec2 targetSize{0};
    Vec2 origin{0};
    Color barColor;
    Color background;
    std::vector<Vertex> vertices;  ///< Four a quad, anticlockwise from the picture's bottom left.
    std::vector<Batch> batches;
};

/// All that the engine asks of a graphics card. Colours are premultiplied.
class Painter {
public:
    virtual ~Painter() = default;

    /// Its pixels are undefined until uploaded or painted.
    virtual TextureId createTexture(int width, int height) = 0;
    virtual void upload(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
    /// Copies a box of one texture onto another, its bottom left corner at (x, y).
    virtual void copy(TextureId from, const PixelBox& box, TextureId to, int x, int y) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    virtual void paint(const Pass& pass) = 0;
    /// What was last painted onto the screen, if it has not been presented yet.
    virtual Bitmap readScreen(int width, int height) = 0;
};
