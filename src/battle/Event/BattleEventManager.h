#pragma once

#include <string>

/// The ticketed series of waves in the arena.
class BattleEventManager {
public:
    /// In the player's language.
    static std::string difficultyName(int /*difficulty*/) { return ""; }
};
