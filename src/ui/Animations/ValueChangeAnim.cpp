/*
 * Animate() turns an amount into a Change, and onFrame() ages it from waiting through flight to
 * arrival, where it starts the pulse. A Change without a label takes the same time but shows
 * nothing on the way. The pulse has its own clock, `pulseAge`, and is shared: a later arrival
 * restarts it, and launch() cuts it short. Colour and scale are blended from `rest`, so a strength
 * of 0 restores the counter.
 */
#include "ui/Animations/ValueChangeAnim.h"

#include "core/Currencies/Money.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "ui/Animations/Motions.h"

#include <algorithm>

namespace {

// What lies under a Canvas is already placed on the screen; anything else goes through the main
// camera, if there is one.
Vec2 screenPosition(const Node& node) {
    const Camera* camera = node.findAbove<Canvas>() ? nullptr : Camera::main();
    return camera ? camera->worldToScreen(node.worldPosition()) : node.worldPosition();
}

}  // namespace

void ValueChangeAnim::Animate(double value, const Node* source) {
    if (!isLive() || (source && addToWaiting(value)))
        return;
    if (source && value != 0 && (addText || FloatingAmounts::instance))
        return launch(value, *source);
    // This pulse comes at once; the unlabelled change below brings another after `duration`.
    if (!source)
        startPulse(value, "Miss");
    changes.push_back({value, 0});
}

void ValueChangeAnim::onCheck(ContentCheck& check) const {
    check.require(duration > 0 && animDuration > 0, "a ValueChangeAnim needs its durations");
    if (anim)
        anim->requireStates(check, {"Idle", "Good", "Bad", "Miss"});
}

void ValueChangeAnim::onEnable() {
    if (animText && !rest)
        rest = {animText->color, animText->node().scale()};
}

void ValueChangeAnim::onFrame() {
    for (Change& change : changes)
        fly(change);
    // The same test as in fly(), which has just handled the arrival, so each change arrives once.
    std::erase_if(changes, [&](const Change& change) { return change.age > duration; });

    if (!pulseAge)
        return;
    *pulseAge += stage().time.unscaledDelta;
    showPulse(thereAndBack(*pulseAge / animDuration));
    if (*pulseAge >= animDuration)
        pulseAge.reset();
}

// Amounts still under way are dropped without a pulse.
void ValueChangeAnim::onDisable() {
    for (const Change& change : std::exchange(changes, {}))
        if (change.label)
            change.label->node().destroy();
    pulseAge.reset();
    showPulse(0);
}

bool ValueChangeAnim::addToWaiting(double amount) {
    const auto waits = [amount](const Change& change) {
        // The product is positive only for equal signs: 3 joins a waiting 5 to make 8, but -3 gets
        // a label of its own.
        return change.label && change.age <= 0 && change.amount * amount > 0;
    };
    const auto latest = std::find_if(changes.rbegin(), changes.rend(), waits);
    if (latest == changes.rend())
        return false;
    latest->amount += amount;
    latest->label->text = formatFixed(latest->amount, 0);
    return true;
}

void ValueChangeAnim::launch(double amount, const Node& source) {
    const Text& original = addText ? *addText : *FloatingAmounts::instance->addText;
    Text& label = cloneOf(original, *original.node().parent());
    const std::string number = moneyFormat ? Money::getFormated(truncateToInt(amount)) : formatFixed(amount, 0);
    label.text = amount > 0 && positiveChar ? '+' + number : number;
    label.color = colorOf(amount);
    label.node().setWorldPosition(screenPosition(source));
    label.node().show();
    // The age starts below 0: with a delay of 1 and a duration of 2, the label lands 3 seconds
    // from now.
    changes.push_back({amount, -startDelay, &label, label.node().worldPosition()});
    pulseAge.reset();
    showPulse(0);
}

void ValueChangeAnim::fly(Change& change) {
    change.age += stage().time.unscaledDelta;
    const bool arrived = change.age > duration;
    if (arrived)
        startPulse(change.amount, "Bad");
    if (!change.label)
        return;

    // Cubed for a slow start: at half time it has gone an eighth of the way. While waiting, the
    // clamp holds it at 0. The target is read anew each frame, so a moving counter is still met.
    const float way = std::pow(clamp01(change.age / duration), 3.f);
    change.label->color.a = 1 - way;
    if (endPos)
        change.label->node().setWorldPosition(blend(change.startPos, screenPosition(*endPos), way));
    if (arrived)
        change.label->node().destroy();
}

// Zero plays Idle, whatever `lossState` is.
void ValueChangeAnim::startPulse(double amount, const char* lossState) {
    if (anim)
        anim->play(amount > 0 ? "Good" : amount < 0 ? lossState : "Idle");
    pulseColor = colorOf(amount);
    pulseAge = 0;
}

void ValueChangeAnim::showPulse(float strength) {
    if (!animText || !rest)
        return;
    animText->color = blend(rest->color, pulseColor, strength);
    animText->node().setScale(rest->scale * blend(1.f, animScale, strength));
}
