/*
 * Draws the three-video ladder into rows that already stand in the scene, and ticks off the rungs
 * paid so far.
 */
#include "commerce/Merchant/TreeVideosManager.h"

#include "engine/widgets/Button.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/PopUps/Reward.h"

void TreeVideosScreen::GoToPremiumShop() {
    MenuManager::instance->goDirect("2,7,1");
    hide();
}

void TreeVideosScreen::onFrame() {
    VideoLadderScreen::onFrame();
    // At stage 2 the first two are on; during the cool-down the stage is -1, so none is.
    for (int i = 0; i < std::ssize(togles); ++i)
        togles[i]->isOn = i < ladder().stage;
}

void TreeVideosScreen::buildRungs() {
    for (int i = 0; i < view->childCount(); ++i) {
        TreeVideosStageInfo& rung = ladder().stages.at(i);
        view->child(i).findBelow<Brakkenholt::Reward>()->build(rung.rewards.empty() ? MissionRewardAttr() : rung.get());
    }
}
