#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Values/CatalogueEntry.h"
#include "support/DateTime.h"

/// A shield that keeps invaders from the castle while it is worn.
class PvPArmor : public PricedEntry {
public:
    int id = -1;  ///< Its index in the catalogue.
    SpriteRef layoutSprite;
    float off = 0;
    int duration = 0;  ///< Hours. With 0 it never runs out and is never used up.

    bool available = false;  ///< Owned.
    DateTime useTime;        ///< When it was put on; the minimum date while it is not worn.

    int getValue() const { return remoteValue("armor", value); }
    float getOff() const { return remoteOff("armor", off); }

    bool isUsed() const { return useTime.isSet(); }
    /// Negative once it has run out, and the least of all spans while it is not worn.
    TimeSpan getRemainTime() const;
    void equip();
    void unequip() { useTime = {}; }
};
BOOST_DESCRIBE_STRUCT(PvPArmor, (PricedEntry), (id, layoutSprite, off, duration))

/// The catalogue of armours. It takes each off when its time is over, and has no periodic save.
class PvPArmors : public SaveLoad {
public:
    static inline Ref<PvPArmors> instance;

    std::vector<Ref<PvPArmor>> armors;

    // These throw std::out_of_range for an unknown armour.
    PvPArmor& get(int i) const { return *armors.at(i); }
    PvPArmor& get(std::string_view name) const { return requireNamed(armors, name); }
    bool isUsing() const;

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(armors); }
    void onCreate() override { instance = this; }
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    bool savesPeriodically() const override { return false; }
};
BOOST_DESCRIBE_STRUCT(PvPArmors, (SaveLoad), (armors))
