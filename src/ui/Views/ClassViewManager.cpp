/*
 * Fills the rank panel from Stars each time it is shown, and does not refresh it while it stays
 * open.
 */
#include "ui/Views/ClassViewManager.h"

#include "core/Progress/Stars.h"
#include "engine/widgets/Text.h"
#include "ui/Views/BarView.h"

void ClassViewManager::show() {
    const Stars& player = *Stars::instance;
    const int maxStars = player.getRank().maxStars;
    screen->show();
    rankText->text = std::to_string(player.rank);
    minText->text = std::to_string(0);
    maxText->text = std::to_string(maxStars);
    fillText->text = std::to_string(player.stars);
    // With 30 of 100 stars the four figures read 0, 100, 30 and 70.
    emptyText->text = std::to_string(maxStars - player.stars);
    // Both bars take the same fraction; at 0.3 this one ends 30% along its parent's width.
    fillBar->setAnchors({Vec2(0), {player.getPercent(), 1}});
    barView->Build(player.getPercent());
    xpView->setActive(!player.isTopRank());
    maxRankView->setActive(player.isTopRank());
}

void ClassViewManager::hide() {
    screen->hide();
}
