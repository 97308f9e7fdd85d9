#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The pop-up that offers a bundle when the player reaches certain ranks.
class StarterPackScreen : public Component {
public:
    static inline Ref<StarterPackScreen> instance;

    void show(const std::string& /*id*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(StarterPackScreen, (Component), ())
