#pragma once

#include "engine/scene/Node.h"

/// Tells whoever asked for a castle that it is ready.
struct BakeCastleData {
    bool finished = false;
    Rect bounds;  ///< Of the castle, once it is finished.
};

using SharedBake = std::shared_ptr<BakeCastleData>;

/// On a castle's map marker: stretches its node to the size of that castle.
class CastleRender : public Component {
public:
    SharedBake bakeData;

private:
    void onEnable() override {
        if (bakeData)
            node().setScale(bakeData->bounds.size());
    }
};
BOOST_DESCRIBE_STRUCT(CastleRender, (Component), ())
