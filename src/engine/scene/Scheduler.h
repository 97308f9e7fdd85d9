#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

/// Owns the running routines and resumes them once a frame, oldest first. Components reach it through `start`, `after`
/// and `every`.
class Scheduler {
public:
    Ref<Job> start(Component& owner, Routine routine, Job::Lifetime lifetime);
    void stop(const Component& owner, Job::Lifetime lifetime);
    void resumeAll();
    /// Frees the routines that have ended. Never called from inside one.
    void sweep();

private:
    static void advance(Job& job);

    std::vector<std::unique_ptr<Job>> jobs;
};
