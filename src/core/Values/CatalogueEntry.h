#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/Localisation/TextLang.h"

#include <string>
#include <vector>

BOOST_DEFINE_ENUM_CLASS(MoneyType, Coins, Gems, PvPCoins)

/// What every record of the catalogue has: a key, a display name and a picture.
class CatalogueEntry : public Component {
public:
    std::string name;           ///< The key that code, content and other players' files use. The node's unless given.
    std::string showName;       ///< The key of the display name. `name` unless given.
    std::string analyticsName;  ///< Stands for `name` in analytics and remote values, if given.
    SpriteRef sprite;

    const std::string& priceKey() const { return analyticsName.empty() ? name : analyticsName; }
    /// In the player's language.
    std::string displayName() const;
    virtual SpriteRef getSprite() const { return sprite; }

    void onCheck(ContentCheck& check) const override;

protected:
    void onRead() override;

private:
    /// The group of texts that holds `showName`.
    virtual TextGroup textGroup() const { return TextLang::items; }
};
BOOST_DESCRIBE_STRUCT(CatalogueEntry, (Component), (name, showName, analyticsName, sprite))

/// A record that is for sale. Remote values may override its price and its discount.
class PricedEntry : public CatalogueEntry {
public:
    MoneyType moneyType = MoneyType::Coins;
    int value = 0;  ///< The list price; what the player pays comes from the record's `getValue` and `getOff`.

    void onCheck(ContentCheck& check) const override;

protected:
    /// `kind` begins the remote key, as in "weapon_IronSword_value".
    int remoteValue(std::string_view kind, int fallback) const;
    float remoteOff(std::string_view kind, float fallback) const;
};
BOOST_DESCRIBE_STRUCT(PricedEntry, (CatalogueEntry), (moneyType, value))

/// The entry of that name, or null. Lists are short, and searching them leaves no table to go stale.
template <class Entry>
Entry* findNamed(const std::vector<Ref<Entry>>& entries, std::string_view name) {
    for (Entry* entry : entries)
        if (entry && entry->name == name)
            return entry;
    return nullptr;
}

[[noreturn]] void throwUnknownEntry(const std::type_info& type, std::string_view name);

/// The entry of that name; throws std::out_of_range when there is none.
template <class Entry>
Entry& requireNamed(const std::vector<Ref<Entry>>& entries, std::string_view name) {
    if (Entry* entry = findNamed(entries, name))
        return *entry;
    throwUnknownEntry(typeid(Entry), name);
}

/// Calls `visit(entry, index)` for each entry that is there. Saves know an entry by its index, so a retired one leaves
/// a gap in its list.
template <class Entry, class Visit>
void forEachEntry(const std::vector<Ref<Entry>>& entries, const Visit& visit) {
    for (int index = 0; index < std::ssize(entries); ++index)
        if (Entry* entry = entries[index])
            visit(*entry, index);
}

/// Gives each entry whose `id` was left out its index.
template <class Entry>
void numberEntries(const std::vector<Ref<Entry>>& entries) {
    forEachEntry(entries, [](Entry& entry, int index) {
        if (entry.id < 0)
            entry.id = index;
    });
}
