/*
 * Decides, frame by frame, whether the dragon panel is on offer and open, and keeps its entries in
 * step with the inventory and the port. Neither class caches what it shows: both read the port and
 * the item counts anew, so adding or removing a dragon needs no refresh call.
 */
#include "world/Dragons/DragonsViewManager.h"

#include "core/Items/ItemsAttrs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Item/DynamicList.h"
#include "ui/Item/MoneyView.h"
#include "ui/Options/NickNameManager.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Castles/Castles.h"
#include "world/Dragons/Dragonport.h"

// A dragon in the port keeps the panel on offer even when the inventory holds none; otherwise it
// could not be taken out again.
bool DragonsViewManager::isOffered() const {
    const Dragonport* port = Castles::instance->getDragonport();
    return !MultiplayerSocial::isView() && port && (port->anyDragon() || ItemsAttrs::anyItem(list->names));
}

void DragonsViewManager::onFrame() {
    // `isOpen` outlasts a spell in which the panel is not offered, so the panel comes back open
    // afterwards.
    const bool offered = isOffered(), shown = offered && isOpen;
    // This has to compare with the view's old state, before it is set below, so that the nickname
    // is switched only when the panel opens or closes.
    if (shown != view->isActive())
        shown ? NickNameManager::instance->hide() : NickNameManager::instance->show();
    showButton->setActive(offered && !shown);
    hideButton->setActive(shown);
    view->setActive(shown);
    buttonsView->setActive(!shown);
}

const ItemValues& DragonSelectItem::item() const {
    return *Ref(ItemsAttrs::get(name));
}

bool DragonSelectItem::isInPort() const {
    const Dragonport* port = Castles::instance->getDragonport();
    return port && port->hasDragon(name);
}

bool DragonSelectItem::visible() const {
    return item().count > 0 || isInPort();
}

int DragonSelectItem::getOrder() const {
    return MoneyView::getValueOrder(item().moneyType, item().getValue(), 0) + item().orderOffset;
}

void DragonSelectItem::onEnable() {
    nameText->text = item().displayName();
    image->sprite = item().getSprite();
    onFrame();
}

void DragonSelectItem::onFrame() {
    const int count = item().count;
    quantityText->text = std::to_string(count);
    quantityView->setActive(count > 0);
    addButton->setActive(count > 0);
    removeButton->setActive(isInPort());
}

void DragonSelectItem::add() {
    if (Dragonport* port = Castles::instance->getDragonport())
        port->canAdd() ? port->add(name) : MsgManager::show(TextLang::get("pets_limit"));
}

void DragonSelectItem::remove() {
    if (Dragonport* port = Castles::instance->getDragonport())
        port->remove(name);
}
