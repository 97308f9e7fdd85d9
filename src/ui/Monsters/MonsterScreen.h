#pragma once

#include "engine/scene/Node.h"

/// The bestiary: every monster of the catalogue, discovered or not.
class MonsterScreen : public Component {
public:
    static inline Ref<MonsterScreen> instance;

    Ref<Node> screen;

    void show(bool fromMainMenu);
    /// Leads back to the main menu if it was opened from there.
    void hide();
    void ForceHide() { screen->hide(); }

private:
    void onCreate() override { instance = this; }

    bool mainMenu = false;
};
BOOST_DESCRIBE_STRUCT(MonsterScreen, (Component), (screen, show, hide))
