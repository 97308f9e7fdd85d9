#pragma once

#include "engine/render/SpriteRenderer.h"

/// What a component derives from when it hands out sorting orders of its own, as a map layer does.
class SortingRange {
public:
    /// Takes its place in the drawing order, and tells how many orders it needs from `first` on.
    virtual int takeSortingOrders(SortingLayer layer, int first) = 0;

protected:
    ~SortingRange() = default;
};

/// Has everything on its node and below it drawn in one sorting layer, in the order of the tree. It hands out the
/// orders when it is created, before anything below it is, and again whenever `updateLayers` is called.
class AutoLayer : public Component {
public:
    SortingLayer layerID = SortingLayer::Default;

    void updateLayers();

private:
    void onCreate() override { updateLayers(); }
};
BOOST_DESCRIBE_STRUCT(AutoLayer, (Component), (layerID, updateLayers))
