#pragma once

#include "engine/scene/Component.h"

#include <string>

/// A row or a cell of a list, which shows one entry of the catalogue.
class BaseItem : public Component {
public:
    std::string name;  ///< Of the entry.
};
BOOST_DESCRIBE_STRUCT(BaseItem, (Component), (name))
