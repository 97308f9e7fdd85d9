#pragma once

#include "core/Items/ItemValues.h"
#include "core/Persistence/SaveLoad.h"
#include "engine/scene/Lasting.h"

#include <map>

/// The catalogue of items, and how many of each the player holds. An item is a template under Objects/Objects/, in any
/// sub-folder, named by its file; it is read on first use and outlives the scene, but its counts do not.
class ItemsAttrs : public SaveLoad {
public:
    static constexpr std::string_view emptyTile = "EmptyTile";
    static inline Ref<ItemsAttrs> instance;

    /// Null for an empty name. Every unknown name shares the empty tile's record.
    static ItemValues* get(std::string_view name);
    static bool exists(std::string_view name) { return !documentOf(name).empty(); }
    /// The name of every item, the empty tile included.
    static std::vector<std::string> names();

    /// Reads the item's counts again if the store has changed modes since.
    static void loadItem(ItemValues& item);
    /// How many copies stood on the maps when the store last changed modes.
    static int countItems(std::string_view name);
    /// Whether the player holds any of them.
    static bool anyItem(const std::vector<std::string>& names);

    void onCheck(ContentCheck& check) const override;

private:
    struct Known {
        std::map<std::string, Ref<ItemValues>, std::less<>> itemsHash;
        std::vector<Ref<ItemValues>> items;  ///< Each once, in the order of first use.
        std::map<std::string, int, std::less<>> itemCount;
        std::optional<bool> dataMode;  ///< Whether `itemCount` is of the player's own store; none before any count.
    };

    /// Empty when there is no such item.
    static std::string documentOf(std::string_view name);
    static ItemValues& enrol(std::string_view name);
    static void forgetCounts();

    void onCreate() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    static inline Lasting<Known> known;
};
BOOST_DESCRIBE_STRUCT(ItemsAttrs, (SaveLoad), ())
