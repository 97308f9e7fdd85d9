#pragma once

#include "ui/Behaviours/AutoLayer.h"

/// The scene's one set of trophy models, which are its children. It stands wherever the current castle says.
class Trophys : public Component {
public:
    static inline Ref<Trophys> instance;

    void place(Vec2 pos, SortingLayer layerName, int layerOffset);

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(Trophys, (Component), ())

/// Marks where a castle has its trophies, and shows the shelf on its node once there is one to stand on it.
class TrophysPlace : public Component, public SortingRange {
public:
    SortingLayer layerName = SortingLayer::Objects;
    int layerOffset = 0;

    int takeSortingOrders(SortingLayer layer, int first) override;

private:
    void onStart() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(TrophysPlace, (Component), (layerName, layerOffset))

/// Shows the sprite on its node while trophy `i` is won.
class Trophy : public Component {
public:
    int i = 0;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(Trophy, (Component), (i))
