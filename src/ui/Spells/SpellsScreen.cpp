/*
 * Opening the screen clears the selection, shows the screen and then selects the first row found.
 * set keeps the selected row and the details panel in step, while rows and slots read the
 * selection for themselves each frame.
 */
#include "ui/Spells/SpellsScreen.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "core/Progress/Player.h"
#include "engine/scene/Node.h"
#include "ui/Spells/SpellInfoView.h"
#include "ui/Spells/SpellItem.h"

void SpellsScreen::show() {
    set(nullptr);
    screen->show();
    set(view->findBelow<SpellItem>());
    if (!Globals::get().hasNoAds)
        AdsManager::Show(AdType::Interstitial);
}

void SpellsScreen::hide() {
    screen->hide();
    actual = nullptr;
}

void SpellsScreen::set(SpellItem* row) {
    actual = row;
    infoView->build(row);
}

void SpellsButton::press() {
    notification->hide();
    SpellsScreen::instace->show();
}

void SpellsButton::onFrame() {
    const int points = Player::instance->spellPoints;
    // The count is stored even when it falls, so going from 5 to 3 and then to 4 counts as a gain.
    // It starts at 0, so points already held on the first frame raise the badge too.
    if (points > std::exchange(lastPoints, points))
        notification->show();
}
