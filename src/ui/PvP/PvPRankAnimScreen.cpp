/*
 * Plays a change of rank points as one coroutine. show cancels an earlier run, fills the labels
 * and starts count, which moves the points by one at a time and asks calcPvPRank where each new
 * total stands. The old and new places go to changeLevel, which turns them into swords to add or
 * remove through moveSwords. These calls are awaited, so the bar stands still until the swords
 * have settled.
 */
#include "ui/PvP/PvPRankAnimScreen.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Log.h"
#include "ui/Views/BarView.h"

namespace {

constexpr int mostSwords = 3;
constexpr float secondsPerPoint = 0.01f;
constexpr float swordPause = 1;

void showChange(Text& label, int change) {
    // to_string writes a minus itself, so only a gain needs its sign added: 25 gives "+25" and -10
    // gives "-10".
    label.text = (change > 0 ? "+" : "") + std::to_string(change);
    label.color = change > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

/// The state in which a sword, counted from 1, comes or goes.
std::string swordState(int sword, bool comes) {
    // The first sword's states carry no number, and swords past the third reuse its states: 1
    // gives "SwordEloAnim", 5 gives "SwordEloAnim3".
    const std::string suffix = sword > 1 ? std::to_string(std::min(sword, mostSwords)) : "";
    return (comes ? "SwordEloAnim" : "InvertedShowEloAnim") + suffix;
}

}  // namespace

void PvPRankAnimScreen::show(int points, int nextPoints, int coins) {
    // Stops a count that is still running, as two would fight over the same swords and texts.
    hide();
    screen->show();
    showChange(*addPointsText, nextPoints - points);
    showChange(*rewardText, coins);
    start(count(points, nextPoints));
}

void PvPRankAnimScreen::hide() {
    stopRoutines();
    screen->hide();
}

void PvPRankAnimScreen::setShield(int rank) {
    const PvPRank& look = MultiplayerSocial::instance->ranks.at(rank);
    shieldImage->sprite = look.sprite;
    for (const Ref<Image>& sword : swordsImage)
        sword->sprite = look.swordSprite;
}

void PvPRankAnimScreen::setRankLevel(int swords) {
    rankText->text = getRankLevelText(swords - 1);
}

void PvPRankAnimScreen::onCheck(ContentCheck& check) const {
    if (!anim)
        return;
    anim->requireStates(check, {"EloTextShake"});
    for (int sword = 1; sword <= mostSwords; ++sword)
        anim->requireStates(check, {swordState(sword, true), swordState(sword, false)});
}

Routine PvPRankAnimScreen::count(int points, int nextPoints) {
    PvPPlace shown = MultiplayerSocial::calcPvPRank(points);
    showProgress(shown);
    setShield(shown.rank);
    setRankLevel(1);
    showSwords(0);
    co_await stateEnd();
    co_await moveSwords(0, shown.level + 1);

    const int step = points < nextPoints ? 1 : -1;
    while (points != nextPoints) {
        co_await gameSeconds(secondsPerPoint);
        points += step;
        const PvPPlace place = MultiplayerSocial::calcPvPRank(points);
        co_await changeLevel(shown, place);
        shown = place;
        showProgress(shown);
    }
}

// A new rank first loses all swords under the old shield and then gains its own. From level 2 to
// level 0 of the next rank, the swords go from 3 down to 0, the shield changes, and one sword
// comes. For an unchanged place moveSwords returns at once, so the count isn't held up.
Routine PvPRankAnimScreen::changeLevel(PvPPlace from, PvPPlace to) {
    int swords = from.level + 1;
    if (from.rank != to.rank) {
        co_await moveSwords(swords, 0);
        swords = 0;
        setShield(to.rank);
    }
    co_await moveSwords(swords, to.level + 1);
}

Routine PvPRankAnimScreen::moveSwords(int from, int to) {
    while (from != to) {
        Log::info("{},{}", from, to);
        const bool comes = to > from;
        // The moving sword has to be visible while it plays, so a coming one is shown beforehand
        // and a leaving one is hidden only afterwards. From 2 to 3 and from 3 to 2 it is sword 3
        // both times.
        const int moving = comes ? from + 1 : from;
        showSwords(moving);
        anim->restart(swordState(moving, comes));
        co_await stateEnd();
        from += comes ? 1 : -1;
        showSwords(from);
        co_await gameSeconds(swordPause);
        anim->restart("EloTextShake");
        setRankLevel(from);
        co_await gameSeconds(swordPause);
    }
}

Routine PvPRankAnimScreen::stateEnd() {
    // At least one frame passes before the animator is first asked, even right after a restart.
    do
        co_await nextFrame();
    while (!anim->isFinished());
}

void PvPRankAnimScreen::showSwords(int count) {
    for (const Ref<Image>& sword : swordsImage)
        sword->node().setActive(count-- > 0);
}

void PvPRankAnimScreen::showProgress(PvPPlace place) {
    const int perLevel = MultiplayerSocial::config().getRankPointsPerLevel(place.rank);
    barView->Build(static_cast<float>(place.points) / static_cast<float>(perLevel));
    barText->text = fmt::format("{}/{}", place.points, perLevel);
}
