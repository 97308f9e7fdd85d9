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
/// A cell is tried by hit tests, which cost a tenth of a millisecond each on a full interface, and a dialog over the
/// map fails them all: a search tries a few cells a frame, and goes on in the next until one takes a monster or none is
/// left.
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
    void onDisable() override { candidates.clear(); }

    bool isReachable(Vec2 point) const;
    std::vector<Cell> findCandidates() const;
    /// Whether the search is over, with a monster placed or no cell left.
    bool spawn();

    std::vector<Cell> candidates;  ///< Of the search under way, those not yet tried.
    float time = 0;
    float delay = 0;
    bool mode = false;  ///< Whether it is the water's turn.
};
BOOST_DESCRIBE_STRUCT(MonsterJumpGenerator, (Component), (monsterBase, objects, minDelay, maxDelay))
