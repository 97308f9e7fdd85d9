#pragma once

#include "engine/scene/Node.h"

/// Shows the invitation to build for as long as the player owns no castle.
class EmptyPlot : public Component {
public:
    std::vector<Ref<Node>> views;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(EmptyPlot, (Component), (views))
