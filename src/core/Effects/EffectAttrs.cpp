#include "core/Effects/EffectAttrs.h"

#include "core/Progress/TimeSystem.h"

// Without a positive `damage`, the result can change between calls as night falls.
float EffectAttrs::getDamage() const {
    if (damage > 0)
        return damage;
    return TimeSystem::isNight() ? damageNight : damageDay;
}
