#pragma once

#include "engine/scene/Component.h"
#include "support/wire/Protocol.h"

#include <memory>
#include <optional>
#include <variant>

/// How a call to the backend ended. `value` means something only when it is `ok`.
template <class T = std::monostate>
struct Answer {
    T value{};
    Wire::Status status = Wire::Status::Ok;
    std::string error{};

    static Answer failure(Wire::Status status, std::string error) { return {T{}, status, std::move(error)}; }

    bool ok() const { return status == Wire::Status::Ok; }
};

/// A call that is under way. Its answer comes on the main thread, in a later frame and within ten seconds, whether or
/// not anyone waits for it. Wait in a routine, or hand over a callback:
///
///     const auto record = RealtimeDatabase::current().read("Users/" + uid);
///     co_await record.arrival();
///     if (record->ok()) ...
///
///     FileStore::current().download(path).then(*this, [this](const Answer<std::string>& file) { ... });
template <class T = std::monostate>
class Pending {
public:
    using Callback = std::function<void(const Answer<T>&)>;

    bool hasArrived() const { return state->answer.has_value(); }
    Routine arrival() const {
        return until([state = state] { return state->answer.has_value(); });
    }

    /// These throw before the answer has arrived.
    const Answer<T>& operator*() const { return state->answer.value(); }
    const Answer<T>* operator->() const { return &**this; }

    /// Calls back when the answer arrives, or at once if it has. A call takes one callback.
    void then(Callback callback) const {
        if (hasArrived())
            callback(**this);
        else
            state->callback = std::move(callback);
    }

    /// Likewise, unless `owner` is gone by then.
    void then(Component& owner, Callback callback) const {
        then([alive = Ref<Component>(&owner), callback = std::move(callback)](const Answer<T>& answer) {
            if (alive)
                callback(answer);
        });
    }

    /// For the service that answers.
    void settle(Answer<T> answer) const {
        state->answer.emplace(std::move(answer));
        if (const Callback callback = std::exchange(state->callback, nullptr))
            callback(**this);
    }

private:
    struct State {
        std::optional<Answer<T>> answer;
        Callback callback;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};
