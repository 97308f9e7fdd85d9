#pragma once

#include "support/wire/Protocol.h"

#include <nlohmann/json.hpp>

/// The shared tree is JSON without lists, nulls or empty objects: null means that nothing is there. A path is keys
/// joined by slashes, and the empty path is the value itself.
namespace JsonTree {

/// A key has 1 to 64 letters, digits, hyphens and underscores.
bool isValidKey(std::string_view key);
bool isValidPath(std::string_view path);

std::string join(std::string_view path, std::string_view below);
std::string_view lastKey(std::string_view path);
/// What is left of `path` below `ancestor`, which is the path itself or one that it starts with.
std::string_view relative(std::string_view path, std::string_view ancestor);

const Json& at(const Json& root, std::string_view path);
/// Null removes, and with it every parent that is left empty.
void put(Json& root, std::string_view path, Json value);

/// Stands for the server's clock, in milliseconds since 1970, anywhere in a written value.
Json serverTimestamp();
/// The value as it is stored: timestamps filled in, nulls and empty objects gone. Throws Refusal for a list, a bad key
/// or more than `depth` levels.
Json settled(const Json& value, std::int64_t now, int depth);

/// Adds to the object `changes` the fewest entries, from path to new value, that turn `before` into `after`.
void collectChanges(const Json& before, const Json& after, const std::string& path, Json& changes);

}  // namespace JsonTree
