/*
 * Reads, writes and follows paths of the server's tree over the shared connection. The first
 * follower of a path creates its mirror and asks the server to listen; the answer goes through
 * replace(), later changes through patch(), and both end in tellAll(). A transaction loops between
 * attempt(), which obtains the present value, and commit(), which sends the edits and starts over
 * on a conflict. Mirrors can vanish between a question and its answer, so callbacks capture the
 * path and look the mirror up again.
 */
#include "platform/client/ServerDatabase.h"

#include "engine/scene/Stage.h"
#include "support/Log.h"
#include "support/wire/JsonTree.h"

#include <set>

// The revision last told keeps a follower from hearing the same state twice. It starts at 0 like
// that of a mirror, which is raised before there is anything to tell, so a new follower is always
// behind.
struct ServerDatabase::Follower {
    Listener listener;
    bool wantsChildren;
    std::int64_t toldRevision = 0;
    std::set<std::string> toldChildren{};
};

// Copied into each callback. The copies share one outcome, and the deadline is set once, so that
// retries do not extend it.
struct ServerDatabase::Transaction {
    std::string path;
    Change change;
    Connection::Clock::time_point deadline;
    Pending<> outcome{};
};

namespace {

using Kind = TreeChannel::Kind;

/// One conditional edit for each child that differs, so that changing one entry of a list sends that entry alone.
Json editsBetween(const std::string& path, const Json& before, const Json& after) {
    // From {"a":1,"b":2} to {"a":1,"b":3,"c":4} there are two edits: b was 2 and becomes 3, and c
    // is new. Only one level is compared, so a child that is itself an object is sent whole.
    Json edits = Json::array();
    const auto compare = [&](std::string_view key) {
        const Json& was = JsonTree::at(before, key);
        const Json& value = JsonTree::at(after, key);
        if (was != value)
            edits.push_back({{"path", JsonTree::join(path, key)}, {"was", was}, {"value", value}});
    };
    // Null counts as a branch without children, so creating or clearing a list also gives one edit
    // per child. The server timestamp is an object in form only and must not be taken apart.
    const auto isBranch = [](const Json& value) {
        return value.is_null() || (value.is_object() && value != JsonTree::serverTimestamp());
    };
    if (!isBranch(before) || !isBranch(after)) {
        compare("");
        return edits;
    }
    for (const auto& child : before.items())
        compare(child.key());
    // Children found in both were compared in the first loop; here only the added ones are left.
    for (const auto& child : after.items())
        if (!before.contains(child.key()))
            compare(child.key());
    return edits;
}

/// Most writes are not awaited, and a refusal must not pass unseen.
void finishWrite(const Pending<>& write, const std::string& path, Answer<Json> answer) {
    // Logged before the answer is moved from below.
    if (!answer.ok())
        Log::warning("Writing {} failed: {}", path, answer.error);
    write.settle(decoded<std::monostate>(std::move(answer), ignoreValue));
}

}  // namespace

ServerDatabase::ServerDatabase(Connection& connection) : connection(connection) {
    connection.onChanged = [this](const std::string& path, const Json& changes) { patch(path, changes); };
}

Pending<> ServerDatabase::set(const std::string& path, const Json& value) {
    Pending<> write;
    // No "was" is given, so this write overwrites whatever is there. Sending it twice leaves the
    // same value, which is why it can be repeatable.
    const Json edit = {{"path", path}, {"value", value}};
    connection.ask({{{"op", "write"}, {"edits", Json::array({edit})}},
                    Kind::Repeatable,
                    Connection::deadline(),
                    [write, path](Answer<Json> answer) { finishWrite(write, path, std::move(answer)); }});
    return write;
}

Pending<Snapshot> ServerDatabase::read(const std::string& path) {
    Pending<Snapshot> reading;
    const auto wrap = [path](Json value) {
        return Snapshot(std::string(JsonTree::lastKey(path)), std::make_shared<Json>(std::move(value)));
    };
    connection.ask(
        {{{"op", "read"}, {"path", path}},
         Kind::Repeatable,
         Connection::deadline(),
         [reading, wrap](Answer<Json> answer) { reading.settle(decoded<Snapshot>(std::move(answer), wrap)); }});
    return reading;
}

Pending<> ServerDatabase::transact(const std::string& path, Change change) {
    const Transaction transaction{path, std::move(change), Connection::deadline()};
    attempt(transaction);
    return transaction.outcome;
}

/// A path that is followed need not be read: its mirror is up to date once everything asked before has been answered,
/// except for changes that the server holds back for a moment.
void ServerDatabase::attempt(const Transaction& transaction, bool readsAfresh) {
    const auto mirror = mirrors.find(transaction.path);
    // A refused mirror holds no value, so such a path is read like one that nobody follows.
    const bool isMirrored = !readsAfresh && mirror != mirrors.end() && !mirror->second.refusal;
    const auto begin = [this, transaction, isMirrored](Answer<Json> answer) {
        if (!answer.ok())
            return finishWrite(transaction.outcome, transaction.path, std::move(answer));
        if (!isMirrored)
            return commit(transaction, answer.value);
        // Looked up again, because dropUnheard() may have erased the mirror during the wait. If it
        // is gone or was refused, the new attempt reads from the server.
        const auto mirror = mirrors.find(transaction.path);
        mirror != mirrors.end() && mirror->second.value ? commit(transaction, *mirror->second.value)
                                                        : attempt(transaction);
    };
    connection.ask({{{"op", isMirrored ? "sync" : "read"}, {"path", transaction.path}},
                    Kind::Repeatable,
                    transaction.deadline,
                    begin});
}

void ServerDatabase::commit(const Transaction& transaction, const Json& before) {
    Json after = before;
    // Stays false unless the change runs to its end and returns true, so a change that was cut
    // short writes nothing.
    bool isWanted = false;
    stage().guard(nullptr, [&] { isWanted = transaction.change(after); });
    if (!isWanted)
        return transaction.outcome.settle(Answer<>::failure(Wire::Status::Conflict, "the transaction was given up"));
    const auto revisionOf = [this](const std::string& path) {
        const auto mirror = mirrors.find(path);
        return mirror != mirrors.end() ? std::optional(mirror->second.revision) : std::nullopt;
    };
    // `seen` is the mirror's revision at the time of sending. If it was 7 and is still 7 when the
    // conflict arrives, the winning change has not reached the mirror, and another try on it would
    // lose again; so the value is read afresh. At 8 the mirror can be used.
    const auto finish = [this, transaction, revisionOf, seen = revisionOf(transaction.path)](Answer<Json> answer) {
        if (answer.status == Wire::Status::Conflict && Connection::Clock::now() < transaction.deadline) {
            // The change that it lost to is announced before the refusal, unless the server holds it back.
            const std::optional<std::int64_t> now = revisionOf(transaction.path);
            return attempt(transaction, now && now == seen);
        }
        finishWrite(transaction.outcome, transaction.path, std::move(answer));
    };
    // Sent once only: after a success the old value is no longer there, so a repeat would meet its
    // own result as a conflict and apply the change a second time.
    connection.ask({{{"op", "write"}, {"edits", editsBetween(transaction.path, before, after)}},
                    Kind::Once,
                    transaction.deadline,
                    finish});
}

Subscription ServerDatabase::onValue(const std::string& path, Listener listener) {
    return follow(path, std::move(listener), false);
}

Subscription ServerDatabase::onChildAdded(const std::string& path, Listener listener) {
    return follow(path, std::move(listener), true);
}

Subscription ServerDatabase::follow(const std::string& path, Listener listener, bool wantsChildren) {
    // The mirror keeps only a weak pointer. The subscription returned below owns the follower, and
    // letting go of it is what ends the following.
    const auto follower = std::make_shared<Follower>(Follower{std::move(listener), wantsChildren});
    const auto [entry, isNew] = mirrors.try_emplace(path);
    Mirror& mirror = entry->second;
    mirror.followers.push_back(follower);
    // What was refused before may be allowed by now.
    const bool wasRefused = std::exchange(mirror.refusal, std::nullopt).has_value();
    if (wasRefused)
        connection.unlisten(path);
    // A mirror that already exists needs no second request. Telling all reaches just the newcomer,
    // as the others have heard this revision, and if no value is there yet, the pending answer
    // will serve both.
    if (isNew || wasRefused)
        connection.ask({{{"op", "listen"}, {"path", path}}, Kind::Listen, {}, [this, path](Answer<Json> answer) {
                            replace(path, std::move(answer));
                        }});
    else
        connection.later([this, path] { tellAll(path); });
    return follower;
}

void ServerDatabase::dropUnheard() {
    for (auto entry = mirrors.begin(); entry != mirrors.end();) {
        auto& followers = entry->second.followers;
        std::erase_if(followers, [](const auto& follower) { return follower.expired(); });
        // Must come before the erasing, which destroys the path it passes.
        if (followers.empty())
            connection.unlisten(entry->first);
        entry = followers.empty() ? mirrors.erase(entry) : std::next(entry);
    }
}

void ServerDatabase::replace(const std::string& path, Answer<Json> answer) {
    const auto entry = mirrors.find(path);
    // The last follower may have left while the question was on its way.
    if (entry == mirrors.end())
        return;
    Mirror& mirror = entry->second;
    // An equal value leaves the revision alone, so that followers are not told what they know.
    if (answer.ok() && mirror.value && *mirror.value == answer.value)
        return;
    // The value and the refusal exclude each other: setting one clears the other.
    mirror.value = answer.ok() ? std::make_shared<Json>(std::move(answer.value)) : nullptr;
    mirror.refusal = answer.ok() ? std::nullopt : std::optional(Answer<Snapshot>::failure(answer.status, answer.error));
    ++mirror.revision;
    tellAll(path);
}

void ServerDatabase::patch(const std::string& path, const Json& changes) {
    const auto entry = mirrors.find(path);
    // Changes can only be applied to a whole value, so those that come before it, or after a
    // refusal, are dropped.
    if (entry == mirrors.end() || !entry->second.value)
        return;
    Mirror& mirror = entry->second;
    for (const auto& [below, value] : changes.items()) {
        if (JsonTree::at(*mirror.value, below) == value)
            continue;
        // Snapshots handed out share this value and must not change in a listener's hands, so it
        // is copied first. The copy has one owner, so further changes in this loop usually go
        // straight into it.
        if (mirror.value.use_count() > 1)
            mirror.value = std::make_shared<Json>(*mirror.value);
        JsonTree::put(*mirror.value, below, value);
        ++mirror.revision;
    }
    tellAll(path);
}

void ServerDatabase::tellAll(const std::string& path) {
    const auto entry = mirrors.find(path);
    if (entry == mirrors.end())
        return;
    // A copy, because a listener may add listeners.
    const Mirror mirror = entry->second;
    if (mirror.value || mirror.refusal)
        for (const auto& follower : mirror.followers)
            tell(follower, path, mirror);
}

void ServerDatabase::tell(const std::weak_ptr<Follower>& weak, const std::string& path, const Mirror& mirror) {
    const std::shared_ptr<Follower> follower = weak.lock();
    // The revision is marked as told before the listener runs, so a listener that causes another
    // round is not called again for the same state.
    if (!follower || std::exchange(follower->toldRevision, mirror.revision) == mirror.revision)
        return;
    const auto call = [&](const Answer<Snapshot>& news) { stage().guard(nullptr, [&] { follower->listener(news); }); };
    if (mirror.refusal)
        return call(*mirror.refusal);
    const Snapshot whole(std::string(JsonTree::lastKey(path)), mirror.value);
    // A child listener instead hears of each key once: after a and b, a change to a tells nothing,
    // and a new c tells c alone. A key that is removed and comes back is not told again.
    if (!follower->wantsChildren)
        return call({whole});
    // When this function holds the only pointer, the listener has just ended its own subscription.
    for (const Snapshot& child : whole.children())
        if (follower.use_count() > 1 && follower->toldChildren.insert(child.key()).second)
            call({child});
}
