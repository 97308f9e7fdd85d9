#pragma once

#include "engine/scene/Component.h"

/// Floats the amount by which a counter has changed.
class ValueChangeAnim : public Component {
public:
    /// `source` is where the amount came from, or null.
    void Animate(int /*value*/, const Node* /*source*/) {}
};
BOOST_DESCRIBE_STRUCT(ValueChangeAnim, (Component), ())
