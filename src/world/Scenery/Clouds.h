#pragma once

#include "engine/scene/Component.h"
#include "support/Math.h"

#include <vector>

class SpriteRenderer;
class TileMap;

/// Fades in, drifts along a line, and fades out once past its end. Its sprite is on a child. Game time.
class Cloud : public Component {
public:
    Ref<Node> origin;      ///< The child that follows the line, if not the node itself.
    float alphaSpeed = 1;  ///< Per second.
    float opacity = 1;     ///< Once it has faded in.

    void set(Vec2 pos, Vec2 maxPos, Vec2 dir, float speed);

private:
    void onFrame() override;

    Ref<SpriteRenderer> sprite;
    Vec2 maxPos{0};
    Vec2 dir{0};
    float speed = 0;
    float alpha = 0;
};
BOOST_DESCRIBE_STRUCT(Cloud, (Component), (origin, alphaSpeed, opacity))

/// Sends clouds along the lines of a grid.
class CloudGenerator : public Component {
public:
    std::vector<Ref<Cloud>> baseCloud;  ///< Hidden templates.
    Ref<TileMap> map;
    float minSpeed = 0;  ///< World units a second.
    float maxSpeed = 0;
    float minInterval = 0;  ///< Seconds.
    float maxInterval = 0;
    bool invert = false;  ///< From the last column to the first.

    void generate();

private:
    void onFrame() override;

    float t = 0;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(CloudGenerator, (Component),
                      (baseCloud, map, minSpeed, maxSpeed, minInterval, maxInterval, invert))
