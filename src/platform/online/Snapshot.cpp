/*
 * Reads a JSON tree that its snapshots share. A child holds a pointer to its own node and a share
 * in the ownership of the whole tree, so no JSON is copied and a child may outlive the snapshot it
 * came from.
 */
#include "platform/online/Snapshot.h"

#include "support/wire/JsonTree.h"

const Json& Snapshot::json() const {
    // Stands in for a snapshot without a value, so the getters need no null check.
    static const Json nothing;
    return value ? *value : nothing;
}

bool Snapshot::exists() const {
    return !json().is_null();
}

Snapshot Snapshot::child(std::string_view path) const {
    return {std::string(JsonTree::lastKey(path)), {value, &JsonTree::at(json(), path)}};
}

bool Snapshot::hasChildren() const {
    return json().is_object() && !json().empty();
}

std::vector<Snapshot> Snapshot::children() const {
    std::vector<Snapshot> all;
    // Without this check get_ref would throw for a value that is not an object.
    if (hasChildren())
        for (const auto& [key, child] : json().get_ref<const Json::object_t&>())
            all.emplace_back(key, std::shared_ptr<const Json>(value, &child));
    return all;
}

std::optional<std::string> Snapshot::text() const {
    return json().is_string() ? std::optional(json().get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> Snapshot::integer() const {
    // A number written as 3.0 is not an integer to the JSON library, and gives nothing.
    return json().is_number_integer() ? std::optional(json().get<std::int64_t>()) : std::nullopt;
}

std::optional<bool> Snapshot::flag() const {
    return json().is_boolean() ? std::optional(json().get<bool>()) : std::nullopt;
}
