/*
 * Sends clouds across a grid. The generator clones a random template, starts it on a random line
 * at a random speed, and draws the wait until the next one. The clone begins transparent, moves by
 * itself each frame and destroys its node in the end, so the generator keeps no list of clouds.
 */
#include "world/Scenery/Clouds.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "world/TileSystem/TileMap.h"

#include <glm/geometric.hpp>

void Cloud::set(Vec2 pos, Vec2 end, Vec2 direction, float pace) {
    constexpr float shortest = 0.00001f;
    // Shifted so that the child, not the node, stands at pos: for pos (10, 5) and a child at (0,
    // 2) the node goes to (10, 3).
    node().setWorldPosition(pos - (origin ? origin->position() : Vec2(0)));
    maxPos = end;
    // A direction too short to divide by becomes zero, and the cloud then stands still.
    dir = lengthOf(direction) > shortest ? direction / lengthOf(direction) : Vec2(0);
    speed = pace;
    sprite = node().findBelow<SpriteRenderer>();
    sprite->color.a = alpha = 0;
}

void Cloud::onFrame() {
    const float seconds = stage().time.delta;
    // A lower y gives a higher order: y 3 gives -6, and y -3 gives 6.
    sprite->sortingOrder = truncateToInt(-2 * node().worldPosition().y);
    const Vec2 position = node().worldPosition() + dir * speed * seconds;
    node().setWorldPosition(position);

    // Positive once the cloud is beyond maxPos along its own direction, whichever way it drifts.
    const bool isPast = glm::dot(position - maxPos, dir) > 0;
    alpha = clamp01(alpha + (isPast ? -alphaSpeed : alphaSpeed) * seconds);
    sprite->color.a = alpha * opacity;
    // The clamp brings alpha to exactly 0, so the comparison is reliable. isPast keeps a cloud
    // that has not yet begun to fade in.
    if (isPast && alpha == 0)
        node().destroy();
}

void CloudGenerator::generate() {
    Random& random = stage().random;
    Cloud& cloud = cloneOf(*baseCloud.at(random.below(std::ssize(baseCloud))), node());
    cloud.node().show();

    const int line = random.below(map->lines);
    Vec2 from = map->tileToPoint(line, 0), to = map->tileToPoint(line, map->cols);
    if (invert)
        std::swap(from, to);
    cloud.set(from, to, TileMap::tileToOffset(0, invert ? -1 : 1), random.range(minSpeed, maxSpeed));
    delay = random.range(minInterval, maxInterval);
    t = 0;
}

void CloudGenerator::onFrame() {
    // As delay starts at 0, the first cloud comes as soon as game time moves.
    t += stage().time.delta;
    if (t > delay)
        generate();
}
