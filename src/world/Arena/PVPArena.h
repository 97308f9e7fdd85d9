#pragma once

#include "battle/Records/BattleReplay.h"
#include "engine/scene/Component.h"

class Animator;
class PVPSkull;
class TileObject;

/// The area on which the losers of other players' battles appear. It stands beside the area's Map.
class PVPArena : public Component {
public:
    /// Set while the arena is shown.
    static inline Ref<PVPArena> instance;
    static constexpr int maxSkulls = 16;

    Ref<TileObject> skull;              ///< Their template.
    std::vector<Ref<PVPSkull>> skulls;  ///< In the order in which they started.

    /// Puts a skull on a free cell in view. With no such cell, or too many skulls, the report is dropped.
    void playerDeath(const std::string& name, const std::optional<BattleReplay>& replay);
    /// For developers: a skull without a replay.
    void test();

    void addSkull(PVPSkull& added);
    void removeSkull(const PVPSkull& removed);

    void onCheck(ContentCheck& check) const override;

private:
    void onEnable() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(PVPArena, (Component), (skull, test))

/// Marks one defeat for as long as its animation lasts. A tap replays the battle.
class PVPSkull : public Component {
public:
    Ref<Animator> sprite;
    std::string playerName;  ///< As another player's game reported it.
    std::optional<BattleReplay> replay;

    void OnClick();

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
};
BOOST_DESCRIBE_STRUCT(PVPSkull, (Component), (sprite, OnClick))

/// Opens the battle event when he is tapped.
class PVPKing : public Component {
public:
    void OnClick();
};
BOOST_DESCRIBE_STRUCT(PVPKing, (Component), (OnClick))
