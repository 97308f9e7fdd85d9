/*
 * Looks up areas by name, unlocks them for money and swaps the open one. Going to an area takes
 * two calls: showMap with a name builds it hidden and keeps it in `map`, then showMap without one
 * removes the area in `shown` and reveals the new one. Between the two calls the fields differ;
 * afterwards they agree.
 */
#include "world/Maps/Maps.h"

#include "core/Currencies/Money.h"
#include "core/Values/CatalogueChecks.h"
#include "core/Values/MapValues.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"
#include "ui/Sound/ScreenState.h"
#include "ui/Sound/Sounds.h"
#include "world/Maps/Map.h"

namespace {

std::string documentOf(const std::string& name) {
    return "Objects/Maps/" + name;
}

MapValues& known(std::string_view name) {
    // Going through a Ref turns the null of an unknown name into an exception, where a raw pointer
    // would give undefined behaviour.
    return *Ref<MapValues>(Maps::get(name));
}

}  // namespace

MapValues* Maps::get(std::string_view name) {
    for (MapValues* area : instance->mapsAttrs)
        if (area->node().name == name)
            return area;
    return nullptr;
}

bool Maps::isLocked(std::string_view name) {
    return known(name).isLocked;
}

int Maps::getPrice(std::string_view name) {
    return known(name).price;
}

void Maps::buy(const std::string& name) {
    MapValues& area = known(name);
    if (!Money::canRemove(area.price))
        return Sounds::PlayBuySellFailed();
    area.isLocked = false;
    Sounds::PlayBuySellSucess();
    Money::remove(area.price, nullptr, name);
}

void Maps::showMap(const std::string& name) {
    // An area that was built but never revealed is destroyed here, while the shown one is left to
    // exitMap. `map` is already null at this point, so an unknown name below leaves nothing
    // waiting.
    if (Map* waiting = std::exchange(instance->map, nullptr); waiting && waiting != instance->shown)
        waiting->node().destroy();
    Content& content = Content::current();
    if (!content.hasDocument(documentOf(name)))
        return Log::warning("There is no area \"{}\"", name);
    Node& area = content.instantiate(documentOf(name), stage().backstage());
    area.name = name;
    area.hide();
    area.setParent(instance->node());
    instance->map = &area.require<Map>();
}

void Maps::showMap() {
    Map* map = getMap();
    // A repeated call for the area already shown skips the removal. With nothing waiting, the old
    // area is still taken down.
    if (map != instance->shown)
        exitMap();
    instance->shown = map;
    if (!map)
        return;
    map->node().show();
    if (map->music)
        ScreenState::setMusic(map->music, ScreenState::MapMusic);
}

void Maps::exitMap() {
    // Emptying `shown` first makes a second call return early.
    Map* map = instance ? std::exchange(instance->shown, nullptr).get() : nullptr;
    if (!map)
        return;
    // On the way to another area `map` already holds the new one, and must keep it.
    if (map == instance->map)
        instance->map = nullptr;
    if (map->music)
        ScreenState::resetMusic(ScreenState::MapMusic);
    // Hidden at once, so that it has saved and given up its layers before another area takes their place.
    map->node().hide();
    map->node().destroy();
}

std::string Maps::getMapName() {
    return getMap() ? getMap()->name : "";
}

void Maps::onCheck(ContentCheck& check) const {
    for (const MapValues* area : mapsAttrs) {
        ContentCheck here = check.at(area->node());
        const std::string document = documentOf(area->node().name);
        here.require(Content::current().hasDocument(document), "has no template " + document);
        checkText(here, area->showName);
    }
}
