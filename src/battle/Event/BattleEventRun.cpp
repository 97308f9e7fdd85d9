// A run through the waves, from its ticket to its reward.

#include "battle/Event/BattleEventManager.h"
#include "battle/Gauges/BattleBar.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Ads/AdsManager.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/MoneyView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/Reward.h"
#include "ui/PopUps/RewardScreen.h"

namespace {

constexpr float fullRestore = 1;
constexpr float middleLevel = 0.5f;

}  // namespace

void BattleEventManager::startEvent() {
    if (MultiplayerSocial::isView())
        return;
    if (!hasTickets())
        return MsgManager::show(TextLang::get("no_tickets"));
    // First, because the hint about weapons leads to another menu.
    hide();
    if (!MonsterCatchManager::canStart())
        return;
    --tickets;
    wave = 0;
    retryUsed = false;
    start(fightWave(fullRestore));
}

Routine BattleEventManager::fightWave(float restoreFactor) {
    co_await nextFrame();
    BattleEntityInfo hunter = BattleEntityInfo::getDefault();
    hunter.e = Element::None;
    if (wave > 0) {
        const BattleBar& bar = *MonsterCatchManager::instance->player->battleBar;
        hunter.hp = floorToInt(bar.value + bar.maxValue * restoreFactor);
    }

    BattleEntityInfo monster =
        BattleEntityInfo::getMonster(difficulties[difficulty].monsters[wave], false, middleLevel).value();
    monster.k = 0;
    monster.isArena = true;

    BattleInfo info;
    info.startTurn = 1;
    info.difficulty = difficulty;
    info.wave = wave + 1;
    info.maxWave = waveCount();
    info.noReward = info.isArena = true;
    MonsterCatchManager::startHunt(std::move(hunter), std::move(monster), std::move(info),
                                   [self = Ref(this)](int exitCode) { self->endWave(exitCode); });
}

void BattleEventManager::endWave(int exitCode) {
    const bool won = exitCode == BattleExit::won;
    if (won && wave < waveCount() - 1) {
        ++wave;
        start(fightWave(waveHPRestoreFactor));
    } else if (won) {
        showReward();
    } else if (--wave >= 0) {
        retryUsed ? showReward() : showLose();
    }
}

void BattleEventManager::showLose() {
    offered = true;
    // Stored at once, with the spent ticket: the run is worth a prize now.
    save();
    showOnly(loseScreen);
    actualWaveReward->build(getWaveReward(difficulty, wave));
    nextWaveReward->build(getWaveReward(difficulty, wave + 1));
    retryButtons->setActive(!retryUsed);
    retryMoneyView->Build(MoneyType::Gems, continuePrice);
}

void BattleEventManager::buyContinue() {
    if (MoneyView::buy(MoneyType::Gems, continuePrice, 0, "BattleEventContinue"))
        continueBattle();
}

void BattleEventManager::showAdContinue() {
    AdsManager::Show(AdType::Rewarded, [self = Ref(this)](bool watched) {
        // The player may have paid or given up while the answer was on its way.
        if (watched && self && self->loseScreen->isActive())
            self->continueBattle();
    });
}

void BattleEventManager::onQuit() {
    if (offered)
        showReward();
}

void BattleEventManager::continueBattle() {
    retryUsed = true;
    offered = false;
    save();
    hide();
    ++wave;
    start(fightWave(fullRestore));
}

void BattleEventManager::showReward() {
    offered = false;
    hide();
    const MissionRewardAttr& reward = getWaveReward(difficulty, wave);
    difficulties[difficulty].waveCompleted[wave] = true;
    RewardScreen::show(reward);
    reward.process();
}
