#pragma once

#include <cstdint>
#include <vector>

class Camera;
class DrawList;
class SpriteRenderer;

/// Lists the live sprites that a camera sees, back to front.
class WorldDrawer {
public:
    void draw(const Camera& camera, DrawList& list);

private:
    struct Sorted {
        std::int64_t depth;
        std::size_t treeIndex;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
        auto operator<=>(const Sorted&) const = default;
    };

    void regather(const std::vector<SpriteRenderer*>& renderers);

    /// Kept from frame to frame, since it is nearly always still in order. When the sprites are gathered again it
    /// starts from the places where they were last drawn, which the tree's change has seldom moved far.
    std::vector<Sorted> order;
    std::vector<std::size_t> firstAtPlace;  ///< For the counting sort of a regathering, kept for its memory.
    unsigned treeRevision = 0;
};
