/*
 * Shows the player's standing on the ladder. show opens the screen on the ladder view, which
 * showView fills anew from the user's rank points. showArmors swaps in the other view and leaves
 * the numbers alone.
 */
#include "ui/PvP/PvPScreen.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Ranks/PvPRules.h"
#include "ui/PvP/PvPRankView.h"
#include "ui/Views/BarView.h"

#include <fmt/core.h>

void PvPScreen::show() {
    screen->show();
    showView();
}

void PvPScreen::hide() {
    screen->hide();
}

void PvPScreen::showView() {
    view->show();
    armorsView->hide();

    const PvPConfig& config = MultiplayerSocial::config();
    // Without a user, a default PlayerInfo is drawn instead.
    const PlayerInfo player = MultiplayerSocial::instance->user.value_or(PlayerInfo{});
    const PvPPlace place = MultiplayerSocial::calcPvPRank(player.rankPoints);
    const PvPRank& rank = MultiplayerSocial::instance->ranks.at(place.rank);
    rankText->text = rank.showName.get();
    rankText->color = rank.color;

    // Each neighbour brings its own rank, since it may differ from the player's.
    const PvPPlace below = config.levelBelow(place), above = config.levelAbove(place);
    prevRank->build(below.rank, below.level);
    actualRank->build(place.rank, place.level);
    nextRank->build(above.rank, above.level);

    const int perLevel = config.getRankPointsPerLevel(place.rank);
    // The casts keep the fraction: 30 of 120 fills 0.25, where whole numbers would give 0.
    rankProgressBar->Build(static_cast<float>(place.points) / static_cast<float>(perLevel));
    pointsText->text = fmt::format("{} / {}", place.points, perLevel);
    victoriesText->text = fmt::format("{}: {}", TextLang::get("victories"), player.victories);
    defeatsText->text = fmt::format("{}: {}", TextLang::get("defeats"), player.defeats);
}

void PvPScreen::showArmors() {
    view->hide();
    armorsView->show();
}

void PvPScreen::startInvasion() {
    hide();
    MultiplayerSocial::instance->startInvade();
}
