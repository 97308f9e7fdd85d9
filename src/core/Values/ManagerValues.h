#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

class AudioSource;

/// How the castle editor tints what is being placed, and the sounds it makes.
class ManagerValues : public Component {
public:
    Color itemDragNormalColor;
    Color itemDragValidColor{0, 1, 0, 1};
    Color itemDragInvalidColor{1, 0, 0, 1};
    Color objectNormalColor;
    Color objectSelectColor{0, 0, 1, 1};
    float othersObjectsAlpha = 0.5f;
    Ref<AudioSource> placeSound;
    Ref<AudioSource> rotateSound;
};
BOOST_DESCRIBE_STRUCT(ManagerValues, (Component),
                      (itemDragNormalColor, itemDragValidColor, itemDragInvalidColor, objectNormalColor,
                       objectSelectColor, othersObjectsAlpha, placeSound, rotateSound))
