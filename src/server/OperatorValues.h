#pragma once

#include <cstdint>
#include <map>
#include <string>

/// What only the operator decides.
struct OperatorValues {
    std::int64_t maxBattleVersion = 1;
    bool sharesBattleRecords = true;
    std::map<std::string, std::string> remoteValues;

    /// Reads the file that docs/server.md describes. Throws std::runtime_error, which says what is wrong with it.
    static OperatorValues read(const std::string& file);
};
