/*
 * Writes the castle to binary and swaps another one in for a while. toBinary writes the castle's
 * number, the layer records and the raw save data, and fromBinary reads them in that same order.
 * Importing moves both stores from normal to auxiliary data before loading, and
 * returnOriginalCastle moves both back and loads again. Exporting and importing run only in normal
 * mode, returning only in auxiliary mode.
 */
#include "core/Possessions/CastleAttrs.h"
#include "support/Binary.h"
#include "support/Log.h"
#include "world/Castles/Castle.h"
#include "world/Castles/Castles.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapPersistence.h"
#include "world/Persistence/MapsPersistenceManager.h"
#include "world/TileSystem/MapLayer.h"

namespace {

// Both stores must agree on the mode. They are switched by separate calls, so one alone does not
// tell the state of the other.
bool storesAreInMode(bool normal) {
    return SecurePrefs::instance->isNormalMode() == normal &&
           MapsPersistenceManager::instance->isNormalMode() == normal;
}

/// From the store, because a floor that has not been opened has nothing on its layers.
MapPack packLayersOf(const Node& castle) {
    MapPack pack;
    for (MapPersistence* layer : castle.findAllBelow<MapPersistence>(Search::All)) {
        // toBinary is given only the layer's prefix and reads from the store, so what is on the
        // layer has to be saved there first.
        layer->save();
        BinaryWriter record;
        MapPersistence::toBinary(record, layer->preName);
        pack.store(layer->preName, record.bytes());
    }
    return pack;
}

/// Throws BinaryError.
void checkRecords(const MapPack& pack) {
    for (const MapPack::Entry& entry : pack.entries()) {
        BinaryReader record(entry.record);
        LayerRecord::read(record);
    }
}

}  // namespace

void Castles::toBinary(BinaryWriter& f) {
    if (!storesAreInMode(true))
        return;
    Log::info("------------------------------");
    Log::info("1 -- Converting castle to binary");
    f.writeInt(actualCastle[0]);
    packLayersOf(node()).write(f);
    DataHash raw;
    for (SaveLoad* part : node().findAllBelow<SaveLoad>(Search::All))
        part->saveRaw(raw);
    raw.save(f);
}

void Castles::fromBinary(BinaryReader& f) {
    if (!storesAreInMode(true))
        return;
    Log::info("2 -- Building castle from binary");
    const int number = f.readInt();
    const MapPack pack = MapsPersistenceManager::loadMapsData(f);
    // The whole input is read and checked before clearCastle. A record that cannot be read throws
    // here, while the castle on show is still in place.
    checkRecords(pack);
    const DataHash raw(f);

    clearCastle();
    // Saving comes before the two editAuxData calls, while both stores are still on normal data.
    // The imported number, layers and raw data are written after them, and load comes last because
    // it needs all three.
    save();
    SecurePrefs& prefs = *SecurePrefs::instance;
    prefs.editAuxData();
    MapsPersistenceManager::instance->editAuxData();
    prefs.set(key, number);
    MapsPersistenceManager::fromBinary(pack);
    prefs.concatAuxData(raw.data);
    load();
}

void Castles::setSecCastle(int i, BinaryReader* f) {
    // Without a reader the slot becomes none, which placeOnMap takes as nothing to place.
    if (!f)
        actualCastle.at(i) = none;
    if (!f || !storesAreInMode(true))
        return;
    fromBinary(*f);
    actualBake = 1;
    // The record moves from slot 0 to slot 1 and leaves slot 0 empty, so a later bake there does
    // not touch it.
    bakeData[1] = std::exchange(bakeData[0], nullptr);
    actualCastle.at(i) = actualCastle[0];
}

void Castles::returnOriginalCastle() {
    if (!storesAreInMode(false))
        return;
    Log::info("3 -- Return to original castle");
    clearCastle();
    SecurePrefs::instance->editNormalData();
    MapsPersistenceManager::instance->editNormalData();
    load();
    Log::info("----------------------------");
}

void Castles::placeOnMap(MapLayer& objects, int shipI, int shipJ, int i) {
    if (actualCastle.at(i) == none || !objects.validObject(castleObject, shipI, shipJ, 0))
        return;
    TileObject& marker = castleObject->instantiate();
    marker.originPos = CastleAttrs::instance->castlesAttrs.at(actualCastle[i])->originOffset;
    // CastleRender reads its record only in onEnable, to scale its node, so the record is handed
    // over before the marker is placed.
    Ref(marker.node().findBelow<CastleRender>(Search::All))->bakeData = bakeData[i];
    objects.placeObject(&marker, shipI, shipJ, 0);
    // Half the offset across the marker's lines and columns leads from its cell to the middle of
    // the area that it covers.
    const Vec2 toMiddle = TileMap::tileToOffset(marker.lines, marker.cols) / 2.f;
    marker.node().setWorldPosition(marker.tileToWorld(shipI, shipJ) + toMiddle);
}
