// The saved game of the game services: the whole of the Preferences in one blob, which may come from another device,
// an older version of the game, or a damaged download.

#include "core/Persistence/SecurePrefs.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/Stage.h"
#include "platform/preferences/Preferences.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// A device with a save of its own, in a scene whose store takes the restores.
struct Device {
    Preferences preferences;
    Content content;
    Stage stage{1};

    Device() {
        addEngineTypes(content.types);
        addTypes<SecurePrefs>(content.types);
        content.addDocument("scenes/Game", "children: [{name: Store, SecurePrefs: {}}]");
        stage.onFault = [](const std::string& report) { Fuzz::fail(report.c_str(), __FILE__, __LINE__); };
        stage.loadScene("Game");
        stage.frame(0);
    }

    void startAfresh() {
        preferences.deleteAll();
        preferences.setInt("no-ads", 1);
        SecurePrefs::writeStored("Gold", "250");
    }

    static bool restore(std::string_view blob) { return SecurePrefs::instance->deserialize(blob); }
    /// The restore's own reload of the scene, after which a new store takes the next restore.
    void reload() { stage.frame(0); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Device device;
    device.startAfresh();
    const Preferences::Entries before = device.preferences.entries();
    if (!device.restore(Fuzz::bytes(data, size))) {
        FUZZ_REQUIRE(device.preferences.entries() == before);
        return 0;
    }
    FUZZ_REQUIRE(device.preferences.getInt("game_overhaul") == 1);
    device.reload();
    // What was restored exports as a blob that restores to the same.
    const Preferences::Entries restored = device.preferences.entries();
    const std::string blob = SecurePrefs::instance->serialize();
    FUZZ_REQUIRE(device.restore(blob));
    FUZZ_REQUIRE(device.preferences.entries() == restored);
    device.reload();
    return 0;
}
