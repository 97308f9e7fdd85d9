#include "support/ThreadPool.h"

#include <gtest/gtest.h>

#include <latch>

// One worker, held up by a first job: what waits behind it runs on the thread that asks for it, and what nobody waits
// for any more never runs.
TEST(ThreadPool, RunsAWaitingJobHereAndDropsAnAbandonedOne) {
    ThreadPool workers(1);
    std::latch begun(1), release(1);
    auto first = workers.run([&] {
        begun.count_down();
        release.wait();
        return std::this_thread::get_id();
    });
    begun.wait();
    auto second = workers.run([] { return std::this_thread::get_id(); });
    std::atomic<bool> hasAbandonedRun = false;
    workers.run([&] {
        hasAbandonedRun = true;
        return 0;
    });
    auto last = workers.run([] { return 3; });

    EXPECT_EQ(second.get(), std::this_thread::get_id());
    EXPECT_FALSE(first.isReady());
    release.count_down();
    EXPECT_NE(first.get(), std::this_thread::get_id());
    // The worker takes the last job after the abandoned one.
    while (!last.isReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(last.get(), 3);
    EXPECT_FALSE(hasAbandonedRun);
}
