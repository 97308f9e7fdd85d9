/*
 * Counts presses and draws the control smaller while one is held and shortly after. The pointer
 * handlers keep the count and the time of the last release, pressDepth() turns these into a depth,
 * and handDown() passes it on as a scale.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"

namespace {

constexpr float releaseSeconds = 0.12f;

}  // namespace

bool Selectable::isInteractable() const {
    for (const Node* above = &node(); above; above = above->parent())
        if (const auto* group = above->get<CanvasGroup>(); group && group->isEnabled() && !group->interactable)
            return false;
    return interactable;
}

void Selectable::onDisable() {
    presses = 0;
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (event.isPrimary())
        ++presses;
}

void Selectable::onPointerUp(const PointerEvent& event) {
    if (event.isPrimary() && isPressed() && --presses == 0)
        releasedAt = stage().time.unscaledNow;
}

float Selectable::pressDepth() const {
    if (isPressed())
        return 1;
    // Eases out by the square: 0.06 s after the release half the time is left, and the depth is
    // 0.25.
    const float left = 1 - clamp01(static_cast<float>(stage().time.unscaledNow - releasedAt) / releaseSeconds);
    return left * left;
}

void Selectable::handDown(WidgetContext& context) const {
    context.grey |= greysOut && !interactable;
    if (const float depth = pressDepth(); depth > 0) {
        const float scale = blend(1.f, pressedScale, depth);
        // The shift keeps the centre in place: with the centre at 200 and a scale of 0.93, 200
        // moves to 186 + 14 = 200.
        context.squeeze = context.squeeze * Affine::of(node().worldRect().centre() * (1 - scale), 0, Vec2(scale));
    }
}
