/*
 * Shows and hides the bestiary's node, remembering at each opening whether closing it must also
 * lead to the main menu.
 */
#include "ui/Monsters/MonsterScreen.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "ui/Navigation/MenuManager.h"

void MonsterScreen::show(bool fromMainMenu) {
    mainMenu = fromMainMenu;
    screen->show();
    if (!Globals::get().hasNoAds)
        AdsManager::Show(AdType::Interstitial);
}

void MonsterScreen::hide() {
    screen->hide();
    if (mainMenu)
        MenuManager::instance->goMainMenu();
}
