#pragma once

#include "battle/Gauges/BattleBar.h"

/// An attack bar that heeds no opponent: its length follows its own range alone, nothing stirs it up, and it is Sleep
/// that holds it still.
class BattleCrazyBar : public BattleBar {
public:
    float barSizeFactor = 1;  ///< Its length for each point of `maxValue`.
    float speedFactor = 1;

    /// Locks it in place with a flash, which is full white for a `dt` of 3, the number of a fatal hit.
    void stop(int dt);
    bool IsStopped() const { return false; }

private:
    void onFrame() override;
    float drawSpeed() const override { return BattleBar::drawSpeed() * speedFactor; }
    float reversed(float target) const override { return -target; }

    float flashStrength = 0;
    float flashTime = 0;
};
BOOST_DESCRIBE_STRUCT(BattleCrazyBar, (BattleBar), (barSizeFactor, speedFactor))
