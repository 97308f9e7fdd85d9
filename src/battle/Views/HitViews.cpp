/*
 * Shows what a hit did to a fighter, as a label, a floating number and named animations.
 * BattleDamage switches between labels that already exist but clones a new number for each hit,
 * while BattleEffect clones an animation once and replays that copy.
 */
#include "battle/Views/HitViews.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

void BattleDamage::show(HitKind t) {
    // In the order of HitKind.
    Node* const labels[] = {nullptr, critical, miss, fatal, effective, immune, absorb, lowEffective};
    for (Node* label : labels)
        setActiveIfSet(label, false);
    // HitKind is the index, so a new kind needs its own slot in the array. An empty slot leaves
    // every label hidden.
    setActiveIfSet(labels[static_cast<int>(t)], true);
}

void BattleDamage::damage(int d, HitKind t) {
    if (d <= 0 || t == HitKind::Miss || t == HitKind::Fatal)
        return;
    Text& number = cloneOf(*text, *text->node().parent());
    number.text = std::to_string(d);
    number.node().show();
}

Node* BattleEffect::get(std::string_view n) {
    if (Node* copy = node().find(n))
        return copy;
    const auto original = std::ranges::find_if(effects, [&](const Node* each) { return each->name == n; });
    return original == effects.end() ? nullptr : &(*original)->clone(node(), false);
}

void BattleEffect::Play(std::string_view n) {
    Node* effect = get(n);
    if (!effect)
        return;
    // Hiding and showing restarts an effect that is still active, and "End" is cleared in between
    // so that an earlier end() does not cut the new run short.
    effect->hide();
    effect->require<Animator>().set("End", 0);
    effect->moveToFront();
    effect->show();
}

void BattleEffect::end(std::string_view n) {
    // It looks among the copies only, since an effect that was never played has nothing to end.
    if (Node* effect = node().find(n))
        effect->require<Animator>().set("End", 1);
}

void BattleEffect::start() {
    for (const auto& effect : node().children())
        effect->hide();
}
