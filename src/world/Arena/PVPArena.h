#pragma once

#include "battle/Records/BattleReplay.h"
#include "engine/scene/Component.h"

/// The area on which the losers of other players' battles appear.
class PVPArena : public Component {
public:
    /// Set while the arena is shown.
    static inline Ref<PVPArena> instance;

    void playerDeath(const std::string& /*name*/, const std::optional<BattleReplay>& /*replay*/) {}
};
