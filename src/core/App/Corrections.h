#pragma once

#include "engine/scene/Component.h"

/// Tells a player from before the last big update what is new, once. A new player never sees it.
class Corrections : public Component {
private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(Corrections, (Component), ())
