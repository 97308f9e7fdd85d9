#pragma once

#include "support/wire/Protocol.h"

#include <memory>
#include <optional>
#include <vector>

/// What a place in the shared tree held at one moment. Cheap to copy. Other players wrote it, so each getter gives
/// nothing for a value that is absent or of another type.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::string key, std::shared_ptr<const Json> value) : key_(std::move(key)), value(std::move(value)) {}

    /// The last key of its path.
    const std::string& key() const { return key_; }
    const Json& json() const;
    bool exists() const;

    Snapshot child(std::string_view path) const;
    bool hasChildren() const;
    /// In the order of their keys.
    std::vector<Snapshot> children() const;

    std::optional<std::string> text() const;
    std::optional<std::int64_t> integer() const;
    std::optional<bool> flag() const;

private:
    std::string key_;
    std::shared_ptr<const Json> value;
};
