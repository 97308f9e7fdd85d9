/*
 * Runs a live duel by message: `send` adds to the opponent's list in the realtime database, and
 * `receive` handles what arrives for the player. While a fight runs, `onFrame` turns silence or a
 * lost connection into a win or a loss. A win at the meter goes through `claimWin`, which holds it
 * until the opponent's word or a short wait settles it. The end of the fight reaches `fightEnded`,
 * where `finish` says farewell and resets the state before `battleEnd` applies the score.
 */
#include "online/Battle/MultiplayerBattleManager.h"

#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "core/App/LogText.h"
#include "core/Currencies/PVPMoney.h"
#include "engine/backend/Window.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Ranks/PvPRules.h"
#include "platform/online/Reachability.h"
#include "platform/online/RealtimeDatabase.h"
#include "support/Base64.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "support/wire/JsonTree.h"
#include "ui/Players/MultiplayerWaitRoomScreen.h"
#include "ui/PvP/PvPRankAnimScreen.h"

namespace {

// Fractions are cut off, so a limit tested with `>` is passed only at the next whole second: with
// a timeout of 20, 20.9 s still counts as 20, and 21 s is the first to exceed it.
double wholeSecondsSince(DateTime moment) {
    return std::trunc((DateTime::now() - moment).totalSeconds());
}

/// The same on both sides of the duel.
std::uint64_t tossOf(std::string_view battleID, std::string_view uid) {
    return fnv1a64({battleID, "/", uid});
}

}  // namespace

void MultiplayerBattleManager::showWaitRoom(int mode) {
    if (waitRoomScreen->node().isActive())
        return;
    waitRoomScreen->node().show();
    waitRoomScreen->show(mode);
}

void MultiplayerBattleManager::hideWaitRoom() {
    waitRoomScreen->node().hide();
}

void MultiplayerBattleManager::showScreens(bool shown) {
    screens->alpha = shown ? 1 : 0;
    screens->interactable = screens->blocksTaps = shown;
}

void MultiplayerBattleManager::markFinished(const std::string& id) {
    RealtimeDatabase::current().set("Battle/" + id + "/Finished", true);
}

void MultiplayerBattleManager::post(const std::string& id, const std::string& uid, std::string_view type,
                                    std::string value) {
    RealtimeDatabase::current().push("Battle/" + id + "/Players/" + uid + "/Msg",
                                     {{"Type", type}, {"Value", std::move(value)}});
}

void MultiplayerBattleManager::send(std::string_view type, std::string value) {
    if (battleID.empty() || !opponent)
        return;
    // Each message counts as a sign of life, so with the default timeout `onFrame` adds an
    // "Ignore" only after 11 s without one.
    lastYouTime = DateTime::now();
    post(battleID, opponent->uid, type, std::move(value));
}

void MultiplayerBattleManager::sayFarewell(std::string value) {
    // A second farewell could contradict the first.
    if (!std::exchange(farewellSaid, true))
        send("OpponentFinish", std::move(value));
}

void MultiplayerBattleManager::sendActionData(const BattleAction& action) {
    send("Action", toBase64(action.serialize()));
}

void MultiplayerBattleManager::receive(const Snapshot& message) {
    // Messages of any type reset the silence clock, even an "Ignore", which matches no branch
    // below.
    lastOpponentTime = DateTime::now();
    const auto type = message.child("Type").text();
    const std::string bytes = fromBase64(message.child("Value").text().value_or("")).value_or("");
    if (type == "Start") {
        startFight(bytes);
    } else if (type == "OpponentFinish") {
        LogText::printWarning("Multiplayer: OpponentFinish msg received");
        // The mark is compared as raw text because farewells are sent without Base64, unlike
        // actions.
        opponentWannaFinish(message.child("Value").text() == wonMark);
    } else if (type == "Action" && isStart) {
        LogText::print("Multiplayer: Action msg received");
        if (const auto action = BattleAction::deserialize(bytes))
            MonsterCatchManager::doAction(*action);
        else
            Log::error("Multiplayer: the opponent's Action cannot be read");
    }
}

void MultiplayerBattleManager::onFrame() {
    if (!isStart || !MonsterCatchManager::isRunning())
        return;
    if (Reachability::current().isReachable())
        lastConnectionTime = DateTime::now();
    // The battle holds a claimed win, and `claimWin` settles it.
    if (claimed)
        return;
    if (opponentLeft) {
        // Its last blows land first, or a slow connection would let both sides win.
        if (MonsterCatchManager::isOpen())
            MonsterCatchManager::endHunt(!beaten);
    } else if (wholeSecondsSince(lastConnectionTime) > connectionTimeout) {
        // With the defaults, a lost connection costs the fight at 6 s, well before the opponent's
        // silence, which being offline also causes, could count as a win at 21 s.
        LogText::printError("No Internet connection!");
        youWannaFinish();
    } else if (wholeSecondsSince(lastOpponentTime) > timeout) {
        LogText::printError("Opponent timeout!");
        opponentWannaFinish();
    } else if (wholeSecondsSince(lastYouTime) > timeout / 2) {
        send("Ignore");
    }
}

void MultiplayerBattleManager::onQuit() {
    // No frame is left in which the fight could end by itself.
    if (claimed)
        MonsterCatchManager::endHunt(keepsClaim());
    if (isStart)
        MonsterCatchManager::leaveNow();
    // Has no effect if the battle has already been finished, since `active` is then false.
    finish();
}

void MultiplayerBattleManager::youWannaFinish() {
    // A win that the opponent has been told of is not given up: it may already have conceded.
    if (isStart)
        MonsterCatchManager::endHunt(claimed && keepsClaim());
    else
        finish();
}

void MultiplayerBattleManager::claimWin() {
    if (!isStart)
        return;
    if (!claimed) {
        // The opponent's word came before this win: it left, or won at its own meter first.
        if (opponentLeft)
            return MonsterCatchManager::endHunt(!beaten);
        // Later calls find `claimed` set and go to the branch below, so the wait is measured from
        // the first one.
        claimed = DateTime::now();
        sayFarewell(std::string(wonMark));
    } else if (opponentLeft || (DateTime::now() - *claimed).totalSeconds() >= claimWait) {
        // Without a word from the opponent `beaten` is still false, so the win stands once the
        // wait is over.
        MonsterCatchManager::endHunt(keepsClaim());
    }
}

bool MultiplayerBattleManager::keepsClaim() const {
    return !beaten || winsTie(battleID, MultiplayerSocial::instance->uid(), opponent->uid);
}

bool MultiplayerBattleManager::winsTie(std::string_view battleID, std::string_view ownUid,
                                       std::string_view opponentUid) {
    const std::uint64_t own = tossOf(battleID, ownUid), theirs = tossOf(battleID, opponentUid);
    // Swapping the uids flips the answer, so the two sides agree without another message: tosses
    // of 5 and 9 give true to the side with 5 and false to the other. Equal tosses fall back to
    // the order of the uids.
    return own != theirs ? own < theirs : ownUid < opponentUid;
}

void MultiplayerBattleManager::opponentWannaFinish(bool wonThere) {
    if (!isStart)
        return finish();
    // Nothing ends here. `onFrame` or `claimWin` reads these two flags and ends the fight, as a
    // win for the player if the opponent left without one.
    opponentLeft = true;
    beaten = wonThere;
    // Its win came before any here, and it waits for word of that before it ends the fight.
    if (wonThere && !claimed)
        sayFarewell("");
}

void MultiplayerBattleManager::fightEnded(int exitCode) {
    // Beaten, not fled: the loss at the meter costs no coins.
    if (beaten && exitCode == BattleExit::stopped)
        exitCode = BattleExit::lost;
    // A win can also come from an opponent that left or fell silent, so the meter is checked
    // before the farewell may claim a win there.
    finish(exitCode == BattleExit::won && MonsterCatchManager::instance->battleValue->isAtEnd());
    // This can follow `finish` because that leaves `opponent` and `battleMode` as they were.
    battleEnd(exitCode);
}

void MultiplayerBattleManager::finish(bool wonAtMeter) {
    if (!active)
        return;
    if (Window::exists())
        Window::current().keepAwake(false);
    hideWaitRoom();
    showScreens(true);
    subscription.reset();
    if (opponent) {
        // Both calls need `battleID`, so they come before it is cleared.
        markFinished(battleID);
        sayFarewell(wonAtMeter ? std::string(wonMark) : "");
    } else {
        decline(battleID);
    }
    LogText::print("Finish battle");
    // The callback is taken out first, so it runs once even if it leads back here. It must come
    // before `isStart` is cleared, which tells it whether there was a fight.
    if (const FinishAction starter = std::exchange(finishAction, {}))
        starter(isStart);
    active = isStart = opponentLeft = beaten = false;
    claimed.reset();
    farewellSaid = false;
    battleID.clear();
    stopRoutines();
}

void MultiplayerBattleManager::battleEnd(int exitCode) const {
    std::optional<PlayerInfo>& user = MultiplayerSocial::instance->user;
    // Only modes 2 and 3 carry `invasionBit`, so the challenges, 0 and 1, change neither rank nor
    // coins.
    if (!(battleMode & invasionBit) || !user)
        return;
    const int max = MultiplayerSocial::getMaxRankPoints();
    const int before = std::clamp(user->rankPoints, 0, max);
    const PvPScore score = MultiplayerSocial::config().score(exitCode, before, opponent->rankPoints, max);
    LogText::print(fmt::format("MaxPoints= {}, PointsDiff= {}, AddPoints= {}, Coin={}", max,
                               std::abs(std::int64_t{before} - opponent->rankPoints), score.points, score.coins));

    // Points stay between 0 and `max`: 10 with a change of -25 becomes 0.
    user->rankPoints = std::clamp(saturatingAdd(before, score.points), 0, max);
    // Any exit other than a win counts as a defeat.
    ++(exitCode == BattleExit::won ? user->victories : user->defeats);
    MultiplayerSocial::updateUserData(*user);
    // Negative coins are a fine, capped at what the player holds: -50 with 30 held takes 30, and
    // with none held nothing is removed.
    if (score.coins > 0)
        PVPMoney::add(score.coins);
    else if (const int fine = std::min(-score.coins, PVPMoney::get()); fine > 0)
        PVPMoney::remove(fine, "Invasion");
    PvPRankAnimScreen::instance->show(before, user->rankPoints, score.coins);
}
