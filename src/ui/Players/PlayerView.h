#pragma once

#include "core/Effects/EffectType.h"
#include "engine/scene/Component.h"

#include <string>

class Image;
class Text;

/// A player's card. All but the name and the picture is optional.
class PlayerView : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Image> layout;  ///< The skin's frame.

    /// The values may come from another player: the name is shown as it stands, and an unknown skin as the first.
    void build(const std::string& name, int skin, int level, int points, Element element);
};
BOOST_DESCRIBE_STRUCT(PlayerView, (Component), (nameText, image, layout))
