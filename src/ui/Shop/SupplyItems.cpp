/*
 * Handles the buttons that baits and power-ups have beside the price. A use or a change of
 * equipment is followed by UpdateWidget, so the row shows it at once.
 */
#include "ui/Shop/SupplyItems.h"

#include "core/Items/ItemValues.h"
#include "core/Possessions/Powerups.h"
#include "engine/scene/Node.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Maps/BaitManager.h"

void BaitItem::use() {
    // canUse comes first, so a bait that can't be used now isn't taken from the stock.
    if (BaitManager::canUse(name) && m_referenceItemValues->add(-1, false))
        BaitManager::use(name);
    UpdateWidget();
}

void BaitItem::drawButtons() {
    useButton->setActive(m_referenceItemValues->count > 0 && BaitManager::canUse(name));
}

void PowerupItem::equip() {
    if (Powerups::instance->countEquiped() >= mostEquipped)
        return MsgManager::show(TextLang::get("powerup_limit_reached"));
    equiped() = true;
    UpdateWidget();
}

void PowerupItem::unequip() {
    equiped() = false;
    UpdateWidget();
}

void PowerupItem::drawButtons() {
    // Equipping needs one in stock but unequipping doesn't, so a power-up whose stock has run out
    // can still be taken off.
    equipButton->setActive(!equiped() && m_referenceItemValues->count > 0);
    unequipButton->setActive(equiped());
}

// Returns a reference, so that equip and unequip write to the flag in PowerupValues itself.
bool& PowerupItem::equiped() const {
    return m_referenceItemValues->node().require<PowerupValues>().equiped;
}
