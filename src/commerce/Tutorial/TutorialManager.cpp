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
#include "ui/Behaviours/Guidance.h"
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

/// The node's rectangle, grown to hold whatever of its pictures stands out beyond it, such as a button's icon.
Rect drawnBounds(const Node& node) {
    Rect bounds = node.worldRect();
    for (const Image* image : node.findAllBelow<Image>()) {
        if (image->isEnabled() && image->color.a > 0) {
            const Rect drawn = image->node().worldRect();
            bounds = bounds.including(drawn.min).including(drawn.max);
        }
    }
    return bounds;
}

/// The largest part of the list round the node that the list can show whole, such as the node's card.
const Node& entryOf(const ScrollView& list, const Node& node) {
    const Vec2 room = list.content->parent()->worldRect().size();
    const Node* entry = &node;
    for (const Node* above = node.parent(); above && above != list.content.get(); above = above->parent()) {
        const Vec2 size = above->worldRect().size();
        if (size.x > room.x || size.y > room.y)
            break;
        entry = above;
    }
    return *entry;
}

float overlap(const Rect& a, const Rect& b) {
    const Rect both = a.clippedTo(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

/// The widest stretch of the band that keeps that far from each of those rectangles that reaches into it.
std::pair<float, float> widestClear(const Rect& band, const std::vector<Rect>& obstacles, float spacing) {
    std::vector<std::pair<float, float>> clear{{band.min.x, band.max.x}};
    for (const Rect& obstacle : obstacles) {
        if (obstacle.max.y <= band.min.y || obstacle.min.y >= band.max.y)
            continue;
        std::vector<std::pair<float, float>> left;
        for (const auto& [from, to] : clear) {
            if (obstacle.min.x - spacing > from)
                left.emplace_back(from, std::min(to, obstacle.min.x - spacing));
            if (obstacle.max.x + spacing < to)
                left.emplace_back(std::max(from, obstacle.max.x + spacing), to);
        }
        clear = std::move(left);
    }
    std::pair<float, float> widest{band.min.x, band.min.x};
    for (const auto& stretch : clear)
        if (stretch.second - stretch.first > widest.second - widest.first)
            widest = stretch;
    return widest;
}

/// Turns the hand so that the arrow, which points up and left at the middle from below its right, stays on the screen.
void turnToFit(Node& hand, const Node& arrow, const Rect& whole) {
    // The arrow's own nudge takes it a fifth of its size further.
    hand.setScale(1);
    const Rect reach = arrow.worldRect().grownBy(arrow.size() / 5.f);
    hand.setScale(Vec2(reach.max.x > whole.max.x ? -1 : 1, reach.min.y < whole.min.y ? -1 : 1));
}

}  // namespace

const Step* TutorialManager::getStep() {
    return isFinish() || t->actual >= t->steps.size() ? nullptr : &t->steps[t->actual];
}

bool TutorialManager::isActive(const Node& node) {
    const Node* root = getStep() ? getStep()->allowedRoot() : nullptr;
    return !getStep() || node.isUnder(t->node()) || (root && node.isUnder(*root));
}

bool TutorialManager::leavesOpen(Vec2 screenPoint) {
    return !getStep() || !t->opening->isActive() || t->opening->worldRect().contains(screenPoint);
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
        return holdBack(*step, step->allowedRoot());
    show(*step, step->allowedRoot());
}

void TutorialManager::onLoad(SecurePrefs& prefs) {
    const bool stored = prefs.getFlag(key);
    finished = stored || steps.empty();
    if (!stored)
        Analytics::LogTutorialBegin();
}

void TutorialManager::goTo(std::size_t step) {
    // Her own Next changes nothing else on the screen, so she goes straight on: a tap that follows at once finds the
    // next step's button, or its control, where it will be.
    const bool isStraightOn = nextButton->isActiveInTree();
    if (isStraightOn) {
        for (const Step& each : steps)
            setActiveIfSet(each.arrow, false);
    } else {
        hide(true);
    }
    actual = step;
    time = isStraightOn ? delay : 0;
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
        list->reveal(entryOf(*list, *control));

    const Rect whole = node().worldRect();
    const Node* framed = framedBy(step, control);
    const Rect gap = gapOf(framed);
    cover(*opening, gap);
    cover(*screen, gap);
    opening->show();
    screen->setActive(framed != nullptr);
    // What is framed but not allowed is there to be looked at.
    background->setActive(control == nullptr);

    nextButton->setActive(step.waitMode == WaitMode::Button);
    skipButton->setActive(actual + 1 < steps.size());
    placeGuide(step, whole, gap, framed != nullptr);
    panel->setActive(!step.text.keyName.empty());
    text->text = step.text.get();
    if (step.face)
        portrait->sprite = step.face;
    if (hand)
        hand->follow();
    if (step.arrow && hand && !step.arrow->isActive())
        turnToFit(hand->node(), *step.arrow, whole);
    setActiveIfSet(step.arrow, time > delay + arrowDelay);
}

void TutorialManager::holdBack(const Step& step, const Node* control) {
    if (!control)
        return hide(true);
    // The control takes a tap already, so that a player who is quicker than the guide loses nothing.
    background->hide();
    hideGuide();
    cover(*opening, gapOf(framedBy(step, control)));
    opening->show();
}

const Node* TutorialManager::framedBy(const Step& step, const Node* control) {
    return step.rect && step.rect->isActiveInTree() ? step.rect.get() : control;
}

Rect TutorialManager::gapOf(const Node* framed) const {
    const Rect whole = node().worldRect();
    return framed ? drawnBounds(*framed).clippedTo(whole) : Rect::around(whole.centre(), Vec2(0));
}

void TutorialManager::placeGuide(const Step& step, const Rect& whole, const Rect& gap, bool framed) {
    if (guideSize.x <= 0)
        guideSize = panel->size();
    std::vector<Rect> clear;
    if (framed)
        clear.push_back(gap);
    for (const Ref<Node>& kept : step.keepClear)
        if (kept && kept->isActiveInTree())
            clear.push_back(drawnBounds(*kept));

    // She stands at full width if she can, at the bottom before the top; else beside what she keeps clear, down to
    // this much narrower; else wherever she hides least.
    constexpr float narrowest = 0.7f;
    constexpr float spacing = 16;  ///< From the edges of the screen and what she stands beside, past the frame's glow.
    struct Place {
        float side = 0;
        Rect rect;
        float hidden = 0;
        int rank = 0;
        auto order() const { return std::pair(hidden, rank); }
    };
    std::vector<Place> places;
    for (const float side : {0.f, 1.f}) {
        const float bottom = side == 0 ? whole.min.y : whole.max.y - guideSize.y;
        const float middle = whole.centre().x;
        const auto at = [&](float centre, float width) {
            return Rect{{centre - width / 2, bottom}, {centre + width / 2, bottom + guideSize.y}};
        };
        Place full{side, at(middle, guideSize.x)};
        for (const Rect& kept : clear)
            full.hidden += overlap(full.rect, kept);
        full.rank = static_cast<int>(side);
        places.push_back(full);
        const auto [from, to] = widestClear(
            {{whole.min.x + spacing, bottom}, {whole.max.x - spacing, bottom + guideSize.y}}, clear, spacing);
        if (full.hidden > 0 && to - from >= narrowest * guideSize.x) {
            const float width = std::min(guideSize.x, to - from);
            places.push_back({side, at(std::clamp(middle, from + width / 2, to - width / 2), width), 0, 2 + full.rank});
        }
    }
    const Place* best = &*std::ranges::min_element(places, {}, &Place::order);

    panel->setAnchors({{.5f, best->side}, {.5f, best->side}});
    panel->setPivot({.5f, best->side});
    panel->setSize({best->rect.width(), guideSize.y});
    panel->setPosition({best->rect.centre().x - whole.centre().x, 0});

    // Next takes the place of Skip while that is away, and the words reach to the button that is left of the other,
    // or as near the right as they start from the left when there is none.
    constexpr float gapBeforeButton = 8;
    Node& next = *nextButton;
    Node& words = text->node();
    if (!nextBesideSkip) {
        nextBesideSkip = next.position().x;
        wordsLeft = words.position().x - words.size().x / 2;
    }
    next.setPosition({skipButton->isActive() ? *nextBesideSkip : skipButton->position().x, next.position().y});
    const Node* leftButton = next.isActive() ? &next : skipButton->isActive() ? &*skipButton : nullptr;
    const float right = leftButton ? gapBeforeButton + leftButton->size().x - leftButton->position().x : *wordsLeft;
    words.setSize({-(*wordsLeft + right), words.size().y});
    words.setPosition({(*wordsLeft - right) / 2, words.position().y});
}

void TutorialManager::hide(bool blocksTaps) {
    if (!panel)
        return;
    background->setActive(blocksTaps);
    if (!opening->isActive())
        return;
    hideGuide();
    opening->hide();
}

void TutorialManager::hideGuide() {
    panel->hide();
    screen->hide();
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
