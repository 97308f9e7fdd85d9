#pragma once

#include "support/Math.h"

#include <optional>

/// The bounds of a content field that holds a stretch, from its x to its y. The content check holds authors to them.
struct MinToAttribute {
    std::optional<float> max{};
    float min = 0;

    bool allows(Vec2 stretch) const {
        return min <= stretch.x && stretch.x <= stretch.y && stretch.y <= max.value_or(stretch.y);
    }
};
