#pragma once

// The renderer reads a sprite's pixels when it first draws it, and a SpriteRef holds none. So a sprite is its own
// placeholder, and all that is left to do here is to find art by name and to give it back early.

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"

struct ImageRequest {
    std::string src;
    SpriteRef sprite;  ///< Null when there is no such art.
    bool isDone = true;
};

/// Serves every request at once.
class ImageRequestManager {
public:
    static ImageRequest Load(std::string_view src) { return {std::string(src), SpriteRef::find(src)}; }
};

/// On a large image in a long list: scrolling it out of view gives back the art that is no longer shown, sooner than
/// the renderer would by itself.
class ImageDynamicLoad : public Component {
public:
    static constexpr float freeDelay = 10;  ///< The least real seconds between two releases.

    bool fixedPos = false;  ///< It always counts as in view, as one outside any scroll view does.

    bool loaded() const { return inView; }

private:
    void onFrame() override;
    bool isInView() const;

    static inline Lasting<double> lastFreeTime;

    bool inView = false;
};
BOOST_DESCRIBE_STRUCT(ImageDynamicLoad, (Component), (fixedPos))
