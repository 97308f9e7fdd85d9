/*
 * Wraps an io_context, whose handlers run inside run or runOne on the calling thread.
 */
#include "support/net/EventLoop.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

namespace asio = boost::asio;

EventLoop::EventLoop() : context_(std::make_unique<asio::io_context>()) {}

// Defined here, where io_context is a complete type.
EventLoop::~EventLoop() = default;

void EventLoop::run() {
    // Without this guard, run would return as soon as nothing was pending.
    const auto keepRunning = asio::make_work_guard(*context_);
    context_->run();
}

void EventLoop::runOne(std::chrono::milliseconds patience) {
    // A context that has stopped or run out of work does nothing more until restarted.
    context_->restart();
    context_->run_one_for(patience);
}

void EventLoop::stop() {
    context_->stop();
}

void EventLoop::post(Call call) {
    asio::post(*context_, std::move(call));
}

void EventLoop::after(std::chrono::milliseconds delay, Call call) {
    // The handler holds the timer, since destroying it would cancel the wait.
    const auto timer = std::make_shared<asio::steady_timer>(*context_, delay);
    timer->async_wait([timer, call = std::move(call)](boost::system::error_code) { call(); });
}

void EventLoop::onTermination(Call call) {
    // Kept alive by its handler as well, and waited on just once.
    const auto signals = std::make_shared<asio::signal_set>(*context_, SIGTERM, SIGINT);
    signals->async_wait([signals, call = std::move(call)](boost::system::error_code, int) { call(); });
}
