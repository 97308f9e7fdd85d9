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

private:
    /// What a quad without a picture shows.
    class White final : public Picture {
    public:
        White() : Picture(Vec2(1)) {}
        Bitmap render(int level) const override;
    };

    void add(const Quad& quad, float pixelsPerUnit, Pass& pass);

    White white;
};
