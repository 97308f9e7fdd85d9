#pragma once

#include "server/Caller.h"
#include "support/wire/JsonTree.h"

#include <map>
#include <optional>

struct Access;
struct Rule;

struct Record {  // NOLINT(bugprone-exception-escape): the check cannot see that Json moves without throwing
    Json value;
    std::string creator;  ///< The uid of its first writer.
};

struct Edit {
    std::string path;
    Json value;
    /// The edit is a conflict unless this is what the path holds.
    std::optional<Json> expected{};
};

/// One caller's request to the shared tree, judged by the rules. A Refusal leaves the store untouched. Writing needs a
/// transaction with the tree's lock.
class Tree {
public:
    Tree(Database& database, const Caller& caller);

    /// The JSON text of what is at `path`.
    std::string read(const std::string& path);
    /// Makes all the edits or none, and returns what changed: an object from path to new value.
    Json write(const std::vector<Edit>& edits);
    /// Removes some of the records whose lifetime is over, and returns what changed.
    Json prune();
    /// How much of the store the request has read, whatever came of it. It is refused beyond `Wire::maxReadBytes`.
    std::size_t bytesRead() const { return bytesRead_; }

private:
    const Record& stored(const std::string& path);
    Access accessTo(const std::string& recordPath);
    /// Gives each record below `path`: its path from there, and its text.
    void scanBelow(const std::string& path, const std::function<void(std::string_view, const std::string&)>& visit);
    std::string readList(const std::string& path);
    std::map<std::string, Json> draft(const std::vector<Edit>& edits);
    void judge(const std::string& path, const Json& after);
    void checkTextKeys(const std::map<std::string, Json>& drafts);
    void store(const std::string& path, const Json& value);

    Database& database;
    const Caller& caller;
    std::int64_t now;
    std::map<std::string, Record> loaded;
    std::size_t bytesRead_ = 0;
};
