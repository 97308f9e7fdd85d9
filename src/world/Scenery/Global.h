#pragma once

#include "engine/scene/Stage.h"

/// Has its node outlive changes of scene.
class Global : public Component {
private:
    void onCreate() override { stage().keepAcrossScenes(node()); }
};
BOOST_DESCRIBE_STRUCT(Global, (Component), ())
