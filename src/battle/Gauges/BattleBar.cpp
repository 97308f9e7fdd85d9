#include "battle/Gauges/BattleBar.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/MeterRules.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"
#include "ui/Views/BarView.h"

void BattleBar::onCreate() {
    startColor = barImage->color;
}

void BattleBar::start(float min, float max, float enemyMax, float speedFactor) {
    update(min, max, speedFactor);
    setLength(calcBarSize(max, enemyMax, minBarSize, maxBarSize));
    barValueText->node().hide();
    showBoost(0);
    value = (min + max) * 0.5f;
    showValue();
    speed = toSpeed = speedTime = turbulence = toTurbulence = freezeTime = 0;
    stoped = true;
    freezed = false;
}

void BattleBar::play(float startValue, float startSpeedFactor) {
    stoped = false;
    if (freezed)
        return;
    value = clamped(startValue == 1 ? maxValue : startValue);
    showValue();
    toSpeed = drawSpeed() * startSpeedFactor;
    speed = 0;
    speedTime = stage().random.range(minSpeedDelay * factor, maxSpeedDelay * factor);
}

void BattleBar::hit() {
    barValueText->node().hide();
    barValueText->node().show();
    barValueText->text = formatFixed(value, 1);
    stoped = true;
}

void BattleBar::update(float min, float max, float speedFactor) {
    minValue = min;
    maxValue = max;
    factor = speedFactor;
    maxText->text = std::to_string(floorToInt(max));
}

void BattleBar::showBoost(int change) {
    boostEffect->setActive(change > 0);
    maxText->color = change > 0 ? raisedColor : change < 0 ? loweredColor : Color{};
}

void BattleBar::boost(float n) {
    update(minValue + n, maxValue + n, factor);
    boostEffect->show();
}

void BattleBar::unboost(float n) {
    update(minValue - n, maxValue - n, factor);
    boostEffect->hide();
}

void BattleBar::onFrame() {
    const ActiveEffects& effects = MonsterCatchManager::instance->effectsList;
    const float seconds = stage().time.unscaledDelta;
    const bool isFrozen = effects.count(EffectType::Freeze, isPlayerBar ? Side::Player : Side::Monster) > 0;
    freezeTime = std::exchange(freezed, isFrozen) == isFrozen ? freezeTime + seconds : 0;
    toTurbulence = effects.power(EffectType::Agility, Side::Monster);
    tint();
    if (isMoving())
        wander(seconds);
    showValue();
    minIndicator->setPosition({minIndicator->position().x, (length() - offsetIndicator) * shareOfMax(minValue)});
    steps.run([&] { takeFixedStep(); });
}

void BattleBar::wander(float seconds) {
    Random& random = stage().random;
    speedTime -= seconds * factor * MonsterCatchManager::instance->barVariationTimeFactor;
    if (speedTime < 0) {
        speedTime = random.range(minSpeedDelay, maxSpeedDelay);
        toSpeed = drawSpeed();
        if (random.below(2) == 0)
            toSpeed = -toSpeed;
    }
    const float next = value + seconds * speed * factor * (turbulence + 1) * (maxValue / 50);
    if ((next >= maxValue && speed > 0) || (next <= minValue && speed < 0)) {
        speed = 0;
        toSpeed = reversed(toSpeed);
    }
    value = clamped(next);
}

float BattleBar::drawSpeed() const {
    return stage().random.range(minSpeed, maxSpeed);
}

float BattleBar::reversed(float target) const {
    return std::clamp(-target, -maxSpeed, maxSpeed);
}

void BattleBar::takeFixedStep() {
    speed = eased(speed, toSpeed, speedSmooth);
    turbulence = eased(turbulence, toTurbulence, speedSmooth);
    const float share = maxBarValue > minBarValue ? clamp01((maxValue - minBarValue) / (maxBarValue - minBarValue)) : 0;
    setLength(eased(length(), blend(minBarSize, maxBarSize, share), resizeSmooth));
}

Color BattleBar::baseColor() const {
    return assist ? blend(assistLow, assistHigh, clamp01(balance)) : startColor;
}

void BattleBar::tint() {
    const float progress = freezeTime * freezeColorSpeed;
    barImage->color = freezed ? blend(baseColor(), Color{}, std::min(progress, 0.5f))
                              : blend(Color{}, baseColor(), std::clamp(progress, 0.5f, 1.f));
}

void BattleBar::showValue() {
    bar->Build(shareOfMax(value));
    cap->setPosition({cap->position().x, length() * shareOfMax(value)});
}

float BattleBar::length() const {
    return node().size().y;
}

void BattleBar::setLength(float length) {
    node().setSize({node().size().x, length});
}

void BarPair::onFrame() {
    const float greatest = std::max(player->maxValue, monster->maxValue);
    for (BattleBar* bar : {player.get(), monster.get()}) {
        bar->maxBarValue = greatest;
        bar->minBarValue = greatest * bar->minBarSize / bar->maxBarSize;
    }
    const bool leads = MonsterCatchManager::isRunning() && !player->isStopped() && player->value > monster->value;
    for (Node* mark : leadMarks)
        mark->setActive(leads);
}
