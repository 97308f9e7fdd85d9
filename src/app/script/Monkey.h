#pragma once

#include "app/script/Hand.h"
#include "support/Random.h"

class Node;

/// Makes random gestures, most of them taps on controls that a finger can reach.
class Monkey {
public:
    Monkey(Hand& hand, std::uint64_t seed) : hand(hand), random(seed) {}

    /// Keeps its fingers off `spared`, if there is one.
    void act(const Node* spared = nullptr);

private:
    Vec2 anywhere();
    Vec2 onAControl();

    Hand& hand;
    Random random;
};
