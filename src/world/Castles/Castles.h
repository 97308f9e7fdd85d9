#pragma once

#include "core/Persistence/SaveLoad.h"
#include "world/Castles/BakeCastle.h"

#include <array>

class BinaryReader;
class BinaryWriter;
class Castle;
class CastleValues;
class Dragonport;
class MapLayer;
class TileObject;

/// Knows which castle the player lives in, and holds the one instance of it, built from Objects/Castles/<its name>.
/// Every load builds a fresh one, so call `clearCastle` before the store changes modes.
class Castles : public SaveLoad {
public:
    static constexpr int none = -1;
    static inline Ref<Castles> instance;

    Ref<TileObject> castleObject;  ///< The template of a castle's marker on a map.

    /// Indices in the catalogue: of the current castle, and of a second one that was imported.
    std::array<int, 2> actualCastle{none, none};
    Ref<Castle> castle;  ///< Null until one is owned.
    bool bake = false;   ///< It is built and furnished.

    Castle* get() const { return castle; }
    /// Null without a castle.
    CastleValues* getAttrs() const;
    /// Null without a castle, or if it has none.
    Dragonport* getDragonport() const;
    bool bakeFinished() const { return bake; }

    /// Makes that castle the current one, and builds it afresh.
    void set(int s);
    void toMainMenu();
    void toEditMenu();
    void hideCastle();
    void clearCastle();

    // A castle travels as its number, the map pack of its layers and a DataHash. Export and import do nothing while
    // another player's castle is shown.

    void toBinary(BinaryWriter& f);
    /// Shows that castle in place of the player's. Throws BinaryError, with the player's own still in place.
    void fromBinary(BinaryReader& f);
    /// Imports a castle just long enough to note it in slot `i`. Without a reader it empties the slot.
    void setSecCastle(int i, BinaryReader* f);
    void returnOriginalCastle();
    /// Puts the marker of the castle in slot `i` on that cell, if it can stand there.
    void placeOnMap(MapLayer& objects, int shipI, int shipJ, int i);

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    bool savesPeriodically() const override { return false; }

    void build(int s);
    void awaitReadiness();

    static constexpr const char* key = "ActualCastle";

    std::array<SharedBake, 2> bakeData;
    int actualBake = 0;  ///< The slot whose castle is being built.
};
BOOST_DESCRIBE_STRUCT(Castles, (SaveLoad), (castleObject))
