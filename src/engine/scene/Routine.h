#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a routine awaits. The condition is first tested in the frame after the one that began the wait.
struct Wait {
    std::function<bool()> isOver;
};

Wait nextFrame();
/// Game time, which stands still while the time scale is 0.
Wait gameSeconds(float seconds);
Wait realSeconds(float seconds);

/// A timed sequence, written as a coroutine and run by `Component::start`. It can await a Wait or another Routine.
/// Its parameters outlive the call that made it, so take them by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if the wait is over, and tells whether the routine has ended. Passes on what it throws.
    bool advance();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    struct Pause {
        bool skip;

        bool await_ready() const { return skip; }
        void await_suspend(Handle) const {}
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait&& wait) {
        canResume = std::move(wait.isOver);
        return {false};
    }

    /// The awaited routine is a temporary of the awaiting expression, so it lives until that resumes.
    Pause await_transform(Routine&& inner) {
        canResume = [&inner] { return inner.advance(); };
        return {inner.advance()};
    }

    std::function<bool()> canResume;
    std::exception_ptr failure;
};

/// Ends as soon as `condition` holds: at once if it already does.
Routine until(std::function<bool()> condition);
