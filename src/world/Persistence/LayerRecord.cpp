/*
 * Converts a layer's objects to and from two forms. load, save and erase work on store keys, one
 * for the count and seven for each object. read and write use a compact byte stream without field
 * names, so both must keep the same order. The byte form is the narrower one: it has 16 bits for a
 * coordinate and 8 for the rotation and each colour.
 */
#include "world/Persistence/LayerRecord.h"

#include "core/Persistence/SecurePrefs.h"
#include "support/Binary.h"

#include <fmt/core.h>

namespace {

/// With an empty name.
constexpr int leastBytesOfObject = 9;

std::string countKey(std::string_view prefix) {
    return fmt::format("{}.n=", prefix);
}

int savedCount(SecurePrefs& prefs, std::string_view prefix) {
    // A missing count reads as 0, and the upper bound keeps a damaged one from sending load or
    // erase through a huge run of keys.
    return prefs.getInt(countKey(prefix), 0, 0, LayerRecord::mostObjects);
}

/// The keys of one object's fields.
struct ObjectKeys {
    // Only a view: the prefix must outlive this object.
    std::string_view prefix;
    int index;

    // Prefix "a", index 2 and field "name" give "a,2.name=". Another pattern would no longer find
    // what is already saved.
    std::string operator()(std::string_view field) const { return fmt::format("{},{}.{}=", prefix, index, field); }
};

}  // namespace

LayerRecord LayerRecord::load(SecurePrefs& prefs, std::string_view prefix) {
    LayerRecord record;
    for (int index = 0, count = savedCount(prefs, prefix); index < count; ++index) {
        const ObjectKeys key{prefix, index};
        const auto channel = [&](std::string_view field) { return clamp01(prefs.getFloat(key(field))); };
        // Cell takes the line before the column, so y comes first.
        record.objects.push_back({prefs.getString(key("name")),
                                  {prefs.getInt(key("y")), prefs.getInt(key("x"))},
                                  prefs.getInt(key("rotation")),
                                  {channel("r"), channel("g"), channel("b")}});
    }
    return record;
}

void LayerRecord::save(SecurePrefs& prefs, std::string_view prefix) const {
    prefs.set(countKey(prefix), static_cast<int>(objects.size()));
    for (int index = 0; const SavedObject& object : objects) {
        // The old index goes into the key before it is raised, so the keys start at 0, as load
        // expects.
        const ObjectKeys key{prefix, index++};
        prefs.set(key("name"), object.name);
        prefs.set(key("y"), object.anchor.i);
        prefs.set(key("x"), object.anchor.j);
        prefs.set(key("rotation"), object.rotation);
        prefs.set(key("r"), object.tint.r);
        prefs.set(key("g"), object.tint.g);
        prefs.set(key("b"), object.tint.b);
    }
}

void LayerRecord::erase(SecurePrefs& prefs, std::string_view prefix) {
    for (int index = 0, count = savedCount(prefs, prefix); index < count; ++index)
        for (const char* field : {"name", "y", "x", "rotation", "r", "g", "b"})
            prefs.deleteKey(ObjectKeys{prefix, index}(field));
    // The count goes last, since it tells how many objects have keys to delete.
    prefs.deleteKey(countKey(prefix));
}

LayerRecord LayerRecord::read(BinaryReader& reader) {
    // The least size is one byte for an empty name, two each for column and line, one for the
    // rotation and three for the colour.
    const int count = reader.readCount(leastBytesOfObject);
    // Tested before the list is allocated, so a damaged count cannot claim the memory.
    if (count > mostObjects)
        throw BinaryError("a layer has too many objects");
    LayerRecord record{std::vector<SavedObject>(count)};
    for (SavedObject& object : record.objects) {
        object.name = reader.readString();
        // The column comes first in the stream, unlike in Cell.
        object.anchor.j = reader.readShort();
        object.anchor.i = reader.readShort();
        object.rotation = reader.readByte();
        for (float* channel : {&object.tint.r, &object.tint.g, &object.tint.b})
            *channel = reader.readByte() / 255.f;
    }
    return record;
}

void LayerRecord::write(BinaryWriter& writer) const {
    writer.writeCount(objects.size());
    for (const SavedObject& object : objects) {
        writer.writeString(object.name);
        // Coordinates must fit into 16 signed bits, -32768 to 32767, to be read back unchanged.
        writer.writeShort(static_cast<std::int16_t>(object.anchor.j));
        writer.writeShort(static_cast<std::int16_t>(object.anchor.i));
        writer.writeByte(static_cast<std::uint8_t>(object.rotation));
        // Clamping keeps the product within a byte. A channel of 0.5 gives 127.5, is stored as 128
        // and reads back as about 0.502.
        for (const float channel : {object.tint.r, object.tint.g, object.tint.b})
            writer.writeByte(static_cast<std::uint8_t>(roundHalfEven(clamp01(channel) * 255)));
    }
}
