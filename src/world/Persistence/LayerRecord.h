#pragma once

#include "support/Color.h"
#include "world/TileSystem/TileSize.h"

#include <vector>

class BinaryReader;
class BinaryWriter;
class SecurePrefs;

/// One object of a saved layer.
struct SavedObject {
    std::string name;
    Cell anchor;
    int rotation = 0;
    Color tint;
};

/// A layer's saved objects, in its two forms: keys of the store under a prefix, and the bytes in a map pack.
struct LayerRecord {
    /// Far more than a layer has cells; a longer list is damage.
    static constexpr int mostObjects = 10'000;

    std::vector<SavedObject> objects;

    static LayerRecord load(SecurePrefs& prefs, std::string_view prefix);
    /// The keys of a longer list stay behind, and are never read.
    void save(SecurePrefs& prefs, std::string_view prefix) const;
    static void erase(SecurePrefs& prefs, std::string_view prefix);

    /// Throws BinaryError.
    static LayerRecord read(BinaryReader& reader);
    /// The count, and for each object its name, column and line (16 bits each), rotation, red, green and blue (a byte
    /// each).
    void write(BinaryWriter& writer) const;
};
