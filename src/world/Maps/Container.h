#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "engine/scene/Component.h"

#include <vector>

class AudioSource;
class TileObject;

/// A treasure chest. It holds one of its rewards, and lasts until it is tapped or the player leaves.
class Container : public Component {
public:
    std::vector<MissionRewardAttr> rewards;

    void OnClick();

    void onCheck(ContentCheck& check) const override;

private:
    void onStart() override;

    MissionRewardAttr reward;
};
BOOST_DESCRIBE_STRUCT(Container, (Component), (rewards, OnClick))

/// Says when the next chest is due. It counts real time on every screen.
class ContainerManager : public Component {
public:
    static inline Ref<ContainerManager> c;

    Ref<TileObject> containerBase;  ///< The template of the common chest.
    float spawnDelay = 0;           ///< Seconds.
    Ref<AudioSource> sound;         ///< Of a chest opening, which outlasts the chest.

    /// Whether a chest is due. Saying yes starts the wait for the next.
    static bool getSpawn();
    static TileObject* getContainerBase() { return c->containerBase; }

private:
    void onCreate() override { c = this; }
    void onFrame() override;

    float t = 0;  ///< Seconds since the last chest.
};
BOOST_DESCRIBE_STRUCT(ContainerManager, (Component), (containerBase, spawnDelay, sound))
