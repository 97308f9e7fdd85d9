#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The root of a pet dragon's template.
class Dragon : public Component {
public:
    std::string name;  ///< Of its item.
};
BOOST_DESCRIBE_STRUCT(Dragon, (Component), (name))
