#pragma once

#include "support/Current.h"

class Reachability : public Current<Reachability> {
public:
    virtual ~Reachability() = default;

    /// Whether the server answers. It changes only between frames, and is false for the first few of a run.
    virtual bool isReachable() const = 0;
};
