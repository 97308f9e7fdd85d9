/*
 * Checks how placed objects become bytes and stored keys, and come back as objects. A record lists
 * one layer's objects, and a pack pairs records with their prefixes. The helpers build both, so
 * the tests can compare them byte for byte or feed them to the one shared persistence manager. The
 * tests run from a single record, through a restart and a visit, to malformed packs.
 */
#include "world/Persistence/MapPersistence.h"

#include "support/Binary.h"
#include "tests/world/TileTest.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapsPersistenceManager.h"

using namespace std::string_literals;

namespace {

struct MapPersistenceTest : TileTest {
    static MapsPersistenceManager& maps() { return *MapsPersistenceManager::instance; }

    static void unpack(const std::string& bytes) {
        BinaryReader reader(bytes);
        maps().fromBinary(maps().loadMapsData(reader));
    }

    // Takes record bytes as they are, so a pack can repeat a prefix or carry a broken record.
    // `writeBlock` adds the four-byte length that the record itself lacks.
    static std::string packOf(const std::vector<MapPack::Entry>& entries) {
        BinaryWriter writer;
        writer.writeCount(entries.size());
        for (const auto& [prefix, record] : entries) {
            writer.writeString(prefix);
            writer.writeBlock(record);
        }
        return writer.bytes();
    }

    static std::string recordOf(std::vector<SavedObject> objects) {
        BinaryWriter writer;
        LayerRecord{std::move(objects)}.write(writer);
        return writer.bytes();
    }
};

TEST_F(MapPersistenceTest, ARecordHasEightBytesAfterEachName) {
    // Little-endian, column first: j = 0x1234 gives 34 12, i = -2 gives fe ff, then come one byte
    // of rotation and three of colour. 0.5 is rounded to 128, while 7 and -1 are clamped to 255
    // and 0.
    const std::string bytes = "\1\0\0\0\3Bed\x34\x12\xfe\xff\3\x80\xff\0"s;
    EXPECT_EQ(recordOf({{"Bed", {-2, 0x1234}, 3, {0.5f, 7, -1}}}), bytes);
    BinaryReader reader(bytes);
    const SavedObject read = LayerRecord::read(reader).objects.at(0);
    EXPECT_EQ(read.anchor, (Cell{-2, 0x1234}));
    EXPECT_EQ(read.tint, (Color{128 / 255.f, 1, 0}));
}

TEST_F(MapPersistenceTest, KeepsWhatIsPlacedOverARestartAndPacksEveryPrefix) {
    loadFloor("../..");
    TileObject* stool = layer().placeNew(item("StumpStool"), 0, 0);
    layer().placeNew(item("PineChair"), 1, 0, 3)->setBaseColor({1, 0, 0.2f});
    layer().placeNew(item("StumpStool"), 0, 1)->disableEdit();
    SaveLoad::saveAll();
    // Comes after `saveAll`, yet the stool must not return, so a removal has to reach storage
    // without a second call here.
    layer().removeObject(stool);
    restart();
    SaveLoad::reloadAll();

    EXPECT_EQ(contents(), "PineChair 1,0 r3; ");
    EXPECT_EQ(at("Floor/Objects/PineChair/BackTurned/Tint").require<SpriteRenderer>().color, (Color{1, 0, 0.2f}));
    EXPECT_EQ(stored("floor.n=") + stored("floor,0.name=") + stored("floor,0.y=") + stored("floor,0.x="),
              "1PineChair10");
    // The first block has 0x16 = 22 bytes: 4 of count, 1 + 9 of name and 8 for the rest. A prefix
    // with nothing placed still gets an entry, its record being a zero count.
    EXPECT_EQ(maps().saveMapsData(), "\2\0\0\0"
                                     "\5floor\x16\0\0\0\1\0\0\0\x09PineChair\0\0\1\0\3\xff\0\x33"
                                     "\3map\4\0\0\0\0\0\0\0"s);
}

TEST_F(MapPersistenceTest, AVisitShowsOnlyWhatCanStandAndLeavesOnesOwnFloorAlone) {
    loadFloor("../..");
    layer().placeNew(item("PineChair"), 0, 0);
    SaveLoad::saveAll();
    const std::string own = maps().saveMapsData();

    SecurePrefs::instance->editAuxData();
    maps().editAuxData();
    // The later "floor" entry replaces the earlier one, whose cot would otherwise show up. Pouffe
    // loses cell 1,1 to the stool listed before it.
    unpack(packOf({{"floor", recordOf({{"PineCot", {0, 0}, 0, {}}})},
                   {"floor", recordOf({{"FromTheFuture", {0, 0}, 0, {}},
                                       {"../../scenes/Game", {0, 0}, 0, {}},
                                       {"EmptyTile", {0, 0}, 0, {}},
                                       {"PineCot", {0, 0}, 255, {}},
                                       {"PineCot", {32767, -32768}, 0, {}},
                                       {"StumpStool", {1, 1}, 1, {}},
                                       {"Pouffe", {1, 1}, 0, {}}})}}));
    SaveLoad::reloadAll();
    // Saving during the visit must not touch the player's own data, which is compared at the end.
    SaveLoad::saveAll();
    EXPECT_EQ(contents(), "StumpStool 1,1 r1; ");

    SecurePrefs::instance->editNormalData();
    maps().editNormalData();
    SaveLoad::reloadAll();
    EXPECT_EQ(contents(), "PineChair 0,0 r0; ");
    EXPECT_EQ(maps().saveMapsData(), own);
}

TEST_F(MapPersistenceTest, AHostilePackIsRefusedWithNothingStored) {
    loadFloor(".");
    const std::string record = recordOf({{"Pouffe", {}, 0, {}}}), whole = packOf({{"floor", record}});
    // In several packs a good entry precedes the bad one, which would expose a reader that stores
    // entries as it goes.
    std::vector<std::string> packs = {
        "\xff\xff\xff\xff"s,
        "\xff\xff\xff\x7f\0\0\0\0\0"s,
        "\1\0\0\0\1a\xff\xff\xff\xff"s,
        packOf({{"floor", record}, {"map", "\xff\xff\xff\x7f"}}),
        packOf({{"floor", record}, {"map", record.substr(0, record.size() - 1)}}),
        packOf({{"floor", record}, {std::string(100'000, 'p'), record}}),
        packOf({{"floor", recordOf(std::vector<SavedObject>(LayerRecord::mostObjects + 1))}}),
    };
    for (std::size_t length = 0; length < whole.size(); ++length)
        packs.push_back(whole.substr(0, length));
    for (const std::string& pack : packs)
        EXPECT_THROW(unpack(pack), BinaryError);
    EXPECT_EQ(stored("floor.n="), "none");
}

}  // namespace
