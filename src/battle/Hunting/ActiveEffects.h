#pragma once

#include "core/Effects/EffectAttrs.h"

#include <memory>
#include <vector>

/// The two sides of a battle. In a live one the other player stands on the monster's.
enum class Side { Player, Monster };

/// An effect while it lasts.
struct EffectTypeAttrsCount {
    EffectSnapshot effectAttrs;
    float effectAttrsFloat = 0;  ///< Real seconds since it was added.
    EffectType effect = EffectType::None;
    bool isPlayer = false;  ///< The player cast it.
    bool castOnEnemy = false;

    /// Where it sits.
    Side side() const { return isPlayer != castOnEnemy ? Side::Player : Side::Monster; }
    float secondsLeft() const { return effectAttrs.effectTime - effectAttrsFloat; }
};

/// The effects of both sides, oldest first. A chip shares the record that it shows.
class ActiveEffects : public std::vector<std::shared_ptr<EffectTypeAttrsCount>> {
public:
    /// Of those that sit on that side.
    int count(EffectType type, Side side) const;
    float power(EffectType type, Side side) const;
    /// The one that ends first, or null.
    value_type endingFirst(EffectType type, Side side) const;

    /// Wherever they sit.
    float power(EffectType type) const;
    bool isCastByPlayer(EffectType type) const;
};
