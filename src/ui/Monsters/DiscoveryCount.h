#pragma once

#include "core/Monsters/MonsterKinds.h"
#include "engine/scene/Component.h"

#include <optional>

class Image;
class Text;

/// How many monsters the player has discovered, out of how many, as of when its node is shown.
class DiscoveryCount : public Component {
public:
    std::optional<MonsterSection> section;  ///< All of them unless given.
    Ref<Text> text;
    Ref<Image> bar;

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(DiscoveryCount, (Component), (section, text, bar))
