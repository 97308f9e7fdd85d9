#pragma once

#include "engine/scene/Node.h"

/// The castle that the player lives in.
class Castles : public Component {
public:
    static inline Ref<Castles> instance;

    Ref<Node> castle;   ///< Null until one is owned.
    bool bake = false;  ///< It is built and furnished.
};
