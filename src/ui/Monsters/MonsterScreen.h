#pragma once

#include "engine/scene/Node.h"

/// The screen of the monsters that the player has caught.
class MonsterScreen : public Component {
public:
    static inline Ref<MonsterScreen> instance;

    Ref<Node> screen;

    void show(bool /*mainMenu*/) { screen->show(); }
    void ForceHide() { screen->hide(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MonsterScreen, (Component), (screen))
