/*
 * Runs the entry to the battle event: the choice of difficulty, the rewards of its waves, and the
 * tickets. show keeps the caller's callback and opens the main pane, and cancel closes it and
 * answers false. One day's tickets can be taken every 24 hours and more can be bought with gems.
 * onSave and onLoad carry the tickets, the paid waves and an open offer between sessions, and a
 * valid saved offer reopens the lose pane. onCheck verifies that the parallel lists, which are
 * indexed together, agree in length.
 */
#include "battle/Event/BattleEventManager.h"

#include "core/Monsters/MonsterAttrs.h"
#include "core/Values/CatalogueChecks.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/Item/RewardRows.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Options/Sharing.h"

namespace {

// Saved values are found by these keys, so after a rename onLoad would fall back to its defaults,
// such as 3 tickets.
constexpr const char* ticketsKey = "battle-event-tickets";
constexpr const char* lastTakeKey = "battle-event-last-take";
constexpr const char* offerWaveKey = "battle-event-offer-wave";  ///< The last cleared wave, or -1 with no offer.
constexpr const char* offerDifficultyKey = "battle-event-offer-difficulty";
constexpr int firstTickets = 3;
constexpr float reminderDelay = 2;

std::string completedKey(std::size_t difficulty, std::size_t wave) {
    return fmt::format("battle-event-wave-completed{}{}", difficulty, wave);
}

void checkDifficulty(ContentCheck& check, const BattleEventDifficulty& line, const Node& owner) {
    checkText(check, line.showName);
    check.require(line.lockedView, line.showName + " has no lock");
    // Wave n reads entry n of monsters, rewards and secRewards, so all three must be equally long.
    const std::size_t waves = line.monsters.size();
    check.require(waves > 0 && line.rewards.size() == waves && line.secRewards.size() == waves,
                  line.showName + " needs a monster and both rewards for each wave");
    // Without a catalogue near the owner, the monster names go unchecked.
    if (const auto* catalogue = catalogueNear<MonsterAttrs>(owner))
        for (const std::string& name : line.monsters)
            check.require(findNamed(catalogue->monstersAttrs, name), "there is no monster " + name);
    for (const auto* list : {&line.rewards, &line.secRewards})
        for (const MissionRewardAttr& reward : *list)
            reward.check(check, owner);
}

}  // namespace

std::string BattleEventManager::difficultyName(int difficulty) {
    return TextLang::get(instance->difficulties.at(difficulty).showName);
}

// A wave already completed pays from secRewards, any other from rewards. waveCompleted gets its
// size in onLoad, and at() throws for an index outside it.
const MissionRewardAttr& BattleEventManager::getWaveReward(int ofDifficulty, int ofWave) const {
    const BattleEventDifficulty& line = difficulties.at(ofDifficulty);
    return (line.waveCompleted.at(ofWave) ? line.secRewards : line.rewards).at(ofWave);
}

void BattleEventManager::show(Callback action) {
    // On a visit the tickets are another player's, and so would be the reward.
    if (MultiplayerSocial::isView()) {
        if (action)
            action(false);
        return;
    }
    enterAction = std::move(action);
    showOnly(screen);
    // The locks get their ranks before selectDifficulty asks one whether it is valid.
    for (const BattleEventDifficulty& line : difficulties)
        line.lockedView->rank = line.minRank;
    selectDifficulty(0);
}

void BattleEventManager::cancel() {
    hide();
    // The callback is cleared before it runs, so a second cancel cannot answer twice, and a
    // callback that calls show again does not have its new action wiped.
    if (const Callback action = std::exchange(enterAction, nullptr))
        action(false);
}

// A null pane hides all three. The tickets are drawn last because drawTickets looks at which pane
// is active.
void BattleEventManager::showOnly(const Node* pane) {
    for (Node* each : {screen.get(), loseScreen.get(), ticketsScreen.get()})
        if (each)
            each->setActive(each == pane);
    drawTickets();
}

void BattleEventManager::selectDifficulty(int index) {
    // A locked difficulty leaves the earlier choice, its rewards and its tick untouched.
    if (!difficulties.at(index).lockedView->valid())
        return;
    difficulty = index;
    listRewards();
    for (Node* tick : difficultyChecks)
        tick->hide();
    difficultyChecks[index]->show();
}

void BattleEventManager::listRewards() {
    for (Node* row : rewardsView->childList())
        row->destroyNow();
    for (int index = 0; index < waveCount(); ++index) {
        Node& row = baseItem->node().clone(*rewardsView, true);
        // The row's name is also the key for the monster lookup below, so it must stay the exact
        // catalogue name.
        row.name = difficulties[difficulty].monsters[index];
        auto& item = row.require<BattleEventRewardItem>();
        item.build(getWaveReward(difficulty, index), index);
        item.showMonster(*MonsterAttrs::get(row.name));
    }
}

void BattleEventManager::showTickets() {
    showOnly(ticketsScreen);
    ticketMoneyView->Build(MoneyType::Gems, ticketPrice);
    dayTicketsText->text = std::to_string(dayTickets);
}

void BattleEventManager::takeTickets() {
    if (timeToNextTake() > TimeSpan())
        return;
    tickets = saturatingAdd(tickets, dayTickets);
    // The wait restarts from the moment of taking, not from when the tickets fell due: due at
    // 10:00 but taken at 15:00, the next are due at 15:00 the day after.
    lastTicketTake = DateTime::now();
    Brakkenholt::Notifications::Notify(reminderDelay, title, description);
}

void BattleEventManager::buyTicket() {
    // The ticket is added only if the purchase reports success, and the saturating sum stops at
    // the limit instead of overflowing.
    if (MoneyView::buy(MoneyType::Gems, ticketPrice, 0, "BattleEventTicket"))
        tickets = saturatingAdd(tickets, 1);
}

// Zero or negative once the next tickets are due, which is how takeTickets and drawTickets test
// it.
TimeSpan BattleEventManager::timeToNextTake() const {
    return lastTicketTake + TimeSpan::fromDays(1) - DateTime::now();
}

void BattleEventManager::onFrame() {
    drawTickets();
}

void BattleEventManager::drawTickets() {
    if (screen->isActive())
        ticketsText->text = std::to_string(tickets);
    if (!ticketsScreen->isActive())
        return;
    const TimeSpan left = timeToNextTake();
    const bool isDue = left <= TimeSpan();
    // The total hours are cut to a whole number and the minutes are what remains: 90 minutes left
    // reads "1:30h".
    const std::string when =
        isDue ? TextLang::get("now") : fmt::format("{}:{}h", static_cast<int>(left.totalHours()), left.minutes());
    ticketsCountText->text = std::to_string(tickets);
    ticketMoreText->text = TextLang::get("in") + ' ' + when;
    ticketsTakeButton->setActive(isDue);
}

void BattleEventManager::onSave(SecurePrefs& prefs) {
    prefs.set(ticketsKey, tickets);
    prefs.set(lastTakeKey, lastTicketTake);
    // The counter runs beside the loop to give each flag the same difficulty and wave numbers that
    // onLoad rebuilds.
    for (std::size_t line = 0; line < difficulties.size(); ++line)
        for (std::size_t index = 0; const bool paid : difficulties[line].waveCompleted)
            prefs.set(completedKey(line, index++), paid);
    // The difficulty is stored even with no offer, and the -1 here is what tells onLoad to ignore
    // it.
    prefs.set(offerWaveKey, offered ? wave : -1);
    prefs.set(offerDifficultyKey, difficulty);
}

void BattleEventManager::onLoad(SecurePrefs& prefs) {
    tickets = prefs.getInt(ticketsKey, firstTickets);
    // With nothing saved, the last take counts as now, so a new player starts with 3 tickets and
    // waits a full day for more.
    lastTicketTake = prefs.getDate(lastTakeKey, DateTime::now());
    for (std::size_t line = 0; line < difficulties.size(); ++line) {
        std::vector<bool>& paid = difficulties[line].waveCompleted;
        paid.resize(difficulties[line].rewards.size());
        for (std::size_t index = 0; index < paid.size(); ++index)
            paid[index] = prefs.getFlag(completedKey(line, index));
    }
    // Another player's offer is not the visitor's to take.
    const int cleared = MultiplayerSocial::isView() ? -1 : prefs.getInt(offerWaveKey, -1);
    const auto line = static_cast<std::size_t>(prefs.getCount(offerDifficultyKey));
    // The order matters: the sign is tested before the cast, and the difficulty's range before it
    // is used as an index. An offer needs a further wave: of 5 waves, cleared = 3 gives 4 < 5 and
    // stands, but cleared = 4 does not.
    offered = cleared >= 0 && line < difficulties.size() &&
              static_cast<std::size_t>(cleared) + 1 < difficulties[line].monsters.size();
    if (offered) {
        // The difficulty and wave are restored before showLose runs, and without an offer they
        // keep their present values.
        difficulty = static_cast<int>(line);
        wave = cleared;
        retryUsed = false;
        showLose();
    }
}

void BattleEventManager::onCheck(ContentCheck& check) const {
    // show selects difficulty 0, so the list cannot be empty, and selectDifficulty indexes the
    // ticks with no bounds check of its own.
    check.require(!difficulties.empty() && difficultyChecks.size() == difficulties.size(),
                  "needs a tick for each difficulty");
    for (const BattleEventDifficulty& line : difficulties)
        checkDifficulty(check, line, node());
}
