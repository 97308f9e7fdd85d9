// The cloud map file "map.dat" of a castle that the player visits, and the layer records inside it.

#include "support/Binary.h"
#include "tests/fuzz/Fuzz.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapsPersistenceManager.h"

namespace {

std::string written(const MapPack& pack) {
    BinaryWriter writer;
    pack.write(writer);
    return writer.bytes();
}

std::string written(const LayerRecord& record) {
    BinaryWriter writer;
    record.write(writer);
    return writer.bytes();
}

}  // namespace

// Two refusals end an input quietly: a malformed pack, and a malformed record within a sound pack,
// since both are read in the one try.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MapPack pack;
    std::vector<LayerRecord> records;
    try {
        BinaryReader reader(Fuzz::bytes(data, size));
        pack = MapsPersistenceManager::loadMapsData(reader);
        for (const MapPack::Entry& entry : pack.entries()) {
            BinaryReader record(entry.record);
            records.push_back(LayerRecord::read(record));
        }
    } catch (const BinaryError&) {
        return 0;
    }
    // Re-reading happens outside the try, so a BinaryError thrown over bytes the program wrote
    // itself escapes and counts as a fault. The comparison is with this first writing and not with
    // the input, which need not be in the form that write produces.
    const std::string saved = written(pack);
    BinaryReader reader(saved);
    FUZZ_REQUIRE(written(MapPack::read(reader)) == saved);
    for (const LayerRecord& record : records) {
        FUZZ_REQUIRE(record.objects.size() <= LayerRecord::mostObjects);
        const std::string bytes = written(record);
        BinaryReader again(bytes);
        const LayerRecord reread = LayerRecord::read(again);
        FUZZ_REQUIRE(written(reread) == bytes);
        // Equal bytes alone would not show a field that writing changes the same way twice, so
        // names, anchors and rotations are also compared with the values first read.
        for (std::size_t index = 0; index < record.objects.size(); ++index) {
            FUZZ_REQUIRE(reread.objects[index].name == record.objects[index].name);
            FUZZ_REQUIRE(reread.objects[index].anchor.i == record.objects[index].anchor.i);
            FUZZ_REQUIRE(reread.objects[index].anchor.j == record.objects[index].anchor.j);
            FUZZ_REQUIRE(reread.objects[index].rotation == record.objects[index].rotation);
        }
    }
    return 0;
}
