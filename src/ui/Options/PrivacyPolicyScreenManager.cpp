/*
 * Start-up works out whether the text is owed, waitToFinish carries that through the frames, and
 * the first frame with no pop-up open spends it. During a visit to another castle both steps do
 * nothing.
 */
#include "ui/Options/PrivacyPolicyScreenManager.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Persistence/SecurePrefs.h"
#include "engine/widgets/ScrollView.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/PopUps/ScreenPriority.h"

namespace {

constexpr const char* seenKey = "PrivacyView";

bool wasSeen() {
    return SecurePrefs::instance->getInt(seenKey) != 0;
}

}  // namespace

void PrivacyPolicyScreenManager::onStart() {
    if (!MultiplayerSocial::isView())
        waitToFinish = !TutorialManager::isFinish() || (TutorialManager::isFinishForStart() && !wasSeen());
}

void PrivacyPolicyScreenManager::onFrame() {
    // A host's unfinished tutorial is not the player's.
    if (MultiplayerSocial::isView())
        return;
    // The exchange comes last in the condition, so an open pop-up leaves the wait standing for a
    // later frame.
    if (!TutorialManager::isFinish())
        waitToFinish = true;
    else if (ScreenPriority::instance->maxPriority() == 0 && std::exchange(waitToFinish, false))
        Show();
}

void PrivacyPolicyScreenManager::Show() {
    screen->show();
    scroll->setVerticalPosition(1);
    if (!wasSeen())
        SecurePrefs::instance->set(seenKey, 1);
}
