/*
 * Reads the operator's settings from a JSON object: a key that is absent keeps its default, and an
 * unknown one is an error, so a misspelt name does not pass unnoticed.
 */
#include "server/OperatorValues.h"

#include "support/Files.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

OperatorValues OperatorValues::read(const std::string& file) {
    const std::optional<std::string> text = readFile(file);
    if (!text)
        throw std::runtime_error(file + " cannot be read");
    OperatorValues values;
    try {
        for (const auto& [key, value] : Json::parse(*text).get<Json::object_t>()) {
            // Remote values are kept as text: a string goes in without its quotes, and the number
            // 3 becomes "3".
            if (key == "MaxBattleVersion")
                values.maxBattleVersion = value;
            else if (key == "BattleRecord/Enable")
                values.sharesBattleRecords = value;
            else if (key == "RemoteValues")
                for (const auto& [name, remote] : value.get<Json::object_t>())
                    values.remoteValues[name] = remote.is_string() ? remote.get<std::string>() : remote.dump();
            else
                // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, on the way out
                throw std::runtime_error(file + ": there is no value \"" + key + '"');
        }
    } catch (const Json::exception& error) {
        // Covers text that is not JSON as well as a value of the wrong type, such as a string for
        // MaxBattleVersion.
        throw std::runtime_error(file + ": " + error.what());
    }
    return values;
}
