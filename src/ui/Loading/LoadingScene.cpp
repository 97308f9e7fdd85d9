/*
 * Runs the start scene: it asks for the main scene to be preloaded, waits until the loading screen
 * is active, and then counts up a percentage before it switches. The count follows game time and
 * not the progress of the preload. A tip is chosen at the start and another halfway through.
 */
#include "ui/Loading/LoadingScene.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"

#include <fmt/core.h>

namespace {

constexpr const char* mainScene = "Game";
constexpr const char* tipAnimation = "ChangeTextLoading";
constexpr float secondsPerPercent = 0.09f;

}  // namespace

void LoadingScene::onCheck(ContentCheck& check) const {
    check.require(m_listTipsText.size() >= 2, "the tip must change, so there must be two at least");
    m_animatorTips->requireStates(check, {tipAnimation});
}

void LoadingScene::onStart() {
    stage().preloadScene(mainScene);
    chooseTip();
}

void LoadingScene::onFrame() {
    // `counting` is set only once the screen is active, and it stays set, so later frames cannot
    // start a second count.
    if (loadScreen->isActive() && !std::exchange(counting, true))
        start(count());
}

Routine LoadingScene::count() {
    // A hundred steps of 0.09 seconds make about 9 seconds of game time.
    while (x < 100) {
        loadText->text = fmt::format("{} {}%", TextLang::get("loading_progress"), x);
        // The last step draws x = 99, so dividing by 99 fills the bar completely: 99 / 99 = 1.
        progressBar->fill = x / 99.f;
        if (++x == 50)
            chooseTip();
        co_await gameSeconds(secondsPerPercent);
    }
    stage().loadScene(mainScene);
}

void LoadingScene::chooseTip() {
    m_animatorTips->restart(tipAnimation);
    const int tips = static_cast<int>(m_listTipsText.size());
    // This is -1 before the first choice, so any tip can come first. Later the draw repeats until
    // it differs, and the test on `tips` keeps a single tip from looping forever.
    const int previous = m_randomTips;
    do
        m_randomTips = stage().random.below(tips);
    while (m_randomTips == previous && tips > 1);
    for (int i = 0; i < tips; ++i)
        m_listTipsText[i]->node().setActive(i == m_randomTips);
}

void StartGame::onStart() {
    stage().loadScene(mainScene);
}
