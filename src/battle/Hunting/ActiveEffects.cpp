#include "battle/Hunting/ActiveEffects.h"

#include <algorithm>

int ActiveEffects::count(EffectType type, Side side) const {
    return std::ranges::count_if(*this, [&](const auto& each) { return each->effect == type && each->side() == side; });
}

float ActiveEffects::power(EffectType type, Side side) const {
    float sum = 0;
    for (const auto& each : *this)
        if (each->effect == type && each->side() == side)
            sum += each->effectAttrs.power;
    return sum;
}

ActiveEffects::value_type ActiveEffects::endingFirst(EffectType type, Side side) const {
    value_type first;
    for (const auto& each : *this)
        if (each->effect == type && each->side() == side && (!first || each->secondsLeft() < first->secondsLeft()))
            first = each;
    return first;
}

float ActiveEffects::power(EffectType type) const {
    return power(type, Side::Player) + power(type, Side::Monster);
}

bool ActiveEffects::isCastByPlayer(EffectType type) const {
    return std::ranges::any_of(*this, [&](const auto& each) { return each->effect == type && each->isPlayer; });
}
