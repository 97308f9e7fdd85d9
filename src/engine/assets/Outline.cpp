#include "engine/assets/Outline.h"

#include "engine/assets/Bitmap.h"

#include <array>

namespace {

struct Step {
    int x, y;
};

/// Right, up, left and down: each is a left turn from the one before.
constexpr std::array<Step, 4> headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// For each heading, the pixel ahead of a corner on the left. The one on the right is the previous heading's.
constexpr std::array<Step, 4> aheadOnLeft{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

bool isSolid(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.at(x, y).a >= 128;
}

/// Walks along the pixels' edges with the solid ones on the left, marking those whose bottom edge it passes.
Polygon walkRound(const Bitmap& bitmap, Step start, std::vector<bool>& passed) {
    Polygon corners;
    Step at = start;
    int heading = 0;
    do {
        if (heading == 0)
            passed[at.y * bitmap.width + at.x] = true;
        at = {at.x + headings[heading].x, at.y + headings[heading].y};
        const auto solidAhead = [&](int side) {
            return isSolid(bitmap, at.x + aheadOnLeft[side].x, at.y + aheadOnLeft[side].y);
        };
        const int left = (heading + 1) % 4, right = (heading + 3) % 4;
        const int next = solidAhead(right) ? right : solidAhead(heading) ? heading : left;
        if (next != heading)
            corners.emplace_back(at.x, at.y);
        heading = next;
    } while (at.x != start.x || at.y != start.y || heading != 0);
    return corners;
}

bool isAnticlockwise(const Polygon& polygon) {
    float area = 0;
    Vec2 previous = polygon.back();
    for (const Vec2 point : polygon) {
        area += previous.x * point.y - previous.y * point.x;
        previous = point;
    }
    return area > 0;
}

}  // namespace

std::vector<Polygon> traceOutlines(const Bitmap& bitmap) {
    std::vector<Polygon> outlines;
    std::vector<bool> passed(bitmap.pixels.size());
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (isSolid(bitmap, x, y) && !isSolid(bitmap, x, y - 1) && !passed[y * bitmap.width + x])
                if (Polygon polygon = walkRound(bitmap, {x, y}, passed); isAnticlockwise(polygon))
                    outlines.push_back(std::move(polygon));
    return outlines;
}
