#pragma once

#include "platform/cloud/RemoteValues.h"
#include "platform/online/GameServices.h"

#include <string>
#include <vector>

/// What the game reads from the bodies of the server's HTTP answers. Each throws when the body is not what it should
/// be.
namespace Decode {

std::vector<LeaderboardEntry> leaderboard(const std::string& body);
SavedGame savedGame(const std::string& body);
std::vector<std::string> achievements(const std::string& body);
RemoteValues::Values remoteValues(const std::string& body);

}  // namespace Decode
