/*
 * Drives a battle frame by frame and keeps the spell and poison timers going outside one. While
 * the screen is active, onFrame() first lets runBattleFrame() check the meter, run the monster,
 * feed in a replay and apply at most one queued action. Once the screen has closed, it cleans up a
 * single time. Moves from a live opponent and from a replay join the same queue, so they are
 * applied by the same steps.
 */
#include "battle/Hunting/MonsterCatchManager.h"

#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "support/Log.h"
#include "ui/Map/MapScreen.h"

namespace {

void showOverlay(Animator& overlay, bool shown) {
    // Called every frame, so the state is played only on a change; otherwise the animation would
    // start over each time.
    if (const char* state = shown ? "Show" : "Hide"; !overlay.isIn(state))
        overlay.play(state);
}

}  // namespace

void MonsterCatchManager::doAction(const BattleAction& action) {
    Log::error("enqueue c");
    instance->actions.push_back(action);
}

bool MonsterCatchManager::takesOrders() const {
    return !end && !info.replay && !battleValue->isAtEnd();
}

bool MonsterCatchManager::isOpen() {
    return instance->actions.empty() && !instance->isAnimating() && !instance->battleValue->isAtEnd();
}

int MonsterCatchManager::getExtraLevelDamage(int) {
    // Asks for the bonus of the ranks above the first: 0 at rank 1, 4 at rank 5.
    return Player::getAttackExtraAddTotal(Stars::instance->rank - 1);
}

void MonsterCatchManager::updateValue(float d, bool doAnimation, bool resetToCenter) {
    battleValue->addValue(d, doAnimation, resetToCenter);
}

void MonsterCatchManager::onStart() {
    forEachEntry(Spells::instance->spells, [&](Spell& spell, int) {
        recharge(spell);
        spell.charges = spell.getCharges();
    });
}

void MonsterCatchManager::onFrame() {
    if (screen->isActive()) {
        // A frame that ends the battle stops here, without recharge or poison damage. After the
        // decision, end skips the battle part and the timers below run again.
        if (!end && !runBattleFrame())
            return;
    } else if (hunting) {
        // Cleared first so that this clean-up runs once per battle, not on every frame with the
        // screen closed.
        hunting = false;
        end = true;
        stopRoutines();
        releaseMusic();
        resumeWorld();
    }
    rechargeSpells();
    poisonDamageUpdate();
}

bool MonsterCatchManager::runBattleFrame() {
    if (battleValue->isAtEnd()) {
        // A live opponent may have won at its own meter at the same moment, and the duel settles which win stands.
        if (battleValue->win() && MultiplayerBattleManager::isFighting()) {
            hideActions();
            MultiplayerBattleManager::instance->claimWin();
        } else {
            _endHunt(battleValue->win());
        }
        return false;
    }
    monsterAttackUpdate();
    showOverlay(*atkAreaAnimator, playerHypnotised());
    showOverlay(*spellAreaAnimator, playerSilenced());
    // Runs before the queue is served, so an action due now can still be applied in this frame.
    if (info.replay && !playBack()) {
        forceExit();
        return false;
    }
    // Waiting for both sides' animations keeps moves from overlapping. The action is taken off the
    // queue before it is applied.
    if (!actions.empty() && !isAnimating()) {
        BattleAction next = std::move(actions.front());
        actions.pop_front();
        _doAction(std::move(next));
    }
    // Comes after the action, so a powerup running out in this frame still counts for it.
    expirePowerups();
    return true;
}

bool MonsterCatchManager::playBack() {
    if (const auto due = info.replay->getActual()) {
        actions.push_back(*due);
        replayTimeoutT = 0;
    } else if (info.replay->isEnd()) {
        // Time gathers only after the record has ended, and a due action sets it back to 0. With a
        // timeout of 5, the replay closes once more than 5 seconds have passed.
        replayTimeoutT += stage().time.unscaledDelta;
    }
    return replayTimeoutT <= replayTimeout;
}

bool MonsterCatchManager::isAnimating() const {
    return player->isAnim() || monster->isAnim();
}

BattleEntity& MonsterCatchManager::entity(Side side) const {
    return side == Side::Player ? *player : *monster;
}

void MonsterCatchManager::resumeWorld() {
    stage().time.scale = 1;
    MapScreen::showButtons();
}
