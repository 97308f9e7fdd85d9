/*
 * Checks how values travel between live components, the stored preferences, the mirrored profile
 * and the overlay used during a visit. A small component, Purse, loads and saves one number under
 * its node's name, so a test can see who wrote what and when. Exact byte strings pin the saved
 * forms, because a change there would make existing saves unreadable. Other tests cover the order
 * of saving, disabling, restoring and reloading.
 */
#include "core/Persistence/SaveLoad.h"
#include "engine/content/Fields.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"
#include "support/Binary.h"
#include "support/Calendar.h"
#include "tests/engine/StageTest.h"

using namespace std::string_literals;

namespace {

struct Purse : SaveLoad {
    // Loading gives at least the fallback 10, so a stored -1 would reveal a save made before the
    // load.
    int coins = -1;
    bool periodic = true;

    void onSave(SecurePrefs& prefs) override { prefs.set(node().name, coins); }
    void onLoad(SecurePrefs& prefs) override { coins = prefs.getInt(node().name, 10); }
    bool savesPeriodically() const override { return periodic; }
};
// Lists periodic so that the scene text can set it; coins is left out and comes from the save.
BOOST_DESCRIBE_STRUCT(Purse, (SaveLoad), (periodic))

/// A base of its own, so that it outlives the stage, whose end still saves.
struct Device {
    Preferences preferences;
    Calendar calendar{std::chrono::sys_days(std::chrono::year(2030) / 1 / 1)};
};

// Device must stay the first base: C++ builds bases in the order listed and destroys them in
// reverse.
struct PersistenceTest : Device, StageTest {
    PersistenceTest() {
        addTypes<Purse, SecurePrefs, MultiplayerSocial>(content.types);
        content.addDocument("scenes/Game", R"(
            children:
              - {name: Gold, Purse: {}}
              - {name: Rare, Purse: {periodic: false}}
              - {name: Store, SecurePrefs: {}, MultiplayerSocial: {}})");
        stage.loadScene("Game");
        stage.frame(1);
    }

    static SecurePrefs& prefs() { return *SecurePrefs::instance; }
    static DataHash::Entries& profile() { return MultiplayerSocial::instance->userData.data; }
    static std::string stored(std::string_view name) { return SecurePrefs::readStored(name).value_or("none"); }
    int& coins(std::string_view name) { return at(name).require<Purse>().coins; }
};

DataHash::Entries loadHash(const std::string& bytes) {
    BinaryReader reader(bytes);
    return DataHash::load(reader);
}

}  // namespace

TEST(DataHash, HasAFixedFormAndReadsWhatIsWholeOfIt) {
    // A four-byte count, lowest byte first, then for each entry a length-prefixed name, a type
    // byte and the value. 258 is 0x0102 and so appears as 2, 1, 0, 0. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    const std::string bytes = "\3\0\0\0"
                              "\1a\0\2\1\0\0"
                              "\1b\1\0\0\0\x3F"
                              "\1c\2\2hi"s;
    DataHash hash;
    hash.set("a", 258);
    // Entries already present win: "a" stays 258 and is not replaced by 0.
    hash.concat({{"a", 0}, {"b", 0.5f}, {"c", "hi"}});
    EXPECT_EQ(hash.save(), bytes);
    EXPECT_EQ(loadHash(bytes), hash.data);

    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(loadHash(bytes.substr(0, length)).size(), length < 11 ? 0 : length < 18 ? 1 : 2) << length;
    // The count claims far more entries than follow, and type 7 is unknown. Reading stops at the
    // end of the data, and the unknown type is taken as text.
    EXPECT_EQ(loadHash("\xFF\xFF\xFF\x7F\1k\7\1v"), (DataHash::Entries{{"k", "v"}}));
    // A length whose five bytes all have the top bit set is malformed, not merely cut short, and
    // therefore throws.
    EXPECT_THROW(loadHash("\1\0\0\0\xFF\xFF\xFF\xFF\xFF"s), BinaryError);
}

TEST_F(PersistenceTest, TheScramblingNeverChanges) {
    // Clears what the setup stored, so that the one entry below is the whole content.
    preferences.deleteAll();
    prefs().set("Money", "12 ~é");
    EXPECT_EQ(preferences.entries(), (Preferences::Entries{{"+$u\"I(", ":wO~é"}}));
}

TEST_F(PersistenceTest, ValuesReadBackExactlyAndAreMirrored) {
    prefs().set("float", 1.f / 3);
    prefs().set("date", DateTime::now());
    SecurePrefs::writeStored("comma", "1,5");
    EXPECT_EQ(prefs().getFloat("float"), 1.f / 3);
    EXPECT_EQ(prefs().getDate("date"), DateTime::now());
    EXPECT_EQ(prefs().getFloat("comma"), 1.5f);

    EXPECT_EQ(prefs().getInt("absent", 4), 4);
    // Asking for an absent key writes the fallback into the profile but not into the save.
    // Deleting works the same way round: the profile keeps its value.
    EXPECT_EQ(profile()["absent"], DataHash::Value(4));
    EXPECT_FALSE(prefs().hasKey("absent"));
    prefs().deleteKey("float");
    EXPECT_FALSE(prefs().hasKey("float"));
    EXPECT_EQ(profile()["float"], DataHash::Value(1.f / 3));
}

TEST_F(PersistenceTest, BadValuesGiveTheFallback) {
    const DataHash::Entries values{{"word", "x"}, {"three", 3}, {"minus", -1}, {"nan", NAN}};
    // Written as text for the first pass; the second pass reads the same values from the overlay,
    // and both sources must give the same fallbacks.
    for (const auto& [name, value] : values)
        SecurePrefs::writeStored(name, DataHash::textOf(value));
    for (const bool overlay : {false, true}) {
        if (overlay)
            prefs().editAuxData(values);
        EXPECT_EQ(prefs().getInt("word", 7), 7);
        EXPECT_EQ(prefs().getDate("word"), DateTime());
        EXPECT_EQ(prefs().getFloat("nan", 7), 7);
        EXPECT_EQ(prefs().getIndex("three", 4), 3);
        // The second argument is the number of choices, so 3 is valid among 4 but not among 3,
        // where the index falls back to 0.
        EXPECT_EQ(prefs().getIndex("three", 3), 0);
        EXPECT_EQ(prefs().getIndex("minus", 3, 2), 2);
        EXPECT_FALSE(prefs().getFlag("three"));
    }
}

TEST_F(PersistenceTest, SavesEveryMinuteAndWhenDisabledButNeverBeforeLoading) {
    stage.root().addChild("Brief").add<Purse>().node().destroyNow();
    EXPECT_EQ(stored("Brief"), "none");

    // The clock for saving must ignore the time scale, or a paused game would not be saved.
    stage.time.scale = 0;
    stage.frame(59);
    EXPECT_EQ(stored("Gold"), "none");
    // The setup already ran one second, so 59 more reach 60 and this hundredth passes the minute.
    stage.frame(0.01f);
    EXPECT_EQ(stored("Gold"), "10");
    EXPECT_EQ(stored("Rare"), "none");

    // Hiding saves Rare's 10 at once. The 11 given afterwards is not written, because saveAll()
    // passes over a disabled component.
    at("Rare").hide();
    coins("Gold") = coins("Rare") = 11;
    SaveLoad::saveAll();
    EXPECT_EQ(stored("Gold"), "11");
    EXPECT_EQ(stored("Rare"), "10");
}

TEST_F(PersistenceTest, AVisitNeverTouchesThePlayersOwnSave) {
    SaveLoad::saveAll();
    const auto before = std::pair(preferences.entries(), profile());
    prefs().editAuxData({{"Gold", 500}, {"Rare", 600}});
    // A second overlay does not replace the first: Gold is still 500 after the reload.
    prefs().editAuxData({{"Gold", 1}});
    SaveLoad::reloadAll();
    EXPECT_EQ(coins("Gold")++, 500);
    // Saves now go into the overlay, which is why 501 is read back, even after the key is deleted.
    SaveLoad::saveAll();
    prefs().deleteKey("Gold");
    EXPECT_EQ(prefs().getInt("Gold"), 501);

    // While hidden, Rare misses the reload and still holds the visit's 600. Its save() must
    // therefore write nothing until it has loaded again, which happens when it is shown.
    at("Rare").hide();
    prefs().editNormalData();
    SaveLoad::reloadAll();
    at("Rare").require<Purse>().save();
    EXPECT_EQ(std::pair(preferences.entries(), profile()), before);
    at("Rare").show();
    frames(1);
    EXPECT_EQ(coins("Rare"), 10);
}

TEST_F(PersistenceTest, ARestoreOutlastsTheSavesOfTheOutgoingScene) {
    coins("Gold") = 77;
    preferences.setInt("no-ads", 1);
    const std::string blob = prefs().serialize();
    coins("Gold") = 5;
    prefs().set("later", 1);

    ASSERT_TRUE(prefs().deserialize(blob));
    // The old scene is still alive until the next frames and may save on its way out. Such writes
    // have to be ignored, or Gold's 5 would replace the restored 77.
    prefs().set("later", 2);
    frames(2);
    EXPECT_EQ(coins("Gold"), 77);
    EXPECT_FALSE(prefs().hasKey("later"));
    EXPECT_EQ(preferences.getInt("no-ads"), 1);
    EXPECT_EQ(preferences.getInt("game_overhaul"), 1);
}

TEST_F(PersistenceTest, TheBlobHasAFixedFormAndOnlyAWholeOneIsRestored) {
    // Hiding makes the purses save now, so that after deleteAll() they add nothing to the two
    // entries expected.
    at("Gold").hide();
    at("Rare").hide();
    preferences.deleteAll();
    preferences.setInt("a", 12);
    preferences.setString("b", "");
    const std::string blob = "\2\0\0\0"
                             "\1a\3\0\0\0\2"
                             "12"
                             "\1b\3\0\0\0\0"s;
    EXPECT_EQ(prefs().serialize(), blob);

    // Every shortened blob is refused as a whole, and so are trailing bytes after a count of 0 and
    // an impossible count. The last check shows that no failed attempt changed the save.
    for (std::size_t length = 0; length < blob.size(); ++length)
        EXPECT_FALSE(prefs().deserialize(blob.substr(0, length))) << length;
    EXPECT_FALSE(prefs().deserialize(std::string(20, '\0')));
    EXPECT_FALSE(prefs().deserialize("\xFF\xFF\xFF\xFF"));
    EXPECT_EQ(prefs().serialize(), blob);
}

TEST_F(PersistenceTest, PlayTimeStillGrowsAfterWeeks) {
    // About 23 days in seconds. A float this large moves in steps of 0.125, so frame times of a
    // sixtieth of a second added to it would be lost.
    preferences.setInt("TotalTime", 2'000'000);
    frames(60);
    EXPECT_EQ(SecurePrefs::totalTime(), 2'000'001);
}
