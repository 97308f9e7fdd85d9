#pragma once

#include "support/DateTime.h"

#include <string>

/// An online player's public record. Other players wrote it, so draw `name` as plain text.
struct PlayerInfo {
    std::string uid;
    std::string name;
    int level = 0;  ///< The rank that stars earn.
    int rankPoints = 0;
    int victories = 0;
    int defeats = 0;
    DateTime lastSession{};     ///< The last cloud save; in the presence list, the last login.
    bool battleLocked = false;  ///< Must not be invaded. Known only in the presence list.
};
