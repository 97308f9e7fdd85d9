#pragma once

#include "core/Persistence/SaveLoad.h"
#include "ui/Behaviours/AutoLayer.h"

class Dragon;

/// Where a castle keeps its dragons; those in it are not in the player's inventory. It puts its art
/// (Generic/Dragonport) and its dragons beside its own node.
class Dragonport : public SaveLoad, public SortingRange {
public:
    static constexpr int mostDragons = 6;

    std::string preName;  ///< Part of its keys.
    SortingLayer layerName = SortingLayer::Objects;
    int layerOffset = 0;            ///< The first order of its art, and once it is created, of its dragons.
    Vec2 spacing{1};                ///< Between the four spots on which dragons land.
    std::vector<Ref<Node>> limits;  ///< They outline where dragons walk. It is colliders that keep them there.

    /// Moves a dragon in from the inventory, if there is one and it has room.
    void add(const std::string& name);
    /// Leaves the inventory alone, and ignores what is no dragon.
    void place(const std::string& name);
    /// Moves the first dragon of that name back to the inventory.
    void remove(const std::string& name);

    bool hasDragon(const std::string& name) const { return find(name); }
    bool anyDragon() const { return !dragons.empty(); }
    bool canAdd() const { return std::ssize(dragons) < mostDragons; }
    /// The one placed last, or null.
    Dragon* get() const { return dragons.empty() ? nullptr : dragons.back().get(); }

    // The extremes of `limits`, as (columns, lines).
    Vec2 getMin() const { return extent().min; }
    Vec2 getMax() const { return extent().max; }

    int takeSortingOrders(SortingLayer layer, int first) override;

private:
    void onCreate() override;
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    Dragon* find(const std::string& name) const;
    Rect extent() const;
    std::string countKey() const { return "dragon" + preName + ".n="; }
    std::string nameKey(int k) const { return "dragon" + preName + std::to_string(k) + ".name="; }

    std::vector<Ref<Dragon>> dragons;  ///< In the order in which they came.
    /// Their names, for the save that comes when they have been destroyed with the castle.
    std::vector<std::string> names;
};
BOOST_DESCRIBE_STRUCT(Dragonport, (SaveLoad), (preName, layerName, layerOffset, spacing, limits))

/// Marks the child of the port's art at whose depth the dragons are drawn.
class DragonportOrigin : public Component {};
BOOST_DESCRIBE_STRUCT(DragonportOrigin, (Component), ())
