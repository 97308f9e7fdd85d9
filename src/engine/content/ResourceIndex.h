#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A half sprite is a large drawing rendered again at half the size, under the same name.
enum class ResourceKind { Document, Text, Sprite, HalfSprite, Sound, Font, Table };

/// The build's list of every resource. A name only ever selects an entry and never becomes part of a path, so names
/// from other players' files are safe to look up.
class ResourceIndex {
public:
    /// Empty.
    ResourceIndex() = default;
    /// Reads the index in `folder`; throws std::runtime_error when it is missing or lists a name twice.
    explicit ResourceIndex(const std::string& folder);

    /// The "assets" folder that the build puts beside the running program's "bin".
    static ResourceIndex ofThisBuild();

    void add(ResourceKind kind, std::string name, std::string file);
    /// The resource's file, or null.
    const std::string* find(ResourceKind kind, std::string_view name) const;
    /// The names that begin with `prefix`, sorted.
    std::vector<std::string> names(ResourceKind kind, std::string_view prefix = {}) const;

private:
    std::map<ResourceKind, std::map<std::string, std::string, std::less<>>> files;
};
