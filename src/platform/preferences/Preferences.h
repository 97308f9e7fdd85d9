#pragma once

#include "support/Current.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// The device's key/value store. Every entry is a text, and a number is its decimal text, so it reads the same after
/// an export and a restore. On its own this class keeps everything in memory; StoredPreferences adds the disk.
class Preferences : public Current<Preferences> {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Preferences() = default;
    virtual ~Preferences() = default;

    /// Null when there is no such entry; good until the next change.
    const std::string* find(std::string_view key) const;
    bool hasKey(std::string_view key) const { return find(key) != nullptr; }
    const Entries& entries() const { return entries_; }

    // An entry that is not the number asked for is logged, and gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string value);

    void deleteKey(std::string_view key);
    void deleteAll();

    /// Stores all changes as one, and waits until the disk has them. False when that failed: the old save is then
    /// whole, and the changes go with the next attempt.
    bool flush() { return storeChanges(Durability::PowerCut); }
    /// Likewise, but without the wait.
    bool flushLightly() { return storeChanges(Durability::Kill); }

protected:
    using Keys = std::set<std::string, std::less<>>;

    /// What a write is sure to survive once it has returned.
    enum class Durability { Kill, PowerCut };

    /// Begins with what an earlier run stored.
    void startFrom(Entries stored) { entries_ = std::move(stored); }

private:
    virtual bool store(const Keys& /*changed*/, Durability) { return true; }

    bool storeChanges(Durability durability);

    Entries entries_;
    Keys changed;  ///< Set or deleted since the last successful write.
};

/// A stored number, which may have a comma for its point.
template <class Number>
std::optional<Number> parseStoredNumber(std::string text);
