/*
 * Runs a burst from one shared clock: burst() sets `age` to 0 and fills the pool, onFrame()
 * advances it, and pose() works out each scrap from its index and `age` alone. No speed or
 * position is kept per scrap, so burst() can restart scraps in mid-air just by resetting `age`.
 * Once `age` passes `duration`, clear() destroys them.
 */
#include "ui/Animations/Confetti.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float drag = 2.6f;      ///< A second.
constexpr float fallSpeed = 190;  ///< Once the throw is spent.
constexpr float fadeSeconds = 0.6f;
constexpr float spinSpeed = 500;  ///< Degrees a second.
constexpr float flipSpeed = 9;    ///< Radians a second.

/// From 0 to 1. The multiples of an irrational `step` spread evenly and show no pattern.
float scatter(int index, float step) {
    // Counts from 1, since index 0 would give 0 for every step.
    return std::fmod((index + 1) * step, 1.f);
}

}  // namespace

void Confetti::burst() {
    age = 0;
    for (int index = static_cast<int>(scraps.size()); index < count; ++index) {
        Image& scrap = *scraps.emplace_back(&cloneOf(*piece, node()));
        scrap.color = colors[index % colors.size()];
        scrap.node().show();
    }
}

void Confetti::onCheck(ContentCheck& check) const {
    check.require(piece && !colors.empty(), "confetti needs a piece and colours");
}

void Confetti::onFrame() {
    age += stage().time.unscaledDelta;
    if (age > duration)
        clear();
    for (int index = 0; index < std::ssize(scraps); ++index)
        pose(*scraps[index], index);
}

void Confetti::pose(Image& scrap, int index) const {
    // From -0.5 to 0.5, so a spread of 70 throws at most 35 degrees to either side.
    const float aim = scatter(index, std::numbers::phi_v<float>) - 0.5f;
    const float vigour = blend(0.35f, 1.f, scatter(index, std::numbers::sqrt2_v<float>));
    const float angle = (direction + aim * spread) * radiansPerDegree;
    const Vec2 thrown = Vec2(-std::sin(angle), std::cos(angle)) * speed * vigour;

    // The throw's speed decays exponentially, and this is its sum so far: at 1400 a scrap nears
    // 1400 / 2.6, about 538 units.
    scrap.node().setPosition(thrown * (1 - std::exp(-drag * age)) / drag - Vec2(0, fallSpeed * age));
    scrap.node().setRotation(aim * spinSpeed * (age + 1));
    scrap.node().setScale({1, std::cos(flipSpeed * vigour * age + index)});
    // With a duration of 2.6, opaque until 2 seconds and half faded at 2.3.
    scrap.color.a = clamp01((duration - age) / fadeSeconds);
}

void Confetti::clear() {
    for (Image* scrap : std::exchange(scraps, {}))
        if (scrap)
            scrap->node().destroy();
}
