#pragma once

// What follows the in-game clock to the ear. Each plays the AudioSource on its node.

#include "engine/scene/Component.h"

/// Whether `hour` lies between the other two, across midnight if need be. The edges are outside.
constexpr bool isBetweenHours(float hour, float t0, float t1) {
    return t0 <= t1 ? t0 < hour && hour < t1 : hour < t1 || hour > t0;
}

/// Plays once a game day, within the hour after `time`.
class SoundEvent : public Component {
public:
    float time = 0;
    int day = 0;  ///< The first day on which it may play next.

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(SoundEvent, (Component), (time, day))

/// Plays now and then, between the hours `t0` and `t1`.
class SoundRandom : public Component {
public:
    float t0 = 0;
    float t1 = 0;
    float minDelay = 0;  ///< Seconds of game time from one start to the next.
    float maxDelay = 0;

private:
    void onFrame() override;

    double t = 0;  ///< When it may play next.
};
BOOST_DESCRIBE_STRUCT(SoundRandom, (Component), (t0, t1, minDelay, maxDelay))

/// Fades the SoundFade on its node in between the hours `t0` and `t1`, and out at all others.
class SoundTimeFade : public Component {
public:
    float t0 = 0;
    float t1 = 0;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(SoundTimeFade, (Component), (t0, t1))
