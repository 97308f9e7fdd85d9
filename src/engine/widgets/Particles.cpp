/*
 * Draws every particle from the clock alone: paint() turns the time since onEnable into an age for
 * each index, and paintOne() derives its place, size and colour from that age and a seeded Random.
 * The same seed comes back in every frame of a particle's life, which is what makes its path
 * continuous.
 */
#include "engine/widgets/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"

namespace {

constexpr float growingShare = 0.1f;
constexpr float fadingShare = 0.35f;

}  // namespace

void Particles::onEnable() {
    startTime = stage().time.unscaledNow;
    seed = stage().time.frameCount;
}

void Particles::paint(const Brush& brush) const {
    const double lives = (stage().time.unscaledNow - startTime) / life;
    for (int index = 0; sprite && index < count; ++index) {
        // A loop staggers the births: with 4 particles and 1.1 lives gone, the ages are 1.1, 0.85,
        // 0.6 and 0.35. The first is on its second lap, with a new seed; a negative age has not
        // begun.
        const double age = loop ? lives - static_cast<double>(index) / count : lives;
        const int lap = floorToInt(age);
        if (lap == 0 || (loop && lap > 0))
            paintOne(brush, Random((seed << 32) + std::uint64_t(lap) * count + index), age - lap);
    }
}

void Particles::paintOne(const Brush& brush, Random random, float age) const {
    const Rect& area = node().rect();
    // The draws must come in the same order at every age, or a particle would jump between frames.
    const Vec2 start{random.range(area.min.x, area.max.x), random.range(area.min.y, area.max.y)};
    const float degrees = random.range(angle.x, angle.y);
    const Vec2 way(std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree));
    const float flown = random.range(distance.x, distance.y) * (1 - (1 - age) * (1 - age));
    const Vec2 place = start + way * flown - Vec2(0, fall * age * age);
    const float turn = (aims ? degrees - 90 : 0) + random.range(-spin, spin) * age;
    // Stays at 1 until an age of 0.65, then falls evenly to 0.
    const float fade = clamp01((1 - age) / fadingShare);
    const float size = random.range(scale.x, scale.y) * clamp01(age / growingShare) * blend(0.5f, 1.f, fade);
    const Color tint = tints.empty() ? color : color * tints[random.below(std::ssize(tints))];
    brush.list.add(sprite.get(), brush.toScreen * Affine::of(place, turn, Vec2(size)),
                   Rect::around(Vec2(0), sprite->size), brush.faded(tint.withAlpha(tint.a * fade)), brush.material);
}
