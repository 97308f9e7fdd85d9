#pragma once

#include "engine/scene/Component.h"

class MonsterValues;

/// The panel that presents a monster the first time it is caught.
class MonsterFoundManager : public Component {
public:
    static inline Ref<MonsterFoundManager> instance;

    /// Marks the monster as discovered, panel or no panel.
    static void show(MonsterValues& monster);

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MonsterFoundManager, (Component), ())
