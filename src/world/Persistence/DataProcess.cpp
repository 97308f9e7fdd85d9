/*
 * Adds up the stars of the player's items and castles. Items count by their stock and by their
 * places on the saved layers, which countStars reads from the store, so a layer counts as it was
 * last saved.
 */
#include "world/Persistence/DataProcess.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "world/Persistence/LayerRecord.h"

std::vector<std::string> DataProcess::getPreNames() const {
    auto names = floorsPreNames;
    names.insert(names.end(), mapsPreNames.begin(), mapsPreNames.end());
    return names;
}

int DataProcess::countStars() const {
    // Truncated only once at the end, so that fractions add up first.
    double stars = 0;
    for (const std::string& name : ItemsAttrs::names()) {
        const ItemValues& item = *ItemsAttrs::get(name);
        stars += static_cast<double>(item.getStars()) * item.count;
    }
    for (const std::string& preName : getPreNames())
        for (const SavedObject& saved : LayerRecord::load(*SecurePrefs::instance, preName).objects)
            if (ItemsAttrs::exists(saved.name))
                stars += ItemsAttrs::get(saved.name)->getStars();
    CastleAttrs& castles = *CastleAttrs::instance;
    // The castle that get returns for the name decides, not the entry itself, which may be null.
    for (const CastleValues* entry : castles.castlesAttrs)
        if (const CastleValues* castle = entry ? castles.get(entry->name) : nullptr; castle && castle->available)
            stars += castle->stars;
    return truncateToInt(stars);
}
