/*
 * Fills in the names a record leaves out, checks records, and builds the remote keys of prices and
 * discounts. The display name and the text check both use the `showName` that reading has settled.
 */
#include "core/Values/CatalogueEntry.h"

#include "core/Services/RemoteConfig.h"
#include "engine/content/ComponentTypes.h"

#include <fmt/core.h>

std::string CatalogueEntry::displayName() const {
    return TextLang::get(textGroup(), showName);
}

void CatalogueEntry::onRead() {
    if (name.empty())
        name = node().name;
    // Must come after the default for `name`: with both left out, a node "IronSword" gives
    // "IronSword" to both.
    if (showName.empty())
        showName = name;
}

void CatalogueEntry::onCheck(ContentCheck& check) const {
    check.require(static_cast<bool>(getSprite()), "has no sprite");
    TextLang::require(check, textGroup(), showName);
}

void PricedEntry::onCheck(ContentCheck& check) const {
    // The override replaces the base check, so without this call the sprite and the text would go
    // untested.
    CatalogueEntry::onCheck(check);
    check.require(value >= 0, "has a negative price");
}

int PricedEntry::remoteValue(std::string_view kind, int fallback) const {
    return RemoteConfig::getInt(fmt::format("{}_{}_value", kind, priceKey()), fallback);
}

float PricedEntry::remoteOff(std::string_view kind, float fallback) const {
    return RemoteConfig::getFloat(fmt::format("{}_{}_off", kind, priceKey()), fallback);
}

void throwUnknownEntry(const std::type_info& type, std::string_view name) {
    throw std::out_of_range(fmt::format("no {} is named \"{}\"", className(type), name));
}
