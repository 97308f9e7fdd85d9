/*
 * Plays the online server for tests out of one JSON tree and a map of files. A write through `set`
 * or an accepted `transact` changes the tree at once, but its completion and the calls to
 * listeners wait in the stage's queue, so a test sees neither until that queue runs. A test may
 * also change `root` directly; listeners then notice only at the next announcement.
 */
#pragma once

#include "platform/online/OfflineBackend.h"
#include "support/DateTime.h"
#include "support/wire/JsonTree.h"

#include <map>
#include <set>

/// A server in memory that allows everything, for the device "me". A test plays everyone else by writing to it.
class MemoryTree : public OfflineBackend {
public:
    Json root = Json::object();
    std::map<std::string, std::string> files;
    bool reachable = true;

    const Json& at(std::string_view path) const { return JsonTree::at(root, path); }

    Pending<> set(const std::string& path, const Json& value) override {
        constexpr int deepest = 10;
        JsonTree::put(root, path, JsonTree::settled(value, DateTime::now().toUnixMilliseconds(), deepest));
        announce();
        return answer(std::monostate{});
    }
    Pending<Snapshot> read(const std::string& path) override { return answer(snapshot(path)); }
    Pending<> transact(const std::string& path, Change change) override {
        // `change` edits a copy, so a refusal leaves the tree as it was and wakes no listener, yet
        // the call completes just as it does after a write.
        Json value = at(path);
        return change(value) ? set(path, value) : answer(std::monostate{});
    }

    Subscription onValue(const std::string& path, Listener listener) override {
        // `last` starts empty, which differs from any value, so the first run always reports;
        // later runs report only a change.
        return watch([=, this, last = std::optional<Json>()]() mutable {
            if (std::exchange(last, at(path)) != std::optional(at(path)))
                listener({snapshot(path)});
        });
    }
    Subscription onChildAdded(const std::string& path, Listener listener) override {
        return watch([=, this, told = std::set<std::string>()]() mutable {
            for (const Snapshot& child : snapshot(path).children())
                if (told.insert(child.key()).second)
                    return listener({child});
        });
    }

    Pending<std::string> download(const std::string& path) override { return answer(files[path]); }
    Pending<> upload(const std::string& path, std::string bytes) override {
        files[path] = std::move(bytes);
        return answer(std::monostate{});
    }

    Answer<Snapshot> get(const std::string& location) override {
        // Cuts from `/.json` on, so `Battle/.json?x=1` reads `Battle` and the query has no effect.
        return {snapshot(location.substr(0, location.find("/.json")))};
    }
    bool isReachable() const override { return reachable; }
    Pending<std::string> signInAnonymously() override { return answer(std::string("me")); }
    bool owns(std::string_view uid) const override { return uid == "me"; }

protected:
    template <class T>
    static Pending<T> answer(T value) {
        const Pending<T> call;
        // Settling through the queue gives the caller time to attach its handler to the returned
        // call.
        stage().queue.post([call, value] { call.settle({value}); });
        return call;
    }

private:
    using Watcher = std::function<void()>;

    Snapshot snapshot(const std::string& path) const {
        return {std::string(JsonTree::lastKey(path)), std::make_shared<const Json>(at(path))};
    }

    Subscription watch(Watcher watcher) {
        // The returned subscription is the sole owner. Dropping it expires the weak entry, and
        // calls already queued for it then do nothing. The eight announcements bring a new
        // `onChildAdded` listener up to eight existing children without a further write.
        const auto kept = std::make_shared<Watcher>(std::move(watcher));
        watchers.push_back(kept);
        // A list tells one child at a time, so that its listener can leave in between.
        for (int turn = 0; turn < 8; ++turn)
            announce();
        return kept;
    }

    void announce() const {
        for (const auto& watcher : watchers)
            stage().queue.post([watcher] {
                if (const auto alive = watcher.lock())
                    (*alive)();
            });
    }

    std::vector<std::weak_ptr<Watcher>> watchers;
};
