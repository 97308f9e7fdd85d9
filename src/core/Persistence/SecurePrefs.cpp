/*
 * Carries the game's values between its components and the Preferences. The getters end in `read`
 * and the setters in `write`, and `normalMode` decides whether these use the scrambled Preferences
 * or the dictionary in memory. `serialize` and `deserialize` move the stored entries as they lie,
 * still scrambled, so no translation happens there. A restore sets `restored`, which stops further
 * writes through `write` to the Preferences until the scene has been replaced.
 */
#include "core/Persistence/SecurePrefs.h"

#include "core/Persistence/SaveLoad.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/preferences/Preferences.h"
#include "support/Binary.h"
#include "support/Log.h"
#include "support/Strings.h"

#include <array>
#include <cfloat>
#include <numeric>

namespace {

constexpr std::string_view totalTimeKey = "TotalTime";
constexpr int blobTextTag = 3;

/// A substitution of the characters from the blank to the closing brace. It is part of the stored form, so neither the
/// seed nor the draws may ever change.
struct Scrambler {
    static constexpr int firstChar = 32;
    static constexpr int chars = 94;
    static constexpr std::uint64_t seed = 0xB4A66E;

    using Table = std::array<std::uint8_t, chars>;

    Scrambler() {
        Random random(seed);
        std::iota(pack.begin(), pack.end(), 0);
        // Swaps keep `pack` a permutation of 0 to 93, which is what lets `unpack` be its exact
        // inverse: if pack[0] is 5, unpack[5] is 0.
        for (auto& entry : pack)
            std::swap(entry, pack[random.below(chars)]);
        for (std::uint8_t i = 0; i < chars; ++i)
            unpack[pack[i]] = i;
    }

    static std::string translate(std::string text, const Table& table) {
        // Bytes outside the range, such as '~' or those of accented letters in UTF-8, stay as they
        // are in both directions.
        for (char& letter : text)
            if (letter >= firstChar && letter < firstChar + chars)
                letter = static_cast<char>(firstChar + table[letter - firstChar]);
        return text;
    }

    Table pack, unpack;
};

const Scrambler scrambler;

std::string storedKey(std::string_view name) {
    // The added letter is part of each stored name; without it, existing saves would not be found.
    return Scrambler::translate(std::string(name) + 'C', scrambler.pack);
}

void mirror(std::string_view name, DataHash::Value value) {
    if (MultiplayerSocial::instance)
        MultiplayerSocial::instance->uploadData(name, std::move(value));
}

template <class T>
std::optional<T> fromText(std::string text) {
    if constexpr (std::is_arithmetic_v<T>)
        return parseStoredNumber<T>(std::move(text));
    else
        return text;
}

std::optional<DateTime> parseDate(std::string_view text) {
    const auto binary = parseNumber<std::int64_t>(text);
    return binary ? DateTime::fromBinary(*binary) : std::nullopt;
}

Preferences::Entries readBlob(std::string_view blob) {
    BinaryReader reader(blob);
    Preferences::Entries entries;
    for (int left = reader.readCount(); left > 0; --left) {
        std::string key = reader.readString();
        // The tag is not used, but must be consumed to reach the value behind it.
        reader.readInt();
        entries.insert_or_assign(std::move(key), reader.readString());
    }
    if (reader.remaining() > 0)
        throw BinaryError("there is more data than its count says");
    // Refused, because restoring it would only wipe the Preferences.
    if (entries.empty())
        throw BinaryError("it is empty");
    return entries;
}

}  // namespace

std::optional<std::string> SecurePrefs::readStored(std::string_view name) {
    const std::string* text = Preferences::current().find(storedKey(name));
    return text ? std::optional(Scrambler::translate(*text, scrambler.unpack)) : std::nullopt;
}

void SecurePrefs::writeStored(std::string_view name, std::string_view text) {
    Preferences::current().setString(storedKey(name), Scrambler::translate(std::string(text), scrambler.pack));
}

void SecurePrefs::write(std::string_view name, DataHash::Value value) {
    if (!normalMode) {
        auxData.set(name, std::move(value));
    } else if (!restored) {
        writeStored(name, DataHash::textOf(value));
        mirror(name, std::move(value));
    }
}

template <class T, class IsValid>
T SecurePrefs::read(std::string_view name, T fallback, IsValid isValid) {
    std::optional<T> value;
    if (normalMode) {
        if (auto text = readStored(name))
            value = fromText<T>(std::move(*text));
    } else if (const auto entry = auxData.data.find(name); entry != auxData.data.end()) {
        // The type must match exactly: an int in the overlay that is read as a float gives the
        // fallback, with no conversion.
        if (const T* held = std::get_if<T>(&entry->second))
            value = *held;
    }
    if (!value || !isValid(*value)) {
        // A missing key falls back silently. So does a bad value that equals the fallback:
        // `getIndex` with a count of 0 allows 0 to -1, so a stored 0 is invalid, yet 0 is returned
        // without a warning.
        if (hasKey(name) && value != fallback)
            Log::warning("The saved value \"{}\" is not valid, so its default is used", name);
        value = std::move(fallback);
    }
    // The fallback is mirrored too, so reading a missing value also sends its default to the cloud
    // profile.
    if (normalMode)
        mirror(name, *value);
    return *value;
}

int SecurePrefs::getInt(std::string_view name, int fallback, int min, int max) {
    return read(name, fallback, [=](int value) { return value >= min && value <= max; });
}

float SecurePrefs::getFloat(std::string_view name, float fallback) {
    // Even without a given range, infinities and NaN are refused, as no comparison with NaN holds.
    return getFloat(name, fallback, -FLT_MAX, FLT_MAX);
}

float SecurePrefs::getFloat(std::string_view name, float fallback, float min, float max) {
    return read(name, fallback, [=](float value) { return value >= min && value <= max; });
}

std::string SecurePrefs::getString(std::string_view name, std::string fallback) {
    return read(name, std::move(fallback), [](const std::string&) { return true; });
}

DateTime SecurePrefs::getDate(std::string_view name, DateTime fallback) {
    const auto isDate = [](const std::string& text) { return parseDate(text).has_value(); };
    // A date is kept as the text of its binary number. `read` gives either a text that `isDate`
    // accepted or the fallback in that same form, so the result is dereferenced without a test.
    return *parseDate(read(name, std::to_string(fallback.toBinary()), isDate));
}

bool SecurePrefs::hasKey(std::string_view name) const {
    return normalMode ? Preferences::current().hasKey(storedKey(name)) : auxData.data.contains(name);
}

void SecurePrefs::deleteKey(std::string_view name) {
    if (normalMode && !restored)
        Preferences::current().deleteKey(storedKey(name));
}

void SecurePrefs::editAuxData(DataHash::Entries data) {
    if (std::exchange(normalMode, false))
        auxData.data = std::move(data);
}

std::string SecurePrefs::serialize() {
    // Brings the Preferences up to date first, since the blob is copied from them.
    SaveLoad::saveAll();
    const Preferences::Entries& entries = Preferences::current().entries();
    BinaryWriter writer;
    writer.writeCount(entries.size());
    for (const auto& [key, value] : entries) {
        writer.writeString(key);
        writer.writeInt(blobTextTag);
        writer.writeString(value);
    }
    return writer.bytes();
}

bool SecurePrefs::deserialize(std::string_view blob) {
    Preferences::Entries entries;
    try {
        // The blob is decoded in full before anything is deleted, so a bad one cannot leave a
        // half-restored save.
        entries = readBlob(blob);
    } catch (const BinaryError& error) {
        Log::error("Cannot restore the saved game: {}", error.what());
        return false;
    }
    Preferences& preferences = Preferences::current();
    preferences.deleteAll();
    for (auto& [key, value] : entries)
        preferences.setString(key, std::move(value));
    // Whoever restores a save needs no welcome as a returning player.
    preferences.setInt("game_overhaul", 1);
    preferences.flush();
    // Must be set before the scene is loaded: components save when disabled or destroyed, and
    // would otherwise write their old state over the restored one.
    restored = true;
    stage().loadScene("Game");
    return true;
}

float SecurePrefs::totalTime() {
    return Preferences::current().getFloat(totalTimeKey);
}

void SecurePrefs::onFrame() {
    // The restored total must not grow by the play time of the outgoing scene.
    if (restored)
        return;
    // Summed as a double: after six days of play a float would no longer grow by one frame.
    Preferences& preferences = Preferences::current();
    preferences.setDouble(totalTimeKey, preferences.getDouble(totalTimeKey) + stage().time.unscaledDelta);
}
