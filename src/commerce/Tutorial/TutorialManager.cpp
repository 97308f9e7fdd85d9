#include "commerce/Tutorial/TutorialManager.h"

#include "core/App/Globals.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"
#include "ui/Navigation/Transition.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/ScreenPriority.h"
#include "world/Editor/Manager.h"

#include <algorithm>

namespace {

bool isShown(const Node& node) {
    const Canvas* canvas = node.get<Canvas>();
    return node.isActiveInTree() && (!canvas || canvas->isEnabled());
}

void cover(Node& node, const Rect& area) {
    node.setSize(area.size());
    node.setWorldPosition(area.centre());
}

}  // namespace

const Step* TutorialManager::getStep() {
    return isFinish() || t->actual >= t->steps.size() ? nullptr : &t->steps[t->actual];
}

bool TutorialManager::isActive(const Node& node) {
    const Node* root = getStep() ? getStep()->allowedRoot() : nullptr;
    return !getStep() || node.isUnder(t->node()) || (root && node.isUnder(*root));
}

void TutorialManager::setMsg(std::string_view msg) {
    if (!getStep())
        return;
    t->heard.emplace(msg);
    if (getStep()->waitMsg == msg)
        t->isValid = true;
}

void TutorialManager::StartTutorial(int step) {
    t->actual = step;
    t->finished = false;
    t->heard.clear();
}

void TutorialManager::nextStep() {
    const Step* step = getStep();
    if (!step)
        return;
    if (step->backTo.empty())
        return goTo(actual + 1);
    heard.clear();
    goTo(indexOf(step->backTo));
}

void TutorialManager::askToSkip() {
    AskManager::show(TextLang::get("tutorial_skip_question"), [self = Ref(this)](bool yes) {
        if (yes && self)
            self->Yes();
    });
}

void TutorialManager::onCheck(ContentCheck& check) const {
    for (const Step& step : steps) {
        check.require(step.waitMode == WaitMode::Button || step.onlyActive, step.name + " leaves nothing to tap");
        check.require(step.waitMode != WaitMode::Item || ItemsAttrs::exists(step.waitItem),
                      step.name + " waits for no item");
        check.require(step.backTo.empty() || indexOf(step.backTo) < static_cast<std::size_t>(&step - steps.data()),
                      step.name + " goes back to no earlier step");
    }
}

void TutorialManager::onCreate() {
    t = this;
    if (Globals::instance->tutorialOff)
        SecurePrefs::instance->set(key, 1);
    if (!isFinishForStart())
        Preferences::current().deleteAll();
    // A scene with nothing to teach holds nothing back, from its very first frame.
    finished = steps.empty();
}

void TutorialManager::onStart() {
    SaveLoad::onStart();
    Preferences& preferences = Preferences::current();
    if (finished && (preferences.getInt("game_overhaul") == 0 || Globals::instance->forceCallOverhaulMsg))
        Globals::instance->willShowOverhaulMsg = true;
    preferences.setInt("game_overhaul", 1);
}

// Late, so that the shade answers within the frame to whatever a tap has just done.
void TutorialManager::onLateFrame() {
    SaveLoad::onLateFrame();
    if (finished || MultiplayerSocial::isView())
        return hide(false);
    const Step* step = getStep();
    if (!step) {
        Analytics::LogTutorialComplete();
        return finish();
    }
    if (!step->onlyAfter.empty() && !heard.contains(step->onlyAfter))
        return goTo(actual + 1);
    if (isPassed(*step))
        return nextStep();
    if (isCovered())
        return hide(false);
    if (!Transition::t || !Transition::t->node().isActive())
        time += stage().time.unscaledDelta;
    if (time <= delay)
        return hide(true);
    show(*step, step->allowedRoot());
}

void TutorialManager::onLoad(SecurePrefs& prefs) {
    const bool stored = prefs.getFlag(key);
    finished = stored || steps.empty();
    if (!stored)
        Analytics::LogTutorialBegin();
}

void TutorialManager::goTo(std::size_t step) {
    hide(true);
    actual = step;
    time = 0;
    isValid = false;
}

std::size_t TutorialManager::indexOf(std::string_view name) const {
    return std::ranges::find(steps, name, &Step::name) - steps.begin();
}

bool TutorialManager::isPassed(const Step& step) const {
    switch (step.waitMode) {
    case WaitMode::Button: return false;
    case WaitMode::Screen:
        return (step.waitActive && isShown(*step.waitActive)) || (step.waitDisable && !isShown(*step.waitDisable));
    case WaitMode::Castle: return Ref(CastleAttrs::instance->get(step.waitCastle))->available;
    case WaitMode::Item: return Ref(ItemsAttrs::get(step.waitItem))->count > 0;
    case WaitMode::Weapon: return Ref(Weapons::instance->get(step.waitWeapon))->available;
    case WaitMode::Selection: return Manager::get() && Manager::get()->getSelect();
    case WaitMode::Message: return isValid;
    }
    return false;
}

bool TutorialManager::isCovered() const {
    return ScreenPriority::instance->maxPriority() > 0 ||
           std::ranges::any_of(yieldsTo, [](const Ref<Node>& other) { return other->isActiveInTree(); });
}

void TutorialManager::show(const Step& step, const Node* control) {
    // Held in view, so that the control cannot be scrolled out of reach.
    if (ScrollView* list = control ? control->findAbove<ScrollView>() : nullptr)
        list->reveal(*control);

    const Rect whole = node().worldRect();
    const Node* framed = step.rect && step.rect->isActiveInTree() ? step.rect.get() : control;
    const Rect gap = framed ? framed->worldRect() : Rect::around(whole.centre(), Vec2(0));
    cover(*opening, gap);
    cover(*screen, gap);
    opening->show();
    screen->setActive(framed != nullptr);
    // What is framed but not allowed is there to be looked at.
    background->setActive(control == nullptr);

    // The guide keeps to the half of the screen that the frame leaves free.
    const float side = gap.centre().y < whole.centre().y - 1 ? 1 : 0;
    panel->setAnchors({{.5f, side}, {.5f, side}});
    panel->setPivot({.5f, side});
    panel->setActive(!step.text.keyName.empty());
    text->text = step.text.get();
    if (step.face)
        portrait->sprite = step.face;
    nextButton->setActive(step.waitMode == WaitMode::Button);
    setActiveIfSet(step.arrow, time > delay + arrowDelay);
}

void TutorialManager::hide(bool blocksTaps) {
    if (!panel)
        return;
    background->setActive(blocksTaps);
    if (!opening->isActive())
        return;
    for (Node* part : {panel.get(), screen.get(), opening.get()})
        part->hide();
    for (const Step& step : steps)
        setActiveIfSet(step.arrow, false);
}

void TutorialManager::finish() {
    finished = true;
    hide(false);
    // Until this is on the disk, the next launch would wipe whatever else is.
    saveAll();
    Preferences::current().flush();
}
