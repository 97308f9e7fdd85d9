#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

/// Runs sockets and timers on the one thread that calls `run`. Everything in this folder belongs to that thread, except
/// `post` and `stop`. Whatever still waits when the loop is destroyed is dropped without being called.
class EventLoop {
public:
    using Call = std::function<void()>;

    EventLoop();
    ~EventLoop();

    /// Returns only after `stop`.
    void run();
    /// Does one piece of work, or waits `patience` in vain.
    void runOne(std::chrono::milliseconds patience);
    void stop();

    void post(Call call);
    void after(std::chrono::milliseconds delay, Call call);
    /// Calls once, when the process gets SIGTERM or SIGINT.
    void onTermination(Call call);

    boost::asio::io_context& context() const { return *context_; }

private:
    std::unique_ptr<boost::asio::io_context> context_;
};
