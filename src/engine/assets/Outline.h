#pragma once

#include "support/Math.h"

#include <vector>

struct Bitmap;

/// Closed: the last point joins the first.
using Polygon = std::vector<Vec2>;

/// An anticlockwise polygon, in pixels, round each island that is at least half opaque. Holes count as solid.
std::vector<Polygon> traceOutlines(const Bitmap& bitmap);
