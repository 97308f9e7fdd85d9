#pragma once

#include "core/Effects/EffectAttrs.h"

#include <optional>
#include <string>

// Replays and live battles carry it by number. Nothing deals a Fatal hit, but the views can show one.
BOOST_DEFINE_ENUM_CLASS(HitKind, Normal, Critical, Miss, Fatal, SuperEffective, Immune, Absorbed, LowEffect)

/// One move of either side, with everything about it decided. The binary form leaves out the effect's times, so the
/// effect of an action that was read acts once and is gone.
struct BattleAction {
    bool pass = false;
    bool isSelf = false;  ///< The local player's side is the actor.
    int mp = 0;
    std::string selfName;
    int damage = 0;
    HitKind type = HitKind::Normal;
    StrokeAnimType strokeAnim = StrokeAnimType::Normal;
    int power = 0;
    EffectSnapshot effect;
    std::string effectName;  ///< The key of a text.

    // Not in the binary form.
    bool isEffectFromWeapon = false;  ///< `damage` is the sum of a physical and a magic part.
    float processedEffectDamage = 0;  ///< That magic part.

    bool hasEffect() const { return effect.e != EffectType::None; }

    std::string serialize() const;
    /// None when the bytes are faulty.
    static std::optional<BattleAction> deserialize(std::string_view bytes);

    bool operator==(const BattleAction&) const = default;
};
