#pragma once

#include "engine/scene/Node.h"

/// A progress bar.
class BarView : public Component {
public:
    Ref<Node> mask;
    bool isVertical = false;

    /// `factor` is how full it is, from 0 to 1.
    void Build(float factor) {
        const float filled = std::isnan(factor) ? 0 : factor;
        mask->setScale(isVertical ? Vec2(1, filled) : Vec2(filled, 1));
    }
};
BOOST_DESCRIBE_STRUCT(BarView, (Component), (mask, isVertical))
