/*
 * Turns JSON bodies into the game's own types and keeps no state between calls. One bad entry ends
 * the whole decoding with an exception, so a caller gets a complete result or none.
 */
#include "platform/client/Decode.h"

#include "support/wire/Protocol.h"

#include <nlohmann/json.hpp>

// Numbers are read as whole numbers only: turning a decimal as large as 1e300 into one is undefined.

std::vector<LeaderboardEntry> Decode::leaderboard(const std::string& body) {
    std::vector<LeaderboardEntry> entries;
    for (const Json& entry : Wire::parse(body))
        entries.push_back({Wire::integerField(entry, "rank"), Wire::textField(entry, "name"),
                           Wire::integerField(entry, "score"), entry.at("own").get<bool>()});
    return entries;
}

SavedGame Decode::savedGame(const std::string& body) {
    const Json game = Wire::parse(body);
    return {Wire::integerField(game, "revision"), Wire::integerField(game, "playedSeconds"),
            Wire::textField(game, "description")};
}

std::vector<std::string> Decode::achievements(const std::string& body) {
    return Wire::parse(body).get<std::vector<std::string>>();
}

RemoteValues::Values Decode::remoteValues(const std::string& body) {
    RemoteValues::Values values;
    // The conversion to a map of strings comes before the loop, so a body such as {"limit": 5}
    // throws before anything is stored.
    for (const auto& [key, text] : Wire::parse(body).get<std::map<std::string, std::string>>())
        values[key].text = text;
    return values;
}
