/*
 * Shows an item's name, picture and count, and lets a bait or potion be used from its entry. The
 * count is read from the catalogue on every frame, so `use` changes only the item and leaves the
 * label to follow.
 */
#include "ui/Map/BaitUseItem.h"

#include "core/Items/ItemsAttrs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Map/MapScreen.h"
#include "ui/Sound/Sounds.h"
#include "world/Maps/BaitManager.h"

bool DropItem::visible() const {
    return ItemsAttrs::get(name)->count > 0;
}

void DropItem::onEnable() {
    // `name` must be in the catalogue, since the result is dereferenced here and in the other
    // methods.
    const ItemValues& item = *ItemsAttrs::get(name);
    if (nameText)
        nameText->text = item.displayName();
    image->sprite = item.getSprite();
    onFrame();
}

void DropItem::onFrame() {
    quantityText->text = std::to_string(ItemsAttrs::get(name)->count);
}

void BaitUseItem::use() {
    ItemValues& item = *ItemsAttrs::get(name);
    // Both tests come before any change, so a refused use costs no item and just plays the failure
    // sound.
    if (!item.canAdd(-1) || !BaitManager::canUse(name))
        return Sounds::PlayBuySellFailed();
    item.add(-1, false);
    BaitManager::use(name);
    MapScreen::selectNone();
}
