#pragma once

#include "engine/scene/Component.h"

class MonsterValues;
class MonsterView;

/// The panel that presents a monster the first time it is caught.
class MonsterFoundManager : public Component {
public:
    static inline Ref<MonsterFoundManager> instance;

    Ref<Node> screen;
    Ref<MonsterView> monsterView;

    /// Marks the monster as discovered, panel or no panel.
    static void show(MonsterValues& monster);
    void hide();

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MonsterFoundManager, (Component), (screen, monsterView, hide))
