#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <string>

class Animator;
class AudioSource;
class CircleCollider;
class Dragonport;

/// The root of a pet dragon's template. It wanders along the tile axes, as far as colliders on the layers Default and
/// Castle let it, and now and then shows off. Its drawing faces right.
///
/// Beside it are an Animator, with the state Special and the parameters Speed and Dir, and a CircleCollider. That is on
/// the layer Click, so dragons that land on one spot cannot pin each other there.
class Dragon : public Component {
public:
    std::string name;  ///< Of its item. The node's unless given.
    Ref<Node> origin;  ///< The point that stands on the spot that the port chooses.
    Ref<AudioSource> specialSound;
    Ref<AudioSource> randomSound;
    float speed = 1;  ///< Cells a second.
    // A walk and a stop each last their duration, and up to their variation longer.
    float moveDuration = 1;
    float moveDurationVar = 0.5f;
    float stopedDuration = 1;
    float stopedDurationVar = 0.5f;
    Ref<Dragonport> port;

    void set(Dragonport& home, SortingLayer layerName, int layerOffset);
    /// Its place among the port's dragons, from the back.
    void setOrder(int i) { sprite->sortingOrder = startOrder + i; }
    bool loaded() const { return sprite || !node().isActiveInTree(); }
    /// It performs, unless it has turned away.
    void OnClick();

    void onCheck(ContentCheck& check) const override;

private:
    enum class Mode { Stopped, Walking, AboutToPerform };
    enum Direction { AlongWidth, AgainstWidth, AlongHeight, AgainstHeight };

    void onRead() override;
    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

    static Vec2 vectorOf(Direction direction);
    bool isTurnedAway() const { return d == AgainstWidth || d == AlongHeight; }
    bool isBlocked(Direction direction) const;
    void enter(Mode next);
    void walk();
    void stop();
    void perform();

    Ref<SpriteRenderer> sprite;
    Ref<Animator> animator;
    Ref<CircleCollider> collider;
    Mode mode = Mode::Stopped;
    Direction d = AlongWidth;
    float timeLeft = 0;  ///< In this mode.
    float actualSpeed = 0;
    int startOrder = 0;
};
BOOST_DESCRIBE_STRUCT(Dragon, (Component),
                      (name, origin, specialSound, randomSound, speed, moveDuration, moveDurationVar, stopedDuration,
                       stopedDurationVar, OnClick))
