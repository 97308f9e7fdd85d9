#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

/// Turns a draw list into as few draw calls and as few painted pixels as keep its look.
class Batcher {
public:
    explicit Batcher(Painter& painter) : atlas(painter) {}

    Atlas atlas;

    /// Fills the pass's size, vertices and batches for the current Screen.
    void batch(const DrawList& list, Pass& pass);
    /// Whether the quad, in a list of the next frame, hides all of the `screen` as the one did that hid everything
    /// behind it in the last batch. The picture's opacity is known only once it is loaded.
    bool hidesScreen(const Quad& quad, const Rect& screen) const;

private:
    /// What a quad without a picture shows.
    class White final : public Picture {
    public:
        White() : Picture(Vec2(1)) {}
        Bitmap render(int level) const override;
    };

    void add(const Quad& quad, float pixelsPerUnit, Pass& pass);

    White white;
    const Picture* cover = nullptr;
};
