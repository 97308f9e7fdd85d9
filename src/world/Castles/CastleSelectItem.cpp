/*
 * Fills one castle's tile from the catalogue entry of the same name and keeps its outline up to
 * date. Choosing a tile changes nothing in the tile itself, but hands the entry's id to Castles.
 * The per-frame comparison with the current index then moves the outline, so tiles need not know
 * of each other.
 */
#include "world/Castles/CastleSelectItem.h"

#include "core/Possessions/CastleAttrs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Item/MoneyView.h"
#include "world/Castles/Castles.h"
#include "world/Editor/Manager.h"

#include <fmt/core.h>

const CastleValues& CastleSelectItem::entry() const {
    return requireNamed(CastleAttrs::instance->castlesAttrs, name);
}

bool CastleSelectItem::visible() const {
    return entry().available;
}

int CastleSelectItem::getOrder() const {
    return MoneyView::getValueOrder(entry().moneyType, entry().getValue(), 0);
}

void CastleSelectItem::select() {
    Castles::instance->set(entry().id);
}

void CastleSelectItem::onEnable() {
    const CastleValues& castle = entry();
    nameText->text = castle.displayName();
    image->sprite = castle.getSprite();
    image->material.borderColor = selectColor;
    // The singular has its own text key: a castle of 1 floor uses one_floor, one of 3 uses floors.
    floorsText->text = fmt::format("{} {}", castle.floors, TextLang::get(castle.floors == 1 ? "one_floor" : "floors"));
    limitText->text = fmt::format("{}: {}", TextLang::get("limit"), castle.capacity);
    onFrame();
}

void CastleSelectItem::onFrame() {
    const bool isCurrent = Castles::instance->actualCastle[0] == entry().id;
    selectedView->setActive(isCurrent);
    image->material.borderSize = isCurrent ? Manager::selectionBorder : 0;
}
