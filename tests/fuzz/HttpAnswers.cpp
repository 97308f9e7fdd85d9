// What the game reads from the bodies of the server's HTTP answers. The first line names the answer: "leaderboard",
// "save", "achievements", "remote-values" or "tree"; the body follows it. The game takes anything that the decoding
// throws for an unreadable answer, so only a crash or undefined behaviour is a fault here.

#include "platform/client/Decode.h"
#include "platform/online/Snapshot.h"
#include "tests/fuzz/Fuzz.h"

#include <nlohmann/json.hpp>

namespace {

void readAll(const Snapshot& snapshot) {
    snapshot.text();
    snapshot.integer();
    snapshot.flag();
    for (const Snapshot& child : snapshot.children())
        readAll(child);
}

void decode(std::string_view kind, const std::string& body) {
    if (kind == "leaderboard")
        Decode::leaderboard(body);
    else if (kind == "save")
        Decode::savedGame(body);
    else if (kind == "achievements")
        Decode::achievements(body);
    else if (kind == "remote-values")
        Decode::remoteValues(body);
    else if (kind == "tree")
        readAll(Snapshot("", std::make_shared<Json>(Wire::parse(body))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::bytes(data, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    try {
        decode(input.substr(0, lineEnd), std::string(input.substr(std::min(lineEnd + 1, input.size()))));
    } catch (const std::exception&) {
    }
    return 0;
}
