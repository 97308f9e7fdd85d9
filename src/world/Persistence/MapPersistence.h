#pragma once

#include "core/Persistence/SaveLoad.h"

class BinaryReader;
class BinaryWriter;
class TileMapLayer;
struct SavedObject;

/// Saves those objects of a layer that have `canSave`, and places them again from the catalogue of items. One that is
/// unknown, or can no longer stand where it stood, is dropped. Whatever they stand on is loaded first.
class MapPersistence : public SaveLoad {
public:
    Ref<TileMapLayer> map;  ///< The one on its own node unless given.
    std::string preName;    ///< Begins its keys. DataProcess must list it.

    // These work on the store, not on a live layer.
    static void toBinary(BinaryWriter& f, std::string_view preName);
    /// Throws BinaryError, with nothing stored.
    static void fromBinary(BinaryReader& f, std::string_view preName);
    static void copy(std::string_view from, std::string_view to);
    static void erase(std::string_view preName);

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void loadGround();
    void clearSavedObjects();
    void place(const SavedObject& saved);

    std::optional<bool> showsOwnStore;  ///< None before the first load.
};
BOOST_DESCRIBE_STRUCT(MapPersistence, (SaveLoad), (map, preName))
