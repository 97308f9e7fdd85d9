#pragma once

#include "engine/scene/Component.h"

#include <vector>

class SimpleMapLayer;
class TileObject;

/// Lights up the cells in which the selected cabin hunts. A cell gets its tile when it is first lit, so an area opens
/// no slower for them.
class AreaMap : public Component {
public:
    /// Frames from one look at the selection to the next.
    static constexpr int delay = 5;

    Ref<SimpleMapLayer> areaMap;
    Ref<TileObject> highlight;  ///< The template of the tiles.

private:
    void onFrame() override;

    std::vector<Ref<TileObject>> lit;
    int delayIteration = 0;
};
BOOST_DESCRIBE_STRUCT(AreaMap, (Component), (areaMap, highlight))
