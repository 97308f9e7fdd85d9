/*
 * Reads and writes go through the rule of the innermost record at or above a path, and the part
 * below that record is found inside its JSON value. A write builds drafts of all touched records,
 * judges each, drops the unchanged ones and checks the text keys before it stores the first.
 * `stored` loads each record once and keeps it, so all these steps see the records as they were
 * before the request. `bytesRead_` adds up over the whole request and limits both single loads and
 * scans.
 */
#include "server/tree/Tree.h"

#include "server/Clock.h"
#include "server/store/Database.h"
#include "server/tree/Rules.h"
#include "support/Strings.h"

#include <set>

namespace {

using Wire::Refusal;
using Wire::Status;

constexpr std::int64_t maxReadRecords = 30000;
constexpr std::int64_t pruneBatch = 200;
/// The deepest key of the tree. It leaves room for a message's envelope within the nesting that clients accept.
constexpr int treeDepth = 10;

void checkPath(const std::string& path) {
    if (!JsonTree::isValidPath(path))
        throw Refusal(Status::Malformed,
                      "a path is keys of letters, digits, hyphens and underscores, joined by slashes");
}

// For "a/b/c" and 2 this gives "a/b": the text from the start of the path to the end of its second
// key. It relies on `split` returning views into `path`. A count of zero or beyond the last key
// makes `at` throw.
std::string firstKeys(const std::string& path, std::size_t count) {
    const std::string_view last = split(path, '/').at(count - 1);
    return {path.data(), last.data() + last.size()};
}

/// The paths below `path` are those between these two, as the digit zero follows the slash.
std::pair<std::string, std::string> rangeBelow(const std::string& path) {
    // For "a/b" the range holds "a/b/c" but neither "a/b-c" nor "a/bc". Both ends are exclusive,
    // so the record at "a/b" itself is not in it.
    return {path + '/', path + '0'};
}

}  // namespace

// The time is taken once, so all records of a request get the same one.
Tree::Tree(Database& database, const Caller& caller) : database(database), caller(caller), now(unixMillis()) {}

std::string Tree::read(const std::string& path) {
    checkPath(path);
    if (Rule::ofPublicList(path))
        return readList(path);
    const Rule* rule = Rule::of(path);
    const std::string recordPath = rule ? firstKeys(path, rule->depth()) : "";
    // A path without a rule and one that the caller may not read are refused in the same words.
    if (!rule || !rule->read(accessTo(recordPath)))
        throw caller.refusal("read " + path);
    // This is a copy, as the nested records are put into it and the loaded record must stay as it
    // is stored.
    Json value = JsonTree::at(stored(recordPath).value, JsonTree::relative(path, recordPath));
    // Nested records are rows of their own. The scan goes by path, so an outer record is put in
    // before those inside it and cannot overwrite them.
    if (rule->hasNestedRecords())
        scanBelow(path,
                  [&](std::string_view at, const std::string& text) { JsonTree::put(value, at, Json::parse(text)); });
    return Wire::print(value);
}

/// Every login reads the presence list, so its records are joined without being parsed.
std::string Tree::readList(const std::string& path) {
    // Two records give {"ann":1,"bob":2}. The keys need no escaping, because a valid path has only
    // letters, digits, hyphens and underscores in them.
    std::string list;
    scanBelow(path, [&](std::string_view key, const std::string& text) {
        list.append(list.empty() ? "{\"" : ",\"").append(key).append("\":").append(text);
    });
    return list.empty() ? "null" : list + '}';
}

void Tree::scanBelow(const std::string& path, const std::function<void(std::string_view, const std::string&)>& visit) {
    const auto [from, to] = rangeBelow(path);
    std::int64_t count = 0;
    bool fits = true;
    // The limit is one row above the maximum: exactly 30000 rows fit, and a 30001st shows that
    // there are too many. Returning false ends the scan, and the refusal below discards what was
    // visited.
    database.scan("SELECT path, value FROM records WHERE path > $1 AND path < $2 ORDER BY path LIMIT $3",
                  {from, to, maxReadRecords + 1}, [&](Row& row) {
                      visit(JsonTree::relative(row[0], path), row[1]);
                      bytesRead_ += row[0].size() + row[1].size();
                      return fits = bytesRead_ <= Wire::maxReadBytes && ++count <= maxReadRecords;
                  });
    if (!fits)
        throw Refusal(Status::TooLarge, path + " is too large to read whole");
}

Json Tree::write(const std::vector<Edit>& edits) {
    std::map<std::string, Json> drafts = draft(edits);
    for (const auto& [path, after] : drafts)
        judge(path, after);
    // A record that stays the same is neither stored nor announced, and its lifetime is not
    // renewed.
    std::erase_if(drafts, [&](const auto& entry) { return entry.second == stored(entry.first).value; });
    checkTextKeys(drafts);
    Json changes = Json::object();
    for (const auto& [path, after] : drafts) {
        store(path, after);
        // `stored` still gives the old value here, because `store` does not touch the loaded
        // records. If it did, no change would be found.
        JsonTree::collectChanges(stored(path).value, after, path, changes);
    }
    return changes;
}

/// The records that the edits touch, as they would become.
std::map<std::string, Json> Tree::draft(const std::vector<Edit>& edits) {
    std::map<std::string, Json> drafts;
    for (const Edit& edit : edits) {
        checkPath(edit.path);
        const Rule* rule = Rule::of(edit.path);
        if (!rule || !(caller.isSignedIn() || caller.isOperator))
            throw caller.refusal("write " + edit.path);
        // Through `read`, so that a conflict tells nothing about what the caller may not see.
        if (edit.expected && Json::parse(read(edit.path)) != *edit.expected)
            throw Refusal(Status::Conflict, edit.path + " has changed");
        const std::string path = firstKeys(edit.path, rule->depth());
        // The path's keys count towards the depth: with 3 keys in the path, the value may go 7
        // deeper.
        const int depthLeft = treeDepth - static_cast<int>(split(edit.path, '/').size());
        // Edits of the same record share one draft, and each builds on those before it. Their
        // `was` is still compared with what is stored, not with the draft.
        Json& record = drafts.try_emplace(path, stored(path).value).first->second;
        JsonTree::put(record, JsonTree::relative(edit.path, path), JsonTree::settled(edit.value, now, depthLeft));
    }
    return drafts;
}

void Tree::judge(const std::string& path, const Json& after) {
    const Rule& rule = *Rule::of(path);
    Access access = accessTo(path);
    access.before = &stored(path).value;
    access.after = &after;
    // A client repeats the writes that a lost connection left unanswered, and some of them were made.
    const bool isRepeat = after == *access.before && rule.read(access);
    if (!isRepeat && !rule.write(access))
        throw caller.refusal("write " + path + " like this");
    if (Wire::print(after).size() > rule.maxBytes)
        throw Refusal(Status::TooLarge, path + " would be too large");
    if (rule.validate && !after.is_null())
        rule.validate(after);
}

void Tree::checkTextKeys(const std::map<std::string, Json>& drafts) {
    std::set<std::pair<std::string, std::string>> claimed;
    for (const auto& [path, after] : drafts) {
        const char* member = Rule::of(path)->textKey;
        if (!member || after.is_null())
            continue;
        const std::string list = firstKeys(path, 1);
        const std::string& key = Wire::textField(after, member);
        // The record's own path is left out, so that it can keep its key. The query sees the store
        // before this write, so a key that another record gives up in the same write still counts
        // as taken.
        const auto holders = database.query("SELECT path FROM records WHERE list = $1 AND text_key = $2 AND path <> $3",
                                            {list, key, path});
        // `claimed` finds what the query cannot: two records of this write that both want a key
        // nobody holds yet.
        if (!holders.empty() || !claimed.emplace(list, key).second)
            throw Refusal(Status::Forbidden, "the name " + key + " is taken");
    }
}

void Tree::store(const std::string& path, const Json& value) {
    if (value.is_null()) {
        database.query("DELETE FROM records WHERE path = $1", {path});
        return;
    }
    const Rule& rule = *Rule::of(path);
    using Parameter = Database::Parameter;
    // An update leaves `list` and `creator` alone, so a record keeps the creator from its first
    // write. `expires` is set anew, which starts the lifetime again.
    database.query("INSERT INTO records VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (path) DO UPDATE "
                   "SET value = $3, text_key = $5, number_key = $6, expires = $7",
                   {path, firstKeys(path, 1), Wire::print(value), caller.isSignedIn() ? caller.uids.front() : "",
                    rule.textKey ? Parameter(Wire::textField(value, rule.textKey)) : nullptr,
                    rule.numberKey ? Parameter(Wire::integerField(value, rule.numberKey)) : nullptr,
                    rule.lifetime.count() ? Parameter(now + millis(rule.lifetime)) : nullptr});
}

Json Tree::prune() {
    Json changes = Json::object();
    // Records without a lifetime have a null `expires`, which no comparison matches. At most 200
    // expired ones are taken, and the rest wait for another call.
    for (const Row& row : database.query("SELECT path FROM records WHERE expires < $1 LIMIT $2", {now, pruneBatch})) {
        const auto [from, to] = rangeBelow(row[0]);
        database.query("DELETE FROM records WHERE path = $1", {row[0]});
        database.query("DELETE FROM records WHERE path > $1 AND path < $2", {from, to});
        // One null stands for the record and all that lay below it.
        changes[row[0]] = nullptr;
    }
    return changes;
}

const Record& Tree::stored(const std::string& path) {
    // The entry is made before the query, so a record that does not exist is remembered as empty
    // and not looked up again.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew)
        for (const Row& row : database.query("SELECT value, creator FROM records WHERE path = $1", {path})) {
            if ((bytesRead_ += row[0].size()) > Wire::maxReadBytes)
                throw Refusal(Status::TooLarge, "the request touches too much of the tree");
            entry->second = {Json::parse(row[0]), row[1]};
        }
    return entry->second;
}

// The keys are views into `recordPath`, which must therefore outlive the returned access, as must
// this tree.
Access Tree::accessTo(const std::string& recordPath) {
    return {caller, split(recordPath, '/'), [this](const std::string& path) -> const Record& { return stored(path); },
            now};
}
