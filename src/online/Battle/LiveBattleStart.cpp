// A live battle, from its invitation to the first blow.

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/App/LogText.h"
#include "core/Possessions/Weapons.h"
#include "engine/backend/Window.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "platform/online/RealtimeDatabase.h"
#include "support/Base64.h"
#include "support/Log.h"
#include "support/wire/JsonTree.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/MsgManager.h"

namespace {

constexpr int duelHitPoints = 50;

// Whoever is listed under another uid is the opponent; with several, the last one counts. None is
// returned when the player is alone or the list is missing.
std::optional<PlayerInfo> opponentIn(const Snapshot& battle, const std::string& ownUid) {
    std::optional<PlayerInfo> found;
    for (const Snapshot& player : battle.child("Players").children())
        if (player.key() != ownUid)
            found = PlayerInfo{.uid = player.key(),
                               .name = player.child("name").text().value_or(""),
                               .rankPoints = static_cast<int>(player.child("points").integer().value_or(0))};
    return found;
}

}  // namespace

// Checked when the invitation comes and again in `startFight`, because a hunt or a visit may have
// begun in between.
bool MultiplayerBattleManager::canFight() {
    return !MonsterCatchManager::instance->screen->isActive() && !MultiplayerSocial::isView() &&
           Weapons::instance->get();
}

// Marks the battle as finished, then reads it to learn who the other side is and posts
// `OpponentFinish` to them. The uid is captured now, as the answer comes later.
void MultiplayerBattleManager::decline(const std::string& id) {
    markFinished(id);
    const auto tell = [id, uid = MultiplayerSocial::instance->uid()](const Answer<Snapshot>& battle) {
        if (const auto other = opponentIn(battle.value, uid))
            post(id, other->uid, "OpponentFinish", "");
    };
    RealtimeDatabase::current().read("Battle/" + id).then(tell);
}

void MultiplayerBattleManager::startBattle(const std::string& id, FinishAction callback, int mode) {
    // The same invitation delivered twice is ignored without an answer, because the first callback
    // is still waiting for the result.
    if (active && id == battleID)
        return;
    if (active)
        MsgManager::show(TextLang::get("duel_another_running"));
    if (active || !canFight()) {
        decline(id);
        return callback(false);
    }
    battleID = id;
    battleMode = mode;
    finishAction = std::move(callback);
    opponent.reset();
    // Set before `join` starts, so that an invitation arriving during its first read is already
    // declined.
    active = true;
    start(join());
}

Routine MultiplayerBattleManager::join() {
    const Pending<Snapshot> battle = RealtimeDatabase::current().read("Battle/" + battleID);
    co_await battle.arrival();
    // Filled before the branches, so the opponent is known by the time any of them calls `finish`.
    opponent = opponentIn(battle->value, MultiplayerSocial::instance->uid());
    if (!battle->ok()) {
        giveUp("duel_unreadable");
    } else if (battle->value.child("Finished").exists()) {
        finish();
    } else if (!opponent) {
        giveUp("duel_no_opponent");
    } else if (battleMode == challenged) {
        // The question can outlast its battle. Comparing ids keeps a late answer from acting on
        // another battle that has begun since.
        const auto isAsked = [self = Ref(this), id = battleID] { return self && self->battleID == id; };
        const auto answer = [self = Ref(this), isAsked](bool yes) {
            if (!isAsked())
                return;
            // The watch on `Finished` belongs to the question alone and ends with it, whichever
            // way the player answers.
            self->subscription.reset();
            if (yes)
                self->start(self->agree());
            else
                self->finish();
        };
        // The challenger may give up before the player has answered, and the question then goes.
        subscription = RealtimeDatabase::current().onValue(
            "Battle/" + battleID + "/Finished", [self = Ref(this), isAsked](const Answer<Snapshot>& finished) {
                if (isAsked() && finished.ok() && finished.value.exists())
                    self->finish();
            });
        AskManager::show(
            Text::escape(opponent->name) + ' ' + TextLang::get("player_invite"), answer, [answer] { answer(false); },
            isAsked);
    } else {
        // A challenger still waits for the other's consent in `agree`. An attacker and a defender
        // go straight to `prepare`, since an invasion asks nobody.
        start(battleMode == challenger ? agree() : prepare());
    }
}

Routine MultiplayerBattleManager::agree() {
    LogText::print("Waiting for opponent accept...");
    showWaitRoom(battleMode);
    // 0 while waiting, 1 once the opponent has agreed, -1 when the battle is finished or gone. It
    // is declared before `watching` and so destroyed after it, which the listener needs because it
    // writes here by reference.
    std::int64_t accept = 0;
    const auto watch = [&accept, theirs = opponent->uid + "/Accept"](const Answer<Snapshot>& battle) {
        const bool isOver = !battle.value.exists() || battle.value.child("Finished").exists();
        accept = isOver ? -1 : battle.value.child(theirs).integer().value_or(accept);
    };
    // The listener lives and dies with this routine.
    const Subscription watching = RealtimeDatabase::current().onValue("Battle/" + battleID, watch);
    // Each side writes its own `Accept` and watches the other's, so both leave the loop without a
    // further message.
    RealtimeDatabase::current().set("Battle/" + battleID + '/' + MultiplayerSocial::instance->uid() + "/Accept", 1);
    while (accept == 0)
        co_await nextFrame();
    if (accept == 1)
        start(prepare());
    else
        giveUp("duel_refused");
}

Routine MultiplayerBattleManager::prepare() {
    // Until the finish: a screen that sleeps in the middle of a fight loses it.
    if (Window::exists())
        Window::current().keepAwake(true);
    showWaitRoom(battleMode);
    MultiplayerSocial& social = *MultiplayerSocial::instance;
    // An outdated build is told to update even when the login is missing as well, because the
    // version decides which message is shown.
    if (!social.isMaxVersion() || !social.user) {
        giveUp(social.isMaxVersion() ? "duel_login_failed" : "update_app");
        co_return;
    }
    const std::string ownEntry = "Battle/" + battleID + "/Players/" + social.uid();
    const Pending<Snapshot> entry = RealtimeDatabase::current().read(ownEntry);
    co_await entry.arrival();
    if (!entry->ok()) {
        giveUp("duel_start_failed");
        co_return;
    }
    youInfo = BattleEntityInfo::getDefault();
    // Added before the info is sent, so that the opponent's game reckons with the same maximum.
    youInfo.maxHP += duelHitPoints;
    lastOpponentTime = lastConnectionTime = DateTime::now();
    send("Start", toBase64(youInfo.serialize()));
    // Each side listens under its own entry. Children that exist already are reported too, so a
    // Start that came before this subscription is not lost.
    subscription = RealtimeDatabase::current().onChildAdded(ownEntry + "/Msg", [this](const Answer<Snapshot>& message) {
        if (message.ok())
            receive(message.value);
    });
}

void MultiplayerBattleManager::startFight(const std::string& combatant) {
    // A repeated Start must not open a second hunt over the running one.
    if (isStart)
        return LogText::printWarning("Start msg already received!");
    // An unreadable Start leaves `isStart` unset, so a later readable one can still begin the
    // fight.
    auto opponentInfo = BattleEntityInfo::deserialize(combatant);
    if (!opponentInfo)
        return Log::error("Multiplayer: the opponent's Start cannot be read");
    if (!canFight())
        return finish();
    LogText::printWarning("Multiplayer: Start msg received");
    hideWaitRoom();
    youInfo.refill();
    opponentInfo->refill();

    BattleInfo info;
    // Each side compares the same two products from its own end, so when they differ the two games
    // get opposite values without another message. With `rnd` 2 and `maxHP` 150 against 3 and 120,
    // it is 300 < 360: this side gets 1, the other 2.
    info.startTurn = youInfo.rnd * youInfo.maxHP < opponentInfo->rnd * opponentInfo->maxHP ? 1 : 2;
    info.noReward = info.hasTimeout = true;
    isStart = true;
    lastConnectionTime = DateTime::now();
    showScreens(false);
    // The hunt can outlive this component, so its exit code is passed on only while `self` still
    // exists.
    MonsterCatchManager::startHunt(youInfo, *opponentInfo, info, [self = Ref(this)](int exitCode) {
        if (self)
            self->fightEnded(exitCode);
    });
}

// The common way out for `join`, `agree` and `prepare` when the player should learn the reason.
// Paths that need no message call `finish` directly.
void MultiplayerBattleManager::giveUp(std::string_view messageKey) {
    MsgManager::show(TextLang::get(messageKey));
    finish();
}
