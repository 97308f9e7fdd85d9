#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Hides nodes while another player's castle is shown.
class DisableInSocial : public Component {
public:
    std::vector<Ref<Node>> disableObjects;
    bool onlyDisable = false;  ///< It does not show them again afterwards.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DisableInSocial, (Component), (disableObjects, onlyDisable))
