#pragma once

#include "engine/scene/Ref.h"

#include <vector>

class CanvasGroup;
class Node;

/// A hidden copy of `original` under `parent` that only shows: whatever is not a graphic is disabled in it.
CanvasGroup& makeGhost(const Node& original, Node& parent);

/// A pool of ghosts that are dropped behind something that moves, and fade.
class Trail {
public:
    void fill(const Node& original, Node& parent, int count);
    /// Shows a hidden ghost, or else the faintest, in the place and scale of `leader`.
    Node& drop(const Node& leader, float alpha);
    /// One frame of a fade that takes `duration` real seconds.
    void fade(float duration);
    void hide();

private:
    std::vector<Ref<CanvasGroup>> ghosts;
};
