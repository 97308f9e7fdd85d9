#pragma once

#include <string>

/// An online player's public record.
struct PlayerInfo {
    std::string uid;
    std::string name;
    int points = 0;  ///< Rank points.
};
