// How two players come to a live battle: who may be invaded, the search, and the invitations.

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/App/LogText.h"
#include "core/Possessions/PvPArmors.h"
#include "core/Progress/Stars.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleLock.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "online/Ranks/PvPRules.h"
#include "platform/online/RealtimeDatabase.h"
#include "support/wire/JsonTree.h"
#include "ui/PopUps/MsgManager.h"

#include <fmt/core.h>

namespace {

using Live = MultiplayerBattleManager;

/// So that going from one dialog to the next does not open the gates.
constexpr float secondsBeforeUnlocking = 1;

// Takes its arguments by value, as the routine goes on after `battle` has returned and references
// could dangle. Both player entries are confirmed before either invitation goes out: `join` looks
// for the opponent there and gives up if there is none. When a write fails, nobody is invited.
Routine setUpBattle(std::string id, PlayerInfo own, PlayerInfo opponent, int mode) {
    RealtimeDatabase& database = RealtimeDatabase::current();
    database.set("Battle/" + id + "/Timestamp", JsonTree::serverTimestamp());
    for (const PlayerInfo* player : std::array{&own, &opponent}) {
        const Json entry = Json::object({{"name", player->name}, {"points", player->rankPoints}});
        const Pending<> written = database.set("Battle/" + id + "/Players/" + player->uid, entry);
        co_await written.arrival();
        if (!written->ok()) {
            MsgManager::show(TextLang::get("duel_unreadable"));
            co_return;
        }
    }
    database.set("Invasion/" + opponent.uid, {{"BattleID", id}, {"Mode", mode | Live::receivingBit}});
    database.set("Invasion/" + own.uid, {{"BattleID", id}, {"Mode", mode}});
}

}  // namespace

// Only prepares the battle. It begins on this side, as on the other, when the invitation arrives
// in the player's own `Invasion/` slot and reaches `receiveInvitation`.
void MultiplayerSocial::battle(const PlayerInfo& opponent, int mode) {
    if (!user || isView() || settingUp || opponent.uid == user->uid || !MonsterCatchManager::canStart())
        return;
    battleID = RealtimeDatabase::current().pushKey();
    LogText::print("Battle ID: " + battleID);
    settingUp = start(setUpBattle(battleID, *user, opponent, mode));
}

void MultiplayerSocial::cancelBattle() {
    // Taking the id out means that a second cancel does not mark the same battle again.
    if (!battleID.empty())
        Live::markFinished(std::exchange(battleID, ""));
    Live::instance->cancel();
    Live::instance->hideWaitRoom();
    if (invasionCoroutine)
        invasionCoroutine->stop();
}

void MultiplayerSocial::receiveInvitation(const Snapshot& slot) {
    LogText::print("Invasion received!");
    if (!slot.hasChildren())
        return;
    // Set before the checks, so that a malformed invitation is cleared from the slot too. The
    // clearing brings another event here, which has no children and ends above.
    resetInvasion = true;
    const std::string id = slot.child("BattleID").text().value_or("");
    const std::int64_t mode = slot.child("Mode").integer().value_or(-1);
    // The id becomes part of database paths, so it must be a valid key before anything is read or
    // written with it.
    if (!JsonTree::isValidKey(id) || mode < Live::challenger || mode > Live::defender)
        return;
    LogText::printWarning("Invasion " + id + " Started");
    const auto onFinish = [self = Ref(this), id, mode](bool fought) {
        // Only a battle really fought as defender starts the pause between invasions; a declined
        // one does not.
        if (self && fought && mode == Live::defender)
            self->lastInvasionTime = DateTime::now();
        LogText::print("Invasion " + id + " Ends " + (fought ? "True" : "False"));
    };
    Live::instance->startBattle(id, onFinish, static_cast<int>(mode));
}

void MultiplayerSocial::updateInvasions() {
    publishBattleLock();
    if (std::exchange(resetInvasion, false))
        RealtimeDatabase::current().set("Invasion/" + uid(), "");
}

// One reason is enough to lock. With a `minInvadeInterval` of 5, a defence that ended 3 minutes
// ago still keeps the gates closed.
bool MultiplayerSocial::isBattleLocked() const {
    return MultiplayerBattleLock::isHeld() || isView() || PvPArmors::instance->isUsing() ||
           Stars::instance->rank < config().minPvPLevel ||
           (DateTime::now() - lastInvasionTime).totalMinutes() < config().minInvadeInterval;
}

void MultiplayerSocial::publishBattleLock() {
    const bool locked = isBattleLocked();
    // Counts how long the wanted state has differed from the published one, and starts over when
    // they agree. Locking is published at once, unlocking only after more than a second: a gap of
    // 0.4 s between two dialogs writes nothing. Before the first publication `lastBattleLocked` is
    // empty and equals neither state.
    battleLockedTime = locked == lastBattleLocked ? 0 : battleLockedTime + stage().time.unscaledDelta;
    if (locked == lastBattleLocked || (!locked && battleLockedTime <= secondsBeforeUnlocking))
        return;
    RealtimeDatabase::current().set("Players/" + uid() + "/BattleLocked", locked);
    lastBattleLocked = locked;
    battleLockedTime = 0;
}

void MultiplayerSocial::startInvade() {
    if (invasionCoroutine || !MonsterCatchManager::canStart())
        return;
    save();
    invasionCoroutine = start(searchForInvasion());
}

Routine MultiplayerSocial::searchForInvasion() {
    Live::instance->showWaitRoom(Live::attacker);
    std::vector<PlayerInfo> candidates;
    // Unscaled time keeps the search running out even while the game is paused. It ends in the
    // first frame that has a candidate.
    for (float waited = 0; candidates.empty() && waited < invasionTimeout; waited += stage().time.unscaledDelta) {
        co_await nextFrame();
        // Someone else was quicker, and the wait room is now that battle's.
        if (Live::isActive())
            co_return;
        // Copies are collected, since a new presence list may replace `players` later. Without
        // `user` nobody is added, so `user` is set wherever candidates exist.
        for (const auto& [id, player] : players)
            if (user && id != user->uid && !player.battleLocked)
                candidates.push_back(player);
    }
    Live::instance->hideWaitRoom();
    if (candidates.empty()) {
        MsgManager::show(TextLang::get("no_players"));
        co_return;
    }
    LogText::print(fmt::format("Players available to invasion: {}", candidates.size()));
    // The closest level wins: at level 12, opponents of 9, 14 and 20 are 3, 2 and 8 away, so 14 is
    // chosen. Ties go to the first by uid. The wider type keeps extreme levels from overflowing
    // the subtraction.
    const auto distance = [this](const PlayerInfo& other) { return std::abs(std::int64_t{other.level} - user->level); };
    battle(std::ranges::min(candidates, {}, distance), Live::attacker);
}
