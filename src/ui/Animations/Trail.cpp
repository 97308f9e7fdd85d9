/*
 * Ghosts are made once and reused: fill() creates them, drop() shows one at the leader, and fade()
 * hides it when its alpha reaches 0. A ghost's alpha thus also tells how old it is.
 */
#include "ui/Animations/Trail.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

CanvasGroup& makeGhost(const Node& original, Node& parent) {
    Node& copy = original.clone(parent, false);
    for (Component* component : copy.findAllBelow<Component>(Search::All))
        component->setEnabled(component->isEnabled() && dynamic_cast<Graphic*>(component));
    // Both anchors meet in one point, so the size set next doesn't stretch with the parent.
    copy.setAnchors({parent.pivot(), parent.pivot()});
    copy.setSize(original.rect().size());

    auto& group = copy.add<CanvasGroup>();
    group.blocksTaps = false;
    return group;
}

void Trail::fill(const Node& original, Node& parent, int count) {
    // At least one, because drop() needs a ghost to pick.
    while (std::ssize(ghosts) < std::max(count, 1))
        ghosts.emplace_back(&makeGhost(original, parent));
}

Node& Trail::drop(const Node& leader, float alpha) {
    // False sorts before true, so a hidden ghost at 0.9 wins over a shown one at 0.1.
    CanvasGroup& ghost = **std::ranges::min_element(
        ghosts, {}, [](const CanvasGroup* each) { return std::pair(each->node().isActive(), each->alpha); });
    ghost.alpha = alpha;
    ghost.node().setWorldPosition(leader.worldPosition());
    ghost.node().setScale(leader.scale());
    ghost.node().show();
    return ghost.node();
}

void Trail::fade(float duration) {
    for (CanvasGroup* ghost : ghosts) {
        ghost->alpha = std::max(ghost->alpha - stage().time.unscaledDelta / duration, 0.f);
        if (ghost->alpha == 0)
            ghost->node().hide();
    }
}

void Trail::hide() {
    for (CanvasGroup* ghost : ghosts)
        ghost->node().hide();
}
