/*
 * Turns a target or requirement into a row with a picture and either a missing count or a tick.
 * Both row types count through showMissing, which shows one of the two and hides the other.
 */
#include "ui/Missions/MissionRows.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Missions/MissionAttrs.h"
#include "core/Missions/MissionGenericAttrs.h"
#include "core/Missions/MissionRules.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Missions/MissionText.h"

namespace {

SpriteRef pictureOf(const MissionRequireAttr& requirement) {
    switch (requirement.type) {
    case RequireType::Monster:
    case RequireType::MonsterSize:
    case RequireType::Boss: return missionMonster(requirement.name).sprite;
    case RequireType::Item: return ItemsAttrs::get(requirement.name)->getSprite();
    // The empty sprite makes MissionRequire::set hide the picture's view.
    default: return {};
    }
}

}  // namespace

void MissionRow::showMissing(int count) {
    // With 2 missing the row shows "2"; at 0 or below it shows the tick.
    quantity->setActive(count > 0);
    quantityText->text = std::to_string(count);
    check->setActive(count <= 0);
}

void MissionMonster::set(const MissionMonsterAttr& target) {
    image->sprite = missionMonster(target.name).sprite;
    showMissing(target.remainingCount());
}

void MissionRequire::set(const MissionRequireAttr& requirement) {
    // Only these two kinds have a count. The others, such as a size or a boss, use the description
    // and check2.
    const bool isCounted = requirement.type == RequireType::Monster || requirement.type == RequireType::Item;
    image->sprite = pictureOf(requirement);
    view->setActive(static_cast<bool>(image->sprite));
    descView->setActive(!isCounted);
    text->text = requirement.type == RequireType::MonsterSize ? sizeDemand(requirement.minSize) : "";
    check2->setActive(!isCounted && requirement.valid());
    if (isCounted)
        return showMissing(requirement.diff());
    // showMissing has not run on this path, so the count and its tick are hidden here.
    quantity->hide();
    check->hide();
}
