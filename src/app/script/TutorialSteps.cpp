// The step that plays a well-behaved pupil.

#include "app/script/ScriptPlayer.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Interface.h"

namespace {

// Together these allow 60 attempts with up to 30 frames after each, 1800 frames in all besides
// those that the gestures and battles take.
constexpr int mostTries = 60;
constexpr int framesBetweenTries = 30;
constexpr int framesToSpeak = 180;

/// The front button that a finger can reach, other than the guide's own.
std::optional<Vec2> frontButton() {
    // There is no early exit: widgets come in drawing order, so the last one that passes is the
    // one in front.
    std::optional<Vec2> point;
    for (const auto& [widget, rect] : Interface::current().visibleWidgets())
        if (dynamic_cast<Button*>(widget) && !widget->node().isUnder(TutorialManager::t->node()) &&
            Interface::current().controlAt(rect.centre()) == &widget->node())
            point = rect.centre();
    return point;
}

}  // namespace

// Without "until" it passes a single step. With it, the named step is left current and not carried
// out; a name that never comes up plays the tutorial to its end and then fails.
void ScriptPlayer::obey(ScriptLine& line) {
    if (!line.accept("until"))
        return passTutorialStep();
    const std::string goal = line.word("a step of the tutorial").text;
    while (TutorialManager::getStep() && TutorialManager::getStep()->name != goal)
        passTutorialStep();
    if (!TutorialManager::getStep())
        throw std::runtime_error("the tutorial ended without that step");
}

void ScriptPlayer::passTutorialStep() {
    const Step* step = TutorialManager::getStep();
    if (!step)
        return;
    // A pupil reads what the guide says and looks where she points before doing it.
    const TutorialManager& guide = *TutorialManager::t;
    // A step that has already changed counts as spoken, which ends the wait. Otherwise the sign is
    // the arrow if the step has one, and the panel if not.
    const auto hasSpoken = [&] {
        return step != TutorialManager::getStep() ||
               (step->arrow ? step->arrow->isActiveInTree() : guide.panel->isActiveInTree());
    };
    // A step without text is not waited for. After 180 frames the pupil goes on even if the guide
    // has shown nothing.
    for (int i = 0; !step->text.keyName.empty() && i < framesToSpeak && !hasSpoken(); ++i)
        frame();
    // The step may have moved on during the wait, and the guide would then be showing something
    // else.
    if (step == TutorialManager::getStep())
        lookAtGuide(*step);
    // Success is seen only by the manager's current step changing, so the action is repeated until
    // then and an early tap gets another chance.
    for (int tries = 0; step == TutorialManager::getStep(); ++tries) {
        if (tries == mostTries)
            throw std::runtime_error("the tutorial is stuck at " + step->name);
        doAsTold(*step);
        for (int i = 0; i < framesBetweenTries && step == TutorialManager::getStep(); ++i)
            frame();
    }
}

// Reports a fault by throwing, which fails the script. Nothing is checked while the guide's
// opening is inactive, the state in which doAsTold() deals with a pop-up instead.
void ScriptPlayer::lookAtGuide(const Step& step) const {
    const TutorialManager& guide = *TutorialManager::t;
    if (!guide.opening->isActive())
        return;
    std::vector<const Node*> seen;
    if (guide.screen->isActiveInTree())
        seen.push_back(guide.screen.get());
    for (const Ref<Node>& kept : step.keepClear)
        if (kept && kept->isActiveInTree())
            seen.push_back(kept.get());
    if (guide.panel->isActiveInTree()) {
        for (const Node* node : seen)
            if (guide.panel->worldRect().overlaps(node->worldRect()))
                throw std::runtime_error("at " + step.name + " the guide stands in front of " + node->path());
    }
    const Rect whole = Screen::current().rect();
    if (step.arrow && step.arrow->isActiveInTree()) {
        const Rect arrow = step.arrow->worldRect();
        // The hundredth taken off the far corner lets an arrow pass that ends exactly on the edge
        // of the screen.
        if (!whole.contains(arrow.min) || !whole.contains(arrow.max - Vec2(0.01f)))
            throw std::runtime_error("at " + step.name + " the arrow points from off the screen");
    }
}

// The order of the cases decides: a pop-up comes before the step itself, and a battle before a
// hunt. A step that fits no case gets no gesture, and passTutorialStep() just lets frames go by.
void ScriptPlayer::doAsTold(const Step& step) {
    const TutorialManager& guide = *TutorialManager::t;
    const Node* control = step.allowedRoot();
    if (!guide.opening->isActive()) {
        // The guide has made way for a pop-up.
        if (const auto point = frontButton())
            hand.tap(*point);
    } else if (step.waitMode == WaitMode::Button) {
        hand.tap(guide.nextButton->worldRect().centre());
    } else if (step.enableBattle) {
        // The result is not used: after a defeat the step is still current, and the next try acts
        // on it again.
        fightToTheEnd();
    } else if (step.enableEnemies) {
        tapWildMonster();
    } else if (control && step.waitMode == WaitMode::Selection) {
        hand.drag(control->worldRect().centre(), Screen::current().rect().centre());
    } else if (control) {
        hand.tap(control->worldRect().centre());
    }
}
