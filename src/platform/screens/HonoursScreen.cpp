/*
 * Fills one overlay with either a leaderboard or the achievements. showTab() hides both lists,
 * puts up a loading notice and starts a routine, which waits for the game services and then shows
 * its list or a notice that says why there is none. A static reference lets a later opening use
 * the screen that is already there.
 */
#include "platform/screens/HonoursScreen.h"

#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/Localisation.h"
#include "platform/screens/Overlay.h"
#include "support/NumberText.h"

void LeaderboardRow::show(const LeaderboardEntry& entry) {
    rank->text = std::to_string(entry.rank);
    playerName->text = Text::escape(entry.name);
    score->text = formatGrouped(entry.score);
    // Ranks count from 1, and the last colour serves all the rest: with 4 colours, rank 2 takes
    // index 1 and rank 9 takes index 3.
    medal->color = medalColors.at(std::clamp<std::int64_t>(entry.rank, 1, medalColors.size()) - 1);
    highlight->setActive(entry.isOwn);
}

HonoursScreen& HonoursScreen::open() {
    if (!instance)
        instance = &openOverlay("screens/game-services/honours").require<HonoursScreen>();
    instance->account->text = Text::escape(GameServices::current().accountName());
    return *instance;
}

void HonoursScreen::showTab(int index) {
    for (int tab = 0; tab < std::ssize(tabs); ++tab)
        Ref<Node>(tabs[tab]->find("Open"))->setActive(tab == index);
    // The tab after the last leaderboard is the achievements': with 2 leaderboards, that is index
    // 2.
    const bool isLeaderboard = index < std::ssize(Wire::leaderboards);
    title->text = Localisation::current().text(isLeaderboard ? "honours_leaderboards" : "honours_achievements");
    leaderboard->node().hide();
    achievements->hide();
    tell("honours_loading");
    // Ends the load that an earlier tab began, which would otherwise bring up its own list over
    // the one chosen now.
    stopRoutines();
    start(isLeaderboard ? fillLeaderboard(Wire::leaderboards.at(index)) : fillAchievements());
}

void HonoursScreen::signOut() {
    GameServices::current().signOut();
    close();
}

void HonoursScreen::close() {
    node().destroy();
}

void HonoursScreen::onFrame() {
    if (Input::current().takeBackPress())
        close();
}

Routine HonoursScreen::fillLeaderboard(std::string_view id) {
    const auto entries = GameServices::current().loadLeaderboard(id);
    co_await entries.arrival();
    // Failure is tested first, so that a list that never came is not reported as an empty one.
    tell(!entries->ok() ? "account_no_server" : entries->value.empty() ? "honours_empty" : "");
    // The rows of the board shown before must go, because the clones are added to the same
    // content.
    for (const Ref<Node>& row : leaderboard->content->childList())
        row->destroyNow();
    for (const LeaderboardEntry& entry : entries->value)
        rowTemplate->node().clone(*leaderboard->content, true).require<LeaderboardRow>().show(entry);
    leaderboard->node().show();
    leaderboard->setVerticalPosition(1);
}

Routine HonoursScreen::fillAchievements() {
    const auto unlocked = GameServices::current().loadAchievements();
    co_await unlocked.arrival();
    tell(unlocked->ok() ? "" : "account_no_server");
    for (const AchievementRow* row : achievements->findAllBelow<AchievementRow>(Search::All)) {
        const bool isUnlocked = std::ranges::count(unlocked->value, row->id) > 0;
        row->whenLocked->setActive(!isUnlocked);
        row->whenUnlocked->setActive(isUnlocked);
    }
    // After a failed load the list stays hidden, and the notice stands alone.
    achievements->setActive(unlocked->ok());
}

void HonoursScreen::tell(std::string_view key) {
    notice->text = key.empty() ? "" : Localisation::current().text(key);
}
