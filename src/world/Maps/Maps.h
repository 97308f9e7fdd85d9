#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The regions, and the one being shown.
class Maps : public Component {
public:
    static void showMap(const std::string& /*name*/) {}
    static std::string getMapName() { return {}; }
};
