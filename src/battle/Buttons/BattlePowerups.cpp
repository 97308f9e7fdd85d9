/*
 * Makes one button for each equipped power-up and keeps it current during a battle.
 * BattlePowerups::build clones the template button and binds each clone to its values, after which
 * the clone reads MonsterCatchManager every frame. A button must be built before it is used or
 * drawn, since both read the bound power-up and item unchecked.
 */
#include "battle/Buttons/BattlePowerups.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/Powerups.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Views/BarView.h"

void PowerupUseItem::build(PowerupValues& values) {
    powerup = &values;
    item = ItemsAttrs::get(values.node().require<ItemValues>().name);
    image->sprite = values.battleSprite ? values.battleSprite : item->getSprite();
    used = false;
    node().name = item->name;
}

void PowerupUseItem::use() {
    // The stock is asked first, so with none left the battle is never told to start the power-up.
    if (!item->canAdd(-1) || !MonsterCatchManager::usePowerup(item->name))
        return;
    item->add(-1, false);
    used = powerup->oneUse;
}

void PowerupUseItem::onFrame() {
    const PowerupType type{powerup->type};
    const bool isRunning = MonsterCatchManager::isPowerup(type);
    useView->setActive(isRunning);
    if (isRunning) {
        const float elapsed = MonsterCatchManager::getPowerupTime(type);
        // With a duration of 10 and 3.4 elapsed, 6.6 is cut to "6s" and the bar gets 0.66.
        timeText->text = std::to_string(truncateToInt(powerup->duration - elapsed)) + 's';
        timeBar->Build(1 - elapsed / powerup->duration);
    }
    countText->text = std::to_string(item->count);
    view->interactable = item->count > 0 && !isRunning && !used && MonsterCatchManager::canUsePowerup(item->name);
}

void BattlePowerups::build() {
    for (Node* old : node().childList())
        old->destroyNow();
    for (const std::string& name : Powerups::instance->powerups) {
        if (PowerupValues* values = Powerups::instance->get(name); values && values->equiped) {
            PowerupUseItem& button = cloneOf(*baseItem, node());
            // Filled before it is shown, so the template's own contents are not what appears.
            button.build(*values);
            button.node().show();
        }
    }
}
