/*
 * Reads, changes, cleans and compares the shared tree, one key of a path at a time. `settled`
 * builds its result through `put`, which keeps nulls and empty objects out. `collectChanges` looks
 * up old values through `at`, where a missing key counts as null. A valid key holds no slash, so
 * it also serves as a path of one step.
 */
#include "support/wire/JsonTree.h"

#include "support/Strings.h"

namespace {

const Json nothing;

std::pair<std::string_view, std::string_view> firstKeyAndRest(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

}  // namespace

bool JsonTree::isValidKey(std::string_view key) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !key.empty() && key.size() <= Wire::maxKeyBytes && std::ranges::all_of(key, isAllowed);
}

bool JsonTree::isValidPath(std::string_view path) {
    return std::ranges::count(path, '/') < Wire::maxDepth && std::ranges::all_of(split(path, '/'), isValidKey);
}

std::string JsonTree::join(std::string_view path, std::string_view below) {
    return std::string(path).append(path.empty() || below.empty() ? "" : "/").append(below);
}

std::string_view JsonTree::lastKey(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view JsonTree::relative(std::string_view path, std::string_view ancestor) {
    // The clamp is for a path equal to its ancestor: `substr` throws when it starts beyond the
    // end.
    return path.substr(std::min(ancestor.size() + 1, path.size()));
}

const Json& JsonTree::at(const Json& root, std::string_view path) {
    if (path.empty())
        return root;
    const auto [key, rest] = firstKeyAndRest(path);
    const auto child = root.find(key);
    return child == root.end() ? nothing : at(*child, rest);
}

void JsonTree::put(Json& root, std::string_view path, Json value) {
    if (path.empty()) {
        root = std::move(value);
        return;
    }
    if (!root.is_object()) {
        // Removing below a plain value changes nothing: in `{"a":1}`, null at `a/b` leaves the 1,
        // while 2 gives `{"a":{"b":2}}`.
        if (value.is_null())
            return;
        root = Json::object();
    }
    const auto [key, rest] = firstKeyAndRest(path);
    const auto child = root.emplace(std::string(key), nullptr).first;
    put(*child, rest, std::move(value));
    // On the way back up an emptied object turns into null, and its parent then erases it.
    // Removing `a/b` from `{"a":{"b":1}}` thus leaves null.
    if (child->is_null())
        root.erase(child);
    if (root.empty())
        root = nullptr;
}

Json JsonTree::serverTimestamp() {
    return {{"$server", "time"}};
}

Json JsonTree::settled(const Json& value, std::int64_t now, int depth) {
    static const Json timestamp = serverTimestamp();
    if (value.is_array())
        throw Wire::Refusal(Wire::Status::Malformed, "the tree holds no lists");
    // Comes before the keys are checked: the marker is itself an object, and its `$` would be
    // refused.
    if (value == timestamp)
        return now;
    // With `depth` 1, `{"a":1}` passes because its 1 is met at depth 0, but the 1 in
    // `{"a":{"b":1}}` is met at -1 and refused.
    if (depth < 0)
        throw Wire::Refusal(Wire::Status::Malformed, "the value lies too deep in the tree");
    if (!value.is_object())
        return value;
    Json result;
    for (const auto& [key, child] : value.items()) {
        if (!isValidKey(key))
            throw Wire::Refusal(Wire::Status::Malformed, "a key has 1 to 64 letters, digits, hyphens and underscores");
        put(result, key, settled(child, now, depth - 1));
    }
    return result;
}

void JsonTree::collectChanges(const Json& before, const Json& after, const std::string& path, Json& changes) {
    if (!before.is_object() || !after.is_object()) {
        // A subtree that is added or removed whole is one entry. At path `p`, going from
        // `{"a":1,"b":2}` to `{"b":3}` records 3 for `p/b` and null for `p/a`.
        if (before != after)
            changes[path] = after;
        return;
    }
    for (const auto& [key, child] : after.items())
        collectChanges(at(before, key), child, join(path, key), changes);
    for (const auto& [key, child] : before.items())
        if (!after.contains(key))
            changes[join(path, key)] = nullptr;
}
