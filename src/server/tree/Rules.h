#pragma once

#include "server/Caller.h"

#include <chrono>
#include <functional>

/// What one row of the store holds of the tree.
struct Record;

/// One attempt to read or write a record, as a rule sees it. A read has no `before` and `after`.
struct Access {
    const Caller& caller;
    std::vector<std::string_view> keys;  ///< Of the record's path.
    /// Another record, or this one, as it is stored.
    std::function<const Record&(const std::string& path)> stored;
    std::int64_t now;
    const Json* before = nullptr;
    const Json* after = nullptr;
};

/// One kind of record: where it lies, who reads and writes it, and how it is kept. Whatever no rule covers can be
/// neither read nor written. Rules.cpp holds the table.
struct Rule {
    using Test = bool (*)(const Access&);

    std::string_view pattern;  ///< A path in which * stands for any one key.
    Test read;
    Test write;
    /// Throws Refusal for a value that readers could not use. Never sees a removal.
    void (*validate)(const Json& value) = nullptr;
    std::size_t maxBytes = 1 << 10;
    /// The record and all below it go this long after its last write; zero keeps it.
    std::chrono::hours lifetime{};
    /// The members that REST queries can order by. No two records of a list have the same text key.
    const char* textKey = nullptr;
    const char* numberKey = nullptr;

    /// The number of keys in a record's path.
    std::size_t depth() const;
    /// Whether records of another kind lie below one of this kind.
    bool hasNestedRecords() const;

    /// The rule of the innermost record that is at `path` or above it; null when there is none.
    static const Rule* of(std::string_view path);
    /// The rule of the records directly below a top node that anyone may read whole; null when `path` is not one.
    static const Rule* ofPublicList(std::string_view path);
};
