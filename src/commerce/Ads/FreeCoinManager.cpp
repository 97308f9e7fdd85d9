#include "commerce/Ads/FreeCoinManager.h"

#include "commerce/Ads/AdsManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Missions/MissionRewardAttr.h"
#include "core/Services/Analytics.h"
#include "core/Services/RemoteConfig.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/RewardScreen.h"

namespace {

/// Among the remote values it is the amount, and in the save whether that was paid.
constexpr const char* specialKey = "rewarded_video_special";

}  // namespace

void FreeCoinManager::show() {
    f->canShow = !MultiplayerSocial::isView();
}

void FreeCoinManager::press() {
    const MissionRewardAttr reward{.value = coins, .coin = true};
    AdsManager::Show(AdType::Rewarded, [self = Ref(this), reward, wasSpecial = isSpecial](bool watched) {
        if (!watched)
            return;
        // First, so that the reward's save holds both.
        if (wasSpecial)
            SecurePrefs::instance->set(specialKey, 1);
        reward.process();
        RewardScreen::show(reward);
        Analytics::LogEvent("Rewarded_Video");
        self->refresh();
    });
}

void FreeCoinManager::onEnable() {
    show();
    // The next frame brings it back, in the language of the day.
    button->hide();
}

void FreeCoinManager::onFrame() {
    const bool isOffered = canShow && TutorialManager::isFinish() && AdsManager::adLoaded(AdType::Rewarded);
    if (isOffered == button->isActive())
        return;
    button->setActive(isOffered);
    refresh();
}

void FreeCoinManager::refresh() {
    const int special = RemoteConfig::getInt(specialKey, 0);
    isSpecial = special != 0 && SecurePrefs::instance->getInt(specialKey) == 0;
    coins = isSpecial ? special : RemoteConfig::getInt("rewarded_video", 1);
    valueText->text = std::to_string(coins) + " " + TextLang::get("free");
    button->require<Animator>().set("Special", isSpecial);
}
