#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Values/CatalogueEntry.h"

/// One look of the player's hero.
class Skin : public PricedEntry {
public:
    int id = -1;  ///< Its index in the catalogue.
    SpriteRef miniSprite;
    SpriteRef layoutSprite;
    bool specialMoney = false;
    float off = 0;

    bool hidden = false;     ///< Not offered in the shop.
    bool available = false;  ///< Owned.

    int getValue() const { return remoteValue("skin", value); }
    float getOff() const { return remoteOff("skin", off); }
};
BOOST_DESCRIBE_STRUCT(Skin, (PricedEntry), (id, miniSprite, layoutSprite, specialMoney, off))

/// The catalogue of skins: which the player owns, and which one is worn. Everybody owns the first two.
class Skins : public SaveLoad {
public:
    static inline Ref<Skins> instance;

    std::vector<Ref<Skin>> skins;
    std::vector<bool> hiddenDefault;  ///< Each skin's `hidden` until one is stored; false past its end.

    int actual = 0;

    /// The one that is worn.
    Skin& get() const { return get(actual); }
    // These throw std::out_of_range for an unknown skin.
    Skin& get(int i) const { return *skins.at(i); }
    Skin& get(std::string_view name) const { return requireNamed(skins, name); }
    void select(std::string_view name) { actual = get(name).id; }
    bool isSelected(std::string_view name) const { return get(name).id == actual; }

    int getID() const { return actual; }
    SpriteRef getSprite() const { return get().sprite; }
    SpriteRef getMiniSprite() const { return get().miniSprite; }

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override { numberEntries(skins); }
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
};
BOOST_DESCRIBE_STRUCT(Skins, (SaveLoad), (skins, hiddenDefault))
