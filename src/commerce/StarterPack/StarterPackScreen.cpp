/*
 * Opens the pop-up for a bundle that can still be shown, starting its clock before filling in the
 * widgets, and passes the purchase on under the id kept from then.
 */
#include "commerce/StarterPack/StarterPackScreen.h"

#include "commerce/Store/ShopController.h"
#include "core/Possessions/Weapons.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"

#include <fmt/core.h>

void StarterPackScreen::show(const std::string& bundleId) {
    ShopBundle* bundle = ShopController::getBundle(bundleId);
    if (!bundle || !bundle->canShow())
        return;
    // Only now: a pop-up that is still open must go on selling the bundle that it shows.
    id = bundleId;
    bundle->show();
    draw(*bundle);

    constexpr std::string_view prefix = "weapon";
    // The first reward's name is the prefix followed by the weapon's own name, so "weaponAxe"
    // would look up "Axe".
    const Weapon& weapon = requireNamed(Weapons::instance->weapons, bundle->items.at(0).itemName.substr(prefix.size()));
    weaponDay->text = fmt::format("{}-{}", weapon.dayMin, weapon.dayMax);
    weaponNight->text = fmt::format("{}-{}", weapon.nightMin, weapon.nightMax);
    noThanksText->text = TextLang::get("nothanks");
    screen->show();
}

void StarterPackScreen::buy() {
    hide();
    ShopController::BuyProductID(id);
}
