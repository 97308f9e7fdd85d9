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

    /// The quads of one draw call while the pass is batched.
    struct Group {
        Batch::State state;
        int quadCount = 0;
        int lastQuad = -1;
        Rect bounds;  ///< Round all that its quads may paint.
    };
    /// A quad in the order in which it came: the pixels that it may paint, the quad before it in its group, and that.
    struct Placed {
        Rect bounds;
        int previousInGroup;
        int group;
    };

    void add(const Quad& quad, float pixelsPerUnit, Pass& pass);
    /// The level of detail at which a quad with a picture shows it.
    static int levelOf(const Quad& quad, float pixelsPerUnit);
    /// Has the quad drawn by the last draw call of its state if it can go there unseen: if it overlaps nothing that the
    /// calls after that one paint. Otherwise it starts a call of its own.
    void append(const Batch::State& state, const Affine& shape, const Rect& uv, Pixel color, Pass& pass);
    void appendBorder(Batch::State state, const Affine& shape, const Rect& uv, Color color, float width, Pass& pass);
    /// The group that a quad painting within `bounds` may join, or none.
    int groupFor(const Batch::State& state, const Rect& bounds) const;
    bool overlaps(const Group& group, const Rect& bounds) const;
    /// Puts the vertices in the order of their groups, and makes a batch of each group.
    void drawGroups(Pass& pass);
    void clear(Pass& pass);

    White white;
    const Picture* cover = nullptr;
    std::vector<Group> groups;
    std::vector<Placed> placed;
    std::vector<Vertex> ordered;
};
