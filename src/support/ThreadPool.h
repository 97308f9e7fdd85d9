#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that take jobs in the order given. A frame that asks for many, as the first of a battle asks for its
/// art, neither waits for as many threads to be made nor crowds itself off the processors, and only a few jobs are
/// under way at a time; what they give is held until it is asked for. A job that nobody waits for any more is dropped
/// before it begins.
class ThreadPool {
    struct Task {
        virtual ~Task() = default;
        virtual void run() = 0;
        std::atomic<bool> isBegun = false;
    };

public:
    /// The result of a job given to the workers.
    template <class T>
    class Job {
    public:
        bool isReady() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
        /// Runs the job on this thread if no worker has begun it, and otherwise waits for it to end.
        T get() {
            task->run();
            return result.get();
        }

    private:
        friend class ThreadPool;
        std::shared_ptr<Task> task;
        std::future<T> result;
    };

    explicit ThreadPool(int count);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    /// Waits for the jobs under way, and drops the rest.
    ~ThreadPool();

    /// The workers that the engine's background jobs share: one fewer than the processors, and no more than three,
    /// since the thread that draws needs one to itself.
    static ThreadPool& shared();

    template <class Function>
    auto run(Function work) -> Job<decltype(work())> {
        using T = decltype(work());
        struct Of final : Task {
            explicit Of(Function function) : work(std::move(function)) {}
            void run() override {
                if (!isBegun.exchange(true))
                    work();
            }
            std::packaged_task<T()> work;
        };
        Job<T> job;
        auto task = std::make_shared<Of>(std::move(work));
        job.result = task->work.get_future();
        job.task = task;
        give(std::move(task));
        return job;
    }

private:
    void give(std::shared_ptr<Task> task);
    void work();

    std::mutex mutex;
    std::condition_variable hasWork;
    std::deque<std::shared_ptr<Task>> waiting;
    bool isStopping = false;
    std::vector<std::thread> threads;
};
