#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

class Map;
class MapValues;

/// The catalogue of areas, and the one that is open. An area is the template Objects/Maps/<name>: it is built when the
/// player sets out for it, as a child of this node, and destroyed when they leave.
class Maps : public Component {
public:
    static inline Ref<Maps> instance;

    std::vector<Ref<MapValues>> mapsAttrs;  ///< Each is known by the name of its node.

    /// Null for an unknown name.
    static MapValues* get(std::string_view name);
    // These three throw std::logic_error for an unknown name.
    static bool isLocked(std::string_view name);
    static int getPrice(std::string_view name);
    /// Unlocks an area for coins, until the game ends.
    static void buy(const std::string& name);

    /// Builds an area and keeps it hidden, beside the one that is shown. An unknown name leaves none.
    static void showMap(const std::string& name);
    static void showMap();
    static void exitMap();

    static Map* getMap() { return instance ? instance->map.get() : nullptr; }
    /// The key of the area's name; empty without one.
    static std::string getMapName();

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }

    Ref<Map> map;    ///< The one that was built last.
    Ref<Map> shown;  ///< Another than `map` only while the player goes from one area straight to the next.
};
BOOST_DESCRIBE_STRUCT(Maps, (Component), (mapsAttrs))
