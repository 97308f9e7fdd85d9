/*
 * Keeps one won-or-not flag for each trophy and, every few frames, derives new wins from the
 * game's state and from the achievements. Wins made through show() are flagged at once, while
 * their pop-ups take turns through ScreenPriority: show() takes the lock and hide() must release
 * it.
 */
#include "commerce/Trophies/TrophyManager.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Currencies/Money.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "engine/content/Reader.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/GameServices/SocialController.h"
#include "ui/PopUps/ScreenPriority.h"

namespace {

// Each must be passed.
constexpr int millionaireCoins = 1'000'000;
constexpr int warriorCatches = 1000;
constexpr int nobleCastles = 6;

std::string keyOf(int trophy) {
    return "Trophy" + std::to_string(trophy);
}

}  // namespace

void TrophyManager::onCheck(ContentCheck& check) const {
    check.require(std::ssize(trophys) >= featCount, "the list begins with the five feats");
}

void TrophyManager::onCreate() {
    t = this;
    // The flags are indexed by trophy everywhere, so they need the list's full length before
    // anything loads or shows one.
    trophyActive.resize(trophys.size());
}

void TrophyManager::onSave(SecurePrefs& prefs) {
    // Saved by position: reordering the list would hand a saved win to a different trophy.
    for (int i = 0; i < std::ssize(trophys); ++i)
        prefs.set(keyOf(i), trophyActive[i] ? 1 : 0);
}

void TrophyManager::onLoad(SecurePrefs& prefs) {
    for (int i = 0; i < std::ssize(trophys); ++i)
        trophyActive[i] = prefs.getFlag(keyOf(i));
}

void TrophyManager::unlock(int i) {
    if (t)
        t->show(i);
}

void TrophyManager::show(int i) {
    if (trophyActive.at(i))
        return;
    // Set before the pop-up gets its turn, so a second call meanwhile queues nothing.
    trophyActive[i] = true;
    ScreenPriority::instance->lockScreen(*this, [self = Ref(this), i] {
        self->image->sprite = self->trophys[i].sprite;
        self->text->text = self->trophys[i].text.get();
        self->trophyScreen->show();
    });
}

void TrophyManager::hide() {
    trophyScreen->hide();
    ScreenPriority::instance->unlockScreen(*this);
}

bool TrophyManager::allTrophys() const {
    // The collector's trophy is left out because it is earned by this very test and would
    // otherwise wait for itself.
    for (int i = 0; i < std::ssize(trophys); ++i)
        if (i != Collector && !trophys[i].boss && !trophyActive[i])
            return false;
    return true;
}

bool TrophyManager::isEarned(int feat) const {
    switch (feat) {
    case Millionaire: return Money::get() > millionaireCoins;
    case Explorer: return MonsterAttrs::allKnows();
    case Warrior: return *MonsterValues::collected > warriorCatches;
    case Noble: return CastleAttrs::countAvailables() > nobleCastles;
    default: return allTrophys();
    }
}

void TrophyManager::onFrame() {
    if (MultiplayerSocial::isView())
        return;
    // The old count is tested, so the work is done at 0 and skipped for 1 to 9. Frames spent on a
    // visit do not count.
    if (std::exchange(delayIteration, (delayIteration + 1) % delay) != 0)
        return;
    if (!trophyScreen->isActive() && TutorialManager::isFinish())
        award();
    for (int i = 0; i < std::ssize(trophys); ++i)
        if (trophyActive[i] && !trophys[i].boss)
            SocialController::UnlockAchievement(i);
}

void TrophyManager::award() {
    // Achievements are taken over first, without a pop-up. The feats then run in order with
    // Collector last, so one won in this pass already counts towards it.
    for (int i = 0; i < std::ssize(trophys); ++i)
        if (!trophys[i].boss && SocialController::getAchievement(i))
            trophyActive[i] = true;
    for (int feat = 0; feat < featCount; ++feat)
        if (!trophyActive[feat] && isEarned(feat))
            show(feat);
}
