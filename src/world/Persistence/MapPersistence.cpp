/*
 * Moves a layer's objects between three forms: live TileObjects on the map, a LayerRecord in the
 * store under a prefix, and the bytes of such a record. The static functions go from store to
 * bytes or from prefix to prefix through a LayerRecord. Saving gathers the live objects, writes
 * them to the store and then has MapsPersistenceManager renew its copy. Loading readies the
 * ground, then the presets, and places the saved objects last.
 */
#include "world/Persistence/MapPersistence.h"

#include "core/Items/ItemsAttrs.h"
#include "engine/scene/Stage.h"
#include "world/Persistence/DataProcess.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapsPersistenceManager.h"
#include "world/TileSystem/TileMapLayer.h"

void MapPersistence::toBinary(BinaryWriter& f, std::string_view preName) {
    LayerRecord::load(*SecurePrefs::instance, preName).write(f);
}

void MapPersistence::fromBinary(BinaryReader& f, std::string_view preName) {
    LayerRecord::read(f).save(*SecurePrefs::instance, preName);
}

void MapPersistence::copy(std::string_view from, std::string_view to) {
    LayerRecord::load(*SecurePrefs::instance, from).save(*SecurePrefs::instance, to);
}

void MapPersistence::erase(std::string_view preName) {
    LayerRecord::erase(*SecurePrefs::instance, preName);
}

void MapPersistence::onRead() {
    if (!map)
        map = node().get<TileMapLayer>();
}

// The prefix is only checked where the stage has a DataProcess. A count of exactly 1 rejects a
// prefix that is missing as well as one listed twice.
void MapPersistence::onCheck(ContentCheck& check) const {
    check.require(map, "it has no layer to save");
    // A template has no prefix until it is used.
    if (const auto* lists = stage().find<DataProcess>(Search::All); lists && !preName.empty())
        check.require(std::ranges::count(lists->getPreNames(), preName) == 1,
                      "DataProcess must list \"" + preName + "\" once");
}

void MapPersistence::onSave(SecurePrefs& prefs) {
    LayerRecord record;
    for (const TileObject* o : map->getObjects())
        if (o->canSave)
            record.objects.push_back({o->name, {o->i, o->j}, o->rotation, o->baseColor});
    record.save(prefs, preName);
    // This reads the record back through SecurePrefs::instance, so it must come after the save.
    MapsPersistenceManager::instance->toBinary(preName);
}

// Objects are cleared only when the mode has flipped since the last load: true before and false
// now, or the reverse. On the first load the old value is empty and equals neither, so nothing is
// cleared.
void MapPersistence::onLoad(SecurePrefs& prefs) {
    // One player's furniture must not stay among another's.
    if (std::exchange(showsOwnStore, prefs.isNormalMode()) == !prefs.isNormalMode())
        clearSavedObjects();
    // By now showsOwnStore holds the new mode, which loadGround compares with that of each ground
    // layer.
    loadGround();
    // Presets go first, so a saved object that would overlap one is the one refused.
    map->populate();
    for (const SavedObject& saved : LayerRecord::load(prefs, preName).objects)
        place(saved);
}

// Ground without a MapPersistence is passed over, and so is ground already loaded in this mode.
// Ground shared by several layers is therefore not loaded again for each of them.
void MapPersistence::loadGround() {
    for (const MapLayer* ground : map->groundSpaces)
        if (auto* saved = ground ? ground->node().get<MapPersistence>() : nullptr)
            if (saved->showsOwnStore != showsOwnStore)
                saved->load();
}

void MapPersistence::clearSavedObjects() {
    // The loop walks a copy of the list, so that removing objects cannot upset it.
    for (TileObject* o : std::vector(map->getObjects())) {
        if (o->canSave) {
            // The layer must let go of the object before its node is destroyed, as removeObject
            // does not destroy it.
            map->removeObject(o);
            o->node().destroy();
        }
    }
}

void MapPersistence::place(const SavedObject& saved) {
    // Asked first, because the catalogue's answer is dereferenced below.
    if (!ItemsAttrs::exists(saved.name))
        return;
    const auto* tile = ItemsAttrs::get(saved.name)->o->get<TileObject>();
    if (TileObject* o = map->placeNew(tile, saved.anchor.i, saved.anchor.j, saved.rotation))
        o->setBaseColor(saved.tint);
}
