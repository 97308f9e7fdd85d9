/*
 * Runs each routine to its first pause inside `start`, then at most once a frame from `resumeAll`;
 * ended jobs stay in the list until `sweep`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Stage.h"

Ref<Job> Scheduler::start(Component& owner, Routine routine, Job::Lifetime lifetime) {
    Job& job = *jobs.emplace_back(new Job(owner, std::move(routine), lifetime));
    advance(job);
    return &job;
}

void Scheduler::stop(const Component& owner, Job::Lifetime lifetime) {
    for (const auto& job : jobs)
        if (job->owner == &owner && job->lifetime == lifetime)
            job->stop();
}

void Scheduler::resumeAll() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (Job& job = *jobs[i]; job.isAlive() && job.lastFrame < stage().time.frameCount)
            advance(job);
}

void Scheduler::sweep() {
    std::erase_if(jobs, [](const auto& job) { return !job->isAlive(); });
}

void Scheduler::advance(Job& job) {
    // Set before the routine runs, so that `resumeAll` passes over a job started this frame.
    job.lastFrame = stage().time.frameCount;
    // Stays true if the routine throws, which stops the job.
    bool ended = true;
    stage().guard(&job.owner->node(), [&] { ended = job.routine.advance(); });
    if (ended)
        job.stop();
}
