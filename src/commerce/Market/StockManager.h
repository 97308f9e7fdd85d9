#pragma once

#include "core/Persistence/SaveLoad.h"

#include <optional>
#include <vector>

/// A price multiplier for every monster. They drift by small transfers between monsters of one rarity, so each rarity's
/// sum stays as it is.
class StockManager : public SaveLoad {
public:
    static constexpr float lowest = 0.5f, highest = 2;

    float autoVarInterval = 1;    ///< Real seconds between passes.
    int autoVarSwaps = 10;        ///< Transfers in a pass.
    float autoVarFactor = 0.01f;  ///< The amount of one transfer.

    std::vector<float> multValue;  ///< Indexed like the catalogue.

    /// What monster `i`'s price is multiplied by: three quarters of the way from 1 to its multiplier.
    float getFactor(int i) const;
    /// As much of `amount` as can pass from `giver` to `receiver` with both staying in range.
    float getVar(int receiver, int giver, float amount) const;

private:
    static constexpr int delay = 10;  ///< Frames between two clampings.

    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    void transfer();
    /// Draws a monster whose price may move: any, or else another of the rarity of the one at `partnerOf`.
    static std::optional<int> draw(std::optional<int> partnerOf);
    void clamp();

    int delayIteration = 0;
    bool change = false;  ///< Since the last clamping.
    float t = 0;          ///< Since the last pass.
};
BOOST_DESCRIBE_STRUCT(StockManager, (SaveLoad), (autoVarInterval, autoVarSwaps, autoVarFactor))
