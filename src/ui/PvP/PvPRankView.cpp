/*
 * Draws a given rank and level, or, from points alone, the place that calcPvPRank finds for them.
 */
#include "ui/PvP/PvPRankView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Ranks/PvPRules.h"

void PvPRankView::build(int rank, int level) {
    const std::vector<PvPRank>& ranks = MultiplayerSocial::instance->ranks;
    // Both ends are checked, so -1 or a rank past the last hides picture and text before the
    // vector is indexed.
    const bool exists = rank >= 0 && rank < std::ssize(ranks);
    image->setEnabled(exists);
    levelText->setEnabled(exists);
    if (!exists)
        return;
    image->sprite = ranks[rank].sprite;
    levelText->text = getRankLevelText(level);
}

void PvPRankView::build(int points) {
    const PvPPlace place = MultiplayerSocial::calcPvPRank(points);
    build(place.rank, place.level);
}
