// What the game reads from the server's socket to the tree: answers to its requests, and the changes below the paths
// that it follows, which it lays over its mirror of them as the database does.

#include "platform/client/TreeChannel.h"
#include "platform/online/Snapshot.h"
#include "support/wire/JsonTree.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// Reads every value below, as the game's readers of snapshots do. A change's path and its value each nest no deeper
/// than a message may.
void readAll(const Snapshot& snapshot, int depth = 0) {
    FUZZ_REQUIRE(depth <= 2 * Wire::maxDepth);
    snapshot.text();
    snapshot.integer();
    snapshot.flag();
    for (const Snapshot& child : snapshot.children())
        readAll(child, depth + 1);
}

void patch(Json& mirror, const Json& changes) {
    for (const auto& [below, value] : changes.items()) {
        FUZZ_REQUIRE(below.empty() || JsonTree::isValidPath(below));
        if (JsonTree::at(mirror, below) != value)
            JsonTree::put(mirror, below, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TreeChannel::Message message;
    try {
        message = TreeChannel::decode(Fuzz::bytes(data, size));
    } catch (const Wire::Refusal&) {
        return 0;
    }
    if (message.event) {
        auto mirror = std::make_shared<Json>(Json::parse(R"({"Players": {"4f1c": {"BattleLocked": false}}})"));
        patch(*mirror, message.changes);
        readAll(Snapshot(std::string(JsonTree::lastKey(*message.event)), mirror));
    } else {
        readAll(Snapshot("", std::make_shared<Json>(std::move(message.answer.value))));
    }
    return 0;
}
