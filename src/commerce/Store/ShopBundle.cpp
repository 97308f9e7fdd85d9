/*
 * Sets the dates behind a bundle's clock, and lets one shown bundle end the others.
 */
#include "commerce/Store/ShopBundle.h"

#include "commerce/Store/ShopController.h"

void ShopBundle::start() {
    // A forced expiry also counts as a date, so an ended bundle stays ended.
    if (!hasExpireDate())
        expireDate = DateTime::now() + TimeSpan::fromDays(expireDays);
}

void ShopBundle::show() {
    showDate = DateTime::now();
    start();
    for (ShopBundle& other : ShopController::instance->bundles)
        if (other.id != id && other.hasExpireDate())
            other.forceExpire();
}
