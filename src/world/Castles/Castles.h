#pragma once

#include "core/Possessions/CastleAttrs.h"
#include "engine/scene/Node.h"

/// The castle that the player lives in.
class Castles : public Component {
public:
    static inline Ref<Castles> instance;

    Ref<Node> castle;   ///< Null until one is owned.
    bool bake = false;  ///< It is built and furnished.

    /// The current castle's record in the catalogue; null while the player owns none.
    static const CastleValues* currentValues() { return CastleAttrs::firstAvail(); }
    /// Moves into the castle with that id.
    void set(int /*id*/) {}
};
