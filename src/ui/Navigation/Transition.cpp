/*
 * Swaps two screens behind an animated overlay. Play picks the screen to leave and the one to
 * enter and starts the overlay, whose animation then hides the first and shows the second.
 */
#include "ui/Navigation/Transition.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "engine/animation/Animator.h"

namespace {

constexpr const char* uncoverState = "Uncover";

}  // namespace

void Transition::onCheck(ContentCheck& check) const {
    const auto* animator = node().get<Animator>();
    check.require(animator, "the overlay is driven by an Animator");
    if (animator)
        animator->requireStates(check, {uncoverState});
}

void Transition::onCreate() {
    t = this;
    node().hide();
}

void Transition::start(Node& screen) {
    // An overlay already playing goes on and will enter this screen instead.
    b = &screen;
    screen.show();
}

bool Transition::Play(Node& screen, bool firstShopTime, bool showInterstitial, bool lingers) {
    Node& overlay = t->node();
    if (!firstShopTime) {
        if (overlay.isActive()) {
            setActiveIfSet(a, false);
            setActiveIfSet(b, false);
            overlay.hide();
        }
        a = std::exchange(b, &screen);
        // Cutting a transition short has hidden this screen, yet it must be visible until exit.
        setActiveIfSet(a, true);
        if (!lingers || a.get() != &screen)
            screen.hide();
    }
    overlay.show();
    t->showInterstitial = showInterstitial;
    // The first menu of all has nothing before it to cover.
    if (!a)
        overlay.require<Animator>().play(uncoverState);
    return true;
}

void Transition::exit() {
    // When a screen leads to itself, a and b are the same node, which enter shows again.
    setActiveIfSet(a, false);
    if (showInterstitial && !Globals::instance->hasNoAds)
        AdsManager::Show(AdType::Interstitial);
}
