#pragma once

#include "app/script/Hand.h"
#include "support/Random.h"

/// Makes random gestures, most of them taps on controls that a finger can reach.
class Monkey {
public:
    Monkey(Hand& hand, std::uint64_t seed) : hand(hand), random(seed) {}

    void act();

private:
    Vec2 anywhere();
    Vec2 onAControl();

    Hand& hand;
    Random random;
};
