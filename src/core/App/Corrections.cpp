/*
 * Shows the news to players past the tutorial, and marks everyone else as told too, so whoever is
 * new now never sees it.
 */
#include "core/App/Corrections.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

void Corrections::onStart() {
    constexpr const char* toldKey = "update_1.7_news";
    SecurePrefs& prefs = *SecurePrefs::instance;
    if (!prefs.hasKey(toldKey) && TutorialManager::isFinishForStart())
        MsgManager::show(TextLang::get("update_1.7"));
    prefs.set(toldKey, 1);
}
