#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// Knows the key prefix of every saved layer, so that what stands on them can be counted while they are not loaded.
class DataProcess : public Component {
public:
    static inline Ref<DataProcess> instance;

    std::vector<std::string> floorsPreNames;
    std::vector<std::string> mapsPreNames;

    /// The floors', then the maps'.
    std::vector<std::string> getPreNames() const;
    /// The experience that the player's items, placed or not, and castles are worth.
    int countStars() const;

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(DataProcess, (Component), (floorsPreNames, mapsPreNames))
