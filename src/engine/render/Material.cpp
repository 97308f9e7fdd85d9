/*
 * Works out the tint that light gives a material: white if unlit, and nearer white the more
 * shadeless.
 */
#include "engine/render/Material.h"

#include "support/Math.h"

Color Lighting::on(const Material& material) const {
    constexpr Color white, moonlight{0.84f, 0.9f, 1};
    if (!material.lit)
        return white;
    const Color light = lightColor.withAlpha(1) * blend(white, moonlight, clamp01(night));
    return blend(light, white, clamp01(material.shadeless));
}
