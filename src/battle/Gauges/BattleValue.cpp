#include "battle/Gauges/BattleValue.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Rules/MeterRules.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/NumberText.h"

namespace {

constexpr int restsBeforeArrowsHide = 10;
constexpr float leastChangeShown = 0.1f;

}  // namespace

void BattleValue::onEnable() {
    if (startOnActive)
        start(0, 0);
}

void BattleValue::start(float range, float pull) {
    resistance = std::max(range, 0.f);
    pullForce = pull;
    value = lastValuePosition = 0;
    end = stoped = false;
    minText->text = '-' + formatFixed(getResistence(), 0);
    maxText->text = '+' + formatFixed(getResistence(), 0);
    placeMarker(0);
    showArrows(0, 0);
    showNumber();
}

void BattleValue::addValue(float d, bool doAnimation, bool resetToCenter) {
    updateValue(d, resetToCenter);
    if (doAnimation && d != 0)
        valueText->node().require<Animator>().play(d > 0 ? "Good" : "Bad");
    showNumber();
}

void BattleValue::updateValue(float d, bool resetToCenter) {
    if (!end) {
        value = std::clamp(value + d, -getResistence(), getResistence());
        end = isAtEnd();
    }
    if (resetToCenter)
        value = 0;

    const float rate = resetToCenter ? 0 : (normalized(value) - normalized(lastValuePosition)) * 1000;
    tmpArrowReset = rate != 0 ? 0 : std::min(tmpArrowReset + 1, restsBeforeArrowsHide);
    if (rate != 0 || tmpArrowReset == restsBeforeArrowsHide)
        showArrows(rate < 0 ? arrowCount(rate) : 0, rate > 0 ? arrowCount(rate) : 0);
    lastValuePosition = value;
}

void BattleValue::showArrows(int left, int right) {
    shownArrows = {left, right};
}

void BattleValue::onLateFrame() {
    for (int index = 0; index < std::ssize(leftArrows); ++index)
        leftArrows[index]->setActive(index < shownArrows.first);
    for (int index = 0; index < std::ssize(righArrows); ++index)
        righArrows[index]->setActive(index < shownArrows.second);
}

void BattleValue::showNumber() {
    lastValue = value;
    const int whole = truncateToInt(std::round(value));
    valueText->text = (whole > 0 ? "+" : "") + std::to_string(whole);
}

void BattleValue::onFrame() {
    if (!stoped && !end) {
        const MonsterCatchManager& battle = *MonsterCatchManager::instance;
        if (battle.activePullForce)
            updateValue(-(battle.pullForceFactor * pullForce * stage().time.unscaledDelta), false);
        if (std::abs(value - lastValue) >= leastChangeShown)
            showNumber();
    }
    steps.run([&] {
        placeMarker(
            eased(valueView->position().x, node().rect().width() * getValueNormalized() * 0.5f, valueMoveSmooth));
    });
}

void BattleValue::placeMarker(float x) {
    valueView->setPosition({x, valueView->position().y});
    ground->fill = x / node().rect().width() + 0.5f;
}
