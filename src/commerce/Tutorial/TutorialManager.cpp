#include "commerce/Tutorial/TutorialManager.h"

#include "core/App/Globals.h"
#include "core/Services/Analytics.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"

void TutorialManager::onCreate() {
    t = this;
    if (Globals::instance->tutorialOff)
        SecurePrefs::instance->set(key, 1);
    if (!isFinishForStart())
        Preferences::current().deleteAll();
}

void TutorialManager::onStart() {
    SaveLoad::onStart();
    Preferences& preferences = Preferences::current();
    if (finished && (preferences.getInt("game_overhaul") == 0 || Globals::instance->forceCallOverhaulMsg))
        Globals::instance->willShowOverhaulMsg = true;
    preferences.setInt("game_overhaul", 1);
}

void TutorialManager::onFrame() {
    if (finished || MultiplayerSocial::isView())
        return;
    Analytics::LogTutorialComplete();
    finished = true;
    // Until this is stored, the next launch would wipe whatever else was.
    save();
}

void TutorialManager::onLoad(SecurePrefs& prefs) {
    finished = prefs.getFlag(key);
    if (!finished)
        Analytics::LogTutorialBegin();
}
