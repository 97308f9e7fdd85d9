/*
 * Holds the bytes of saved layers as pairs of prefix and record, taken from the store and not from
 * live layers. Start-up fills the pack for the prefixes that DataProcess lists, and later calls of
 * toBinary renew single records. Storing, merging and writing out all use the pack of the current
 * mode. A pack that comes in goes the other way: MapPack::read checks its outer form, and
 * fromBinary decodes its records and saves them to the store, leaving both packs as they are.
 */
#include "world/Persistence/MapsPersistenceManager.h"

#include "core/Persistence/SecurePrefs.h"
#include "support/Binary.h"
#include "support/Log.h"
#include "world/Persistence/DataProcess.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapPersistence.h"

namespace {

/// With an empty prefix and an empty record.
constexpr int leastBytesOfEntry = 5;
// A pack may be another player's, and its prefixes are repeated in seven keys for every object.
constexpr int mostEntries = 1000;
// In bytes, not in characters.
constexpr std::size_t longestPrefix = 200;

}  // namespace

bool MapPack::contains(std::string_view prefix) const {
    return std::ranges::find(entries_, prefix, &Entry::prefix) != entries_.end();
}

// Keeps each prefix unique. Storing A again in a pack of A and B replaces A's record where it
// stands, so the order stays A, B.
void MapPack::store(std::string prefix, std::string record) {
    if (const auto known = std::ranges::find(entries_, prefix, &Entry::prefix); known != entries_.end())
        known->record = std::move(record);
    else
        entries_.push_back({std::move(prefix), std::move(record)});
}

MapPack MapPack::read(BinaryReader& reader) {
    const int count = reader.readCount(leastBytesOfEntry);
    // Tested before any entry is read, so an oversized count costs no memory for entries.
    if (count > mostEntries)
        throw BinaryError("a map pack has too many layers");
    MapPack pack;
    for (int index = 0; index < count; ++index) {
        std::string prefix = reader.readString();
        if (prefix.size() > longestPrefix)
            throw BinaryError("a layer's prefix is too long");
        // Going through store means that a repeated prefix keeps its last record, so the pack may
        // end up with fewer entries than the count said.
        pack.store(std::move(prefix), std::string(reader.readBlock()));
    }
    return pack;
}

void MapPack::write(BinaryWriter& writer) const {
    writer.writeCount(entries_.size());
    for (const auto& [prefix, record] : entries_) {
        writer.writeString(prefix);
        writer.writeBlock(record);
    }
}

// Works from the store alone, so layers that have not been shown yet are in the pack too.
void MapsPersistenceManager::onStart() {
    for (const std::string& preName : DataProcess::instance->getPreNames())
        toBinary(preName);
}

void MapsPersistenceManager::toBinary(const std::string& preName) {
    BinaryWriter record;
    MapPersistence::toBinary(record, preName);
    current().store(preName, record.bytes());
}

std::string MapsPersistenceManager::saveMapsData() const {
    BinaryWriter pack;
    saveMapsData(pack);
    return pack.bytes();
}

void MapsPersistenceManager::fromBinary(const MapPack& pack) {
    // All records are decoded before the first is saved. If the third of five is faulty, the
    // exception leaves here while the store is still untouched.
    std::vector<LayerRecord> records;
    for (const MapPack::Entry& entry : pack.entries()) {
        BinaryReader reader(entry.record);
        records.push_back(LayerRecord::read(reader));
    }
    // Records were added in the order of the entries, so the same index gives the prefix that
    // belongs to each.
    for (std::size_t index = 0; index < records.size(); ++index)
        records[index].save(*SecurePrefs::instance, pack.entries()[index].prefix);
}

// What is already there wins: if the current pack has A and the other has A and B, only B is
// added.
void MapsPersistenceManager::concatData(const MapPack& pack) {
    for (const auto& [prefix, record] : pack.entries())
        if (!current().contains(prefix))
            current().store(prefix, record);
}

void MapsPersistenceManager::editAuxData() {
    // A second call during a visit returns here, which keeps what the visit has stored so far.
    if (!std::exchange(normalMode, false))
        return;
    Log::info("Maps: Enter aux mode");
    auxData = {};
}

// Leaves auxData filled; it is emptied when the next visit begins.
void MapsPersistenceManager::editNormalData() {
    if (!std::exchange(normalMode, true))
        Log::info("Maps: Enter normal mode");
}
