#pragma once

#include "engine/scene/Component.h"
#include "world/TileSystem/TileSize.h"

#include <string>
#include <vector>

class Animator;
class MonsterValues;
class SpriteRenderer;
class TileMapLayer;
class TileObject;

/// A wild monster that shows itself for the length of one animation. A tap starts the hunt.
class MonsterJump : public Component {
public:
    Ref<Animator> sprite;
    Ref<SpriteRenderer> portrait;  ///< Takes the monster's picture.

    std::string monsterName;

    void become(const MonsterValues& monster);
    void OnClick();

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(MonsterJump, (Component), (sprite, portrait, OnClick))

/// Sends wild monsters into the visible part of an area, on the ground and in the water by turns. It runs on game time.
class MonsterJumpGenerator : public Component {
public:
    Ref<TileObject> monsterBase;  ///< The template for the monsters that name no `tile`.
    Ref<TileMapLayer> objects;
    float minDelay = 0;  ///< Seconds between two attempts.
    float maxDelay = 0;

protected:
    /// Both are null when nothing was drawn.
    struct Draw {
        const MonsterValues* monster = nullptr;
        const TileObject* tile = nullptr;
    };

    virtual Draw getActual(int i, int j) const;

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Cell> findCandidates() const;
    void spawn();

    float time = 0;
    float delay = 0;
    bool mode = false;  ///< Whether it is the water's turn.
};
BOOST_DESCRIBE_STRUCT(MonsterJumpGenerator, (Component), (monsterBase, objects, minDelay, maxDelay))
