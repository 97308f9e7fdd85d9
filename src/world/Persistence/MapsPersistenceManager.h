#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class BinaryReader;
class BinaryWriter;

/// The bytes of a LayerRecord for each prefix, in the order in which the prefixes first came.
class MapPack {
public:
    struct Entry {
        std::string prefix;
        std::string record;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(std::string_view prefix) const;
    void store(std::string prefix, std::string record);

    /// Throws BinaryError. The records are not looked into.
    static MapPack read(BinaryReader& reader);
    /// The count, and for each entry its prefix, its record's length and the record.
    void write(BinaryWriter& writer) const;

private:
    std::vector<Entry> entries_;
};

/// Keeps a pack of every saved layer, shown or not, for the cloud's map file. During a visit a second pack takes the
/// saves, so the player's own is left alone.
class MapsPersistenceManager : public Component {
public:
    static inline Ref<MapsPersistenceManager> instance;

    /// Brings that prefix's record up to date with the store.
    void toBinary(const std::string& preName);
    std::string saveMapsData() const;
    void saveMapsData(BinaryWriter& f) const { (normalMode ? data : auxData).write(f); }

    static MapPack loadMapsData(BinaryReader& f) { return MapPack::read(f); }
    /// Writes every record into the store. Throws BinaryError if any is faulty, with nothing stored.
    static void fromBinary(const MapPack& pack);
    /// Adds the entries that the current pack lacks.
    void concatData(const MapPack& pack);

    /// Begins a visit with an empty pack, unless one has begun.
    void editAuxData();
    void editNormalData();
    bool isNormalMode() const { return normalMode; }

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    MapPack& current() { return normalMode ? data : auxData; }

    MapPack data;
    MapPack auxData;
    bool normalMode = true;
};
BOOST_DESCRIBE_STRUCT(MapsPersistenceManager, (Component), ())
