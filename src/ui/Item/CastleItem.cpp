#include "ui/Item/CastleItem.h"

#include "core/Possessions/CastleAttrs.h"

void CastleItem::forceBuy() {
    requireNamed(CastleAttrs::instance->castlesAttrs, name).available = true;
}
