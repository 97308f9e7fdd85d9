#pragma once

#include "engine/scene/Component.h"

#include <vector>

struct ObjectRotation {
    Ref<Node> o;  ///< The child that draws it.
};
BOOST_DESCRIBE_STRUCT(ObjectRotation, (), (o))

/// The root of whatever can be placed on a map.
class TileObject : public Component {
public:
    std::vector<ObjectRotation> rotations;
};
BOOST_DESCRIBE_STRUCT(TileObject, (Component), (rotations))
