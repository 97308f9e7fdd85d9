#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Values/CatalogueEntry.h"
#include "support/Math.h"

/// One castle of the catalogue.
class CastleValues : public PricedEntry {
public:
    int id = -1;  ///< Its index in the catalogue.
    float off = 0;
    int floors = 1;
    int capacity = 0;
    int minRank = 0;
    Vec2 originOffset{0};
    bool noStars = false;     ///< Buying it grants no experience.
    float expGainBoost = 0;   ///< Percent added to a battle's experience while this is the current castle.
    float coinGainBoost = 0;  ///< Likewise for coins.

    bool available = false;  ///< Owned.
    int stars = 0;           ///< The experience for buying it; the catalogue fills it in.

    int getValue() const { return remoteValue("castle", value); }
    /// The discount, as a fraction. There is none during the tutorial.
    float getOff() const;
};
BOOST_DESCRIBE_STRUCT(CastleValues, (PricedEntry),
                      (id, off, floors, capacity, minRank, originOffset, noStars, expGainBoost, coinGainBoost))

/// The catalogue of castles, and which of them the player owns.
class CastleAttrs : public SaveLoad {
public:
    static inline Ref<CastleAttrs> instance;

    std::vector<Ref<CastleValues>> castlesAttrs;

    /// Null for an unknown name.
    CastleValues* get(std::string_view name);

    static int countAvailables();
    static bool allAvailables() { return countAvailables() == std::ssize(instance->castlesAttrs); }
    /// Null when the player owns none.
    static CastleValues* firstAvail();

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(castlesAttrs); }
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
};
BOOST_DESCRIBE_STRUCT(CastleAttrs, (SaveLoad), (castlesAttrs))
