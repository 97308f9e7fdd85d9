#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// Knows the prefix under which each map layer is saved.
class DataProcess : public Component {
public:
    static inline Ref<DataProcess> instance;

    std::vector<std::string> floorsPreNames;
    std::vector<std::string> mapsPreNames;

    /// The castle floors, and then the maps.
    std::vector<std::string> getPreNames() const {
        auto names = floorsPreNames;
        names.insert(names.end(), mapsPreNames.begin(), mapsPreNames.end());
        return names;
    }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(DataProcess, (Component), (floorsPreNames, mapsPreNames))
