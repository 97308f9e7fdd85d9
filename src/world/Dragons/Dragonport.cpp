/*
 * Keeps a castle's dragons, moving them between the inventory and the scene, and saves them by
 * name. Adding and removing adjust the item's count, while place, which loading also uses, does
 * not. The lists dragons and names run in parallel, so whatever changes one must change the other
 * at the same index. The sorting orders have to be assigned before creation, which spends them on
 * the art and sets a block aside for the dragons.
 */
#include "world/Dragons/Dragonport.h"

#include "core/Items/ItemsAttrs.h"
#include "engine/scene/Stage.h"
#include "world/Dragons/Dragon.h"
#include "world/TileSystem/TileSize.h"

namespace {

constexpr int sortingOrders = 99;
constexpr int ordersForDragons = 50;

/// Null for whatever is no dragon, since a name may come from another player's file.
const Dragon* templateOf(const std::string& name) {
    return ItemsAttrs::exists(name) ? ItemsAttrs::get(name)->o->get<Dragon>() : nullptr;
}

}  // namespace

int Dragonport::takeSortingOrders(SortingLayer layer, int first) {
    layerName = layer;
    layerOffset = first;
    return sortingOrders;
}

void Dragonport::onCreate() {
    Node& art = Ref(stage().prefab("Generic/Dragonport"))->clone(*node().parent(), true);
    art.setPosition(node().position());
    art.setRotation(node().rotation());
    for (int order = layerOffset; const auto& part : art.children()) {
        if (auto* sprite = part->get<SpriteRenderer>()) {
            sprite->sortingLayer = layerName;
            sprite->sortingOrder = order++;
        }
        // Reserves a block behind the marked part for the dragons and moves layerOffset to its
        // start. If the art begins at 10 and its second sprite is marked, layerOffset becomes 12
        // and the next sprite gets 62.
        if (part->get<DragonportOrigin>())
            layerOffset = std::exchange(order, order + ordersForDragons);
    }
}

void Dragonport::add(const std::string& name) {
    // The template check comes before the count is read, because it also establishes that the item
    // exists.
    if (!canAdd() || !templateOf(name) || ItemsAttrs::get(name)->count <= 0)
        return;
    --ItemsAttrs::get(name)->count;
    place(name);
}

void Dragonport::place(const std::string& name) {
    const Dragon* original = templateOf(name);
    if (!original)
        return;
    auto& dragon = original->node().clone(*node().parent(), true).require<Dragon>();
    // Each coordinate is -1 or 0, which gives the four landing spots once scaled by the spacing.
    const Vec2 spot{stage().random.between(-1, 0), stage().random.between(-1, 0)};
    dragon.name = name;
    dragon.node().setWorldPosition(node().toWorld().point(spot * spacing));
    dragon.node().setRotation(node().rotation());
    // Comes after the position and rotation, since it shifts the dragon from where it stands by
    // its origin's offset.
    dragon.set(*this, layerName, layerOffset + 1);
    dragons.emplace_back(&dragon);
    names.push_back(name);
}

void Dragonport::remove(const std::string& name) {
    Dragon* dragon = find(name);
    if (!dragon)
        return;
    ++ItemsAttrs::get(name)->count;
    // Both this and find take the first match, so the name erased is the one that belongs to the
    // dragon erased.
    names.erase(std::ranges::find(names, name));
    std::erase(dragons, dragon);
    dragon->node().destroyNow();
}

Dragon* Dragonport::find(const std::string& name) const {
    const auto match = std::ranges::find(names, name);
    return match == names.end() ? nullptr : dragons[match - names.begin()].get();
}

Rect Dragonport::extent() const {
    // Starts inside out, so that the first limit sets both corners. Limits at columns and lines
    // (0, 3) and (2, 1) give (0, 1) to (2, 3).
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Node* limit : limits)
        box = box.including(TileSize::getIsoPos(limit->worldPosition()));
    return box;
}

void Dragonport::onSave(SecurePrefs& prefs) {
    // Loading reads no further than this count, so names left over from a fuller port are ignored.
    prefs.set(countKey(), static_cast<int>(names.size()));
    for (int k = 0; k < std::ssize(names); ++k)
        prefs.set(nameKey(k), names[k]);
}

void Dragonport::onLoad(SecurePrefs& prefs) {
    // Emptied first because place appends to both lists again.
    names.clear();
    for (Dragon* dragon : std::exchange(dragons, {}))
        dragon->node().destroyNow();
    const int count = prefs.getInt(countKey(), 0, 0, mostDragons);
    for (int k = 0; k < count; ++k)
        place(prefs.getString(nameKey(k)));
}

void Dragonport::onFrame() {
    // Sorts a copy, as the original order has to keep matching names.
    auto backToFront = dragons;
    // A higher y is further back and gets a lower order: heights 3, 1 and 2 get orders 0, 2 and 1.
    // Being stable, the sort keeps dragons at equal height from swapping places between frames.
    std::ranges::stable_sort(backToFront, std::greater(),
                             [](const Dragon* dragon) { return dragon->node().worldPosition().y; });
    for (int order = 0; Dragon * dragon : backToFront)
        dragon->setOrder(order++);
}
