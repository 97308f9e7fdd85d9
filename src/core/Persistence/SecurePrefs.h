#pragma once

#include "core/Persistence/DataHash.h"
#include "engine/scene/Component.h"
#include "support/DateTime.h"

#include <climits>
#include <optional>

/// The one path from the game's persistent values to the Preferences, where their names and texts lie scrambled.
/// Whatever is read or written is also mirrored into the cloud profile. In overlay mode, as during a visit, all of it
/// goes to a dictionary in memory instead, and the player's own save is out of reach.
///
/// Stored values may come from another player's file. One of the wrong type, or outside the range that the getter was
/// given, is logged and reads as the fallback.
class SecurePrefs : public Component {
public:
    static inline Ref<SecurePrefs> instance;

    void set(std::string_view name, int value) { write(name, value); }
    void set(std::string_view name, float value) { write(name, value); }
    void set(std::string_view name, std::string value) { write(name, std::move(value)); }
    void set(std::string_view name, DateTime value) { write(name, std::to_string(value.toBinary())); }

    /// `min` and `max` are both allowed.
    int getInt(std::string_view name, int fallback = 0, int min = INT_MIN, int max = INT_MAX);
    float getFloat(std::string_view name, float fallback = 0);
    float getFloat(std::string_view name, float fallback, float min, float max);
    std::string getString(std::string_view name, std::string fallback = "");
    /// Never negative.
    int getCount(std::string_view name) { return getInt(name, 0, 0); }
    /// A place in a list of `count` items.
    int getIndex(std::string_view name, std::size_t count, int fallback = 0) {
        return getInt(name, fallback, 0, static_cast<int>(count) - 1);
    }
    /// A flag is an int, and true only when exactly 1.
    bool getFlag(std::string_view name, bool fallback = false) { return getInt(name, fallback) == 1; }
    DateTime getDate(std::string_view name, DateTime fallback = {});

    bool hasKey(std::string_view name) const;
    /// The cloud profile keeps its copy. Does nothing in overlay mode.
    void deleteKey(std::string_view name);

    /// Enters overlay mode with these entries, unless it is already in it.
    void editAuxData(DataHash::Entries data = {});
    void editNormalData() { normalMode = true; }
    /// Adds to the overlay the entries that it lacks.
    void concatAuxData(const DataHash::Entries& data) { auxData.concat(data); }
    bool isNormalMode() const { return normalMode; }
    void printAuxData() const { DataHash::print(auxData.data, "Aux Data: "); }

    /// Saves everything, and gives the whole of the Preferences as one blob.
    std::string serialize();
    /// Replaces the whole of the Preferences and loads the scene "Game" again. False, with nothing changed, when the
    /// blob is empty or not whole.
    [[nodiscard]] bool deserialize(std::string_view blob);
    /// From a restore to the end of the scene, whose state is then out of date: nothing more is written.
    bool isRestored() const { return restored; }

    /// Seconds of play, over all runs.
    static float totalTime();

    // A protected value as text, for tools that have Preferences but no scene.
    static std::optional<std::string> readStored(std::string_view name);
    static void writeStored(std::string_view name, std::string_view text);

private:
    int runOrder() const override { return -1000; }
    void onCreate() override { instance = this; }
    void onFrame() override;

    void write(std::string_view name, DataHash::Value value);
    template <class T, class IsValid>
    T read(std::string_view name, T fallback, IsValid isValid);

    DataHash auxData;
    bool normalMode = true;
    bool restored = false;
};
BOOST_DESCRIBE_STRUCT(SecurePrefs, (Component), (printAuxData))
