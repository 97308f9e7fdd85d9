#pragma once

#include "platform/online/Pending.h"
#include "platform/online/Snapshot.h"
#include "support/Current.h"

/// A search in one of the tree's public lists, by one of its indexes.
struct RestQuery {
    std::string list;
    std::string orderBy;
    std::optional<std::string> equalTo{};
    std::optional<std::string> startAt{};
    std::optional<std::string> endAt{};
    std::optional<int> limitToLast{};

    /// The path and its parameters. Each text is written as JSON and then percent-encoded, so any text is safe.
    std::string location() const;
};

/// Reads of the tree over plain HTTP, without a token.
class RestReads : public Current<RestReads> {
public:
    virtual ~RestReads() = default;

    /// Holds the frame until the answer is there, for at most ten seconds.
    virtual Answer<Snapshot> get(const std::string& location) = 0;
};
